/*
 * Shows the modal print dialog from an in-memory template and turns the user's choices into
 * settings_. The constructor fixes the destination list and the default path, run passes the
 * object to dialogProc, and dialogProc keeps it in a map by window for the later messages. List
 * rows are added in the order of destinations_ and PaperSize::all(), so a selected row number
 * serves directly as an index into them. Paths are held in UTF-8 and converted to and from
 * Windows-1252 at the controls. onOK writes settings_ only after its checks have passed, so a
 * refused OK leaves them as they were.
 */
#include "platform/print/PrintDialog.h"

#include <sys/stat.h>

#include <array>
#include <charconv>
#include <filesystem>

#include "platform/print/UserFolders.h"
#include "platform/resources/Resources.h"
#include "platform/user/WindowMap.h"

namespace {

using resources::DialogItem;

constexpr std::uint32_t kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
// LBS_NOTIFY makes a list box send LBN_SELCHANGE; without it dialogProc would not hear of a new
// destination.
constexpr std::uint32_t kList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_NOTIFY;
constexpr std::uint32_t kField = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// Each label comes before the control it names, because the key marked by its "&" moves the focus
// on to the next control that can take it. The device text has SS_NOPREFIX, so a "&" inside a
// device URI is shown as it is.
constexpr std::array<DialogItem, 11> kItems{{
    {"static", 1111, "&Destination:", 7, 6, 140, 9, kLabel},
    {"listbox", PrintDialog::destinationListId, "", 7, 16, 140, 44, kList},
    {"static", PrintDialog::deviceTextId, "", 7, 62, 206, 9, kLabel | SS_NOPREFIX},
    {"static", 1113, "File &name:", 7, 75, 100, 9, kLabel},
    {"edit", PrintDialog::fileNameId, "", 7, 85, 206, 13, kField},
    {"static", 1114, "&Copies:", 7, 106, 36, 9, kLabel},
    {"edit", PrintDialog::copiesId, "1", 45, 104, 24, 13, kField},
    {"static", 1115, "&Paper size:", 155, 6, 58, 9, kLabel},
    {"listbox", PrintDialog::paperListId, "", 155, 16, 58, 34, kList},
    {"button", IDOK, "OK", 105, 124, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"button", IDCANCEL, "Cancel", 163, 124, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
}};

constexpr std::uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// clang-format off
// id, caption, style, x, y, width, height, point size, face, controls
constexpr resources::DialogTemplate kTemplate{-1, "Print", kDialogStyle, 20, 20, 220, 144,
                                              8, "MS Sans Serif", kItems};
// clang-format on

WindowMap<PrintDialog*>& running() {
    // An entry lives from WM_INITDIALOG to WM_DESTROY of its dialog.
    static WindowMap<PrintDialog*> map;
    return map;
}

// The folder of the last PDF file printed in this run (empty before the first).
std::string& lastFolder() {
    static std::string folder;
    return folder;
}

// The cast matters where char is signed: a Windows-1252 letter such as 0xE9 would be negative
// there and pass for a control character. "/" is not in the list because defaultFileName replaces
// it instead of dropping it.
bool refusedInFileNames(char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("?:*\"<>|\\").find(c) != std::string_view::npos;
}

}  // namespace

PrintDialog::PrintDialog(std::string_view documentTitle, std::vector<PrintDestination> destinations,
                         std::string documentsFolder)
    : destinations_(std::move(destinations)), folder_(std::move(documentsFolder)) {
    // Makes sure that the list is never empty and ends with a file entry, which chosen() falls
    // back on. A new PrintDestination is of kind PdfFile already, so only its name is set.
    if (destinations_.empty() || !destinations_.back().isFile()) {
        PrintDestination file;
        file.name = PrintDestination::pdfFileName;
        destinations_.push_back(std::move(file));
    }
    defaultPath_ = defaultFileName(documentTitle, folder_);
    shownPath_ = windows1252FromUtf8(defaultPath_);
}

// With the folder "/home/u", the title " a/b: c? " loses ":" and "?", turns "/" into "-", is
// trimmed to "a-b c" and gives "/home/u/a-b c.pdf".
std::string PrintDialog::defaultFileName(std::string_view documentTitle, const std::string& folder) {
    std::string name;
    for (char c : documentTitle) {
        if (refusedInFileNames(c)) continue;
        name += c == '/' ? '-' : c;
    }
    // Trimming comes after the filter, since a dropped character can leave a blank at the end: "a
    // ?" becomes "a " first.
    const size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.empty() || name == "." || name == "..") name = "Document";
    std::string path = folder.empty() ? std::string(".") : folder;
    if (path.back() != '/') path += '/';
    // Only the name is converted: the folder is UTF-8 already and a second conversion would garble
    // its accented letters.
    return path + utf8FromWindows1252(name) + ".pdf";
}

// With the home folder "/home/u", "~/a.pdf" keeps its "/" and becomes "/home/u/a.pdf"; with the
// folder "/tmp", "a.pdf" becomes "/tmp/a.pdf". A lone "~" or "~name" counts as a relative name. No
// extension is added to what was typed.
std::string PrintDialog::pathOf(const std::string& typed, const std::string& folder) {
    if (typed.rfind("~/", 0) == 0) return UserFolders::home() + typed.substr(1);
    if (!typed.empty() && typed[0] == '/') return typed;
    return (folder.empty() ? std::string(".") : folder) + "/" + typed;
}

std::string PrintDialog::folderToOffer() {
    std::error_code error;
    const std::string& last = lastFolder();
    // The folder may have been removed since the last job. The error_code form reports a failed
    // lookup as false instead of throwing.
    if (!last.empty() && std::filesystem::is_directory(last, error)) return last;
    return UserFolders::documents();
}

void PrintDialog::printedTo(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare file name has no parent path, and the folder remembered before is then kept.
    if (!folder.empty()) lastFolder() = folder.string();
}

bool PrintDialog::run(HWND owner) {
    return DialogBoxIndirectParam(GetAppInstance(), kTemplate, owner, dialogProc,
                                  reinterpret_cast<LPARAM>(this)) == IDOK;
}

// Messages that come before WM_INITDIALOG find no entry in the map and get FALSE, the answer for a
// message not handled.
BOOL PrintDialog::dialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        auto* self = reinterpret_cast<PrintDialog*>(lParam);
        running().set(dialog, self);
        self->onInit(dialog);
        return TRUE;
    }
    PrintDialog* self = running().find(dialog);
    if (!self) return FALSE;
    switch (msg) {
        case WM_COMMAND:
            // The control id is compared with the whole of wParam, and the notification code is
            // read from the high word of lParam.
            if (wParam == IDOK) {
                if (self->onOK()) EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (wParam == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            if (wParam == destinationListId && HIWORD(lParam) == LBN_SELCHANGE) {
                self->onDestinationChanged();
                return TRUE;
            }
            return FALSE;
        case WM_DESTROY:
            running().release(dialog);
            return FALSE;
        default:
            return FALSE;
    }
}

void PrintDialog::onInit(HWND dialog) {
    // Set before anything else, because chosen() and onDestinationChanged() reach the controls
    // through it.
    dialog_ = dialog;
    for (const PrintDestination& d : destinations_) {
        const std::string shown = windows1252FromUtf8(d.name);
        SendDlgItemMessage(dialog, destinationListId, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(shown.c_str()));
    }
    for (const PaperSize& p : PaperSize::all()) {
        const std::string shown(p.name);
        SendDlgItemMessage(dialog, paperListId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    SetDlgItemText(dialog, fileNameId, shownPath_);
    SendDlgItemMessage(dialog, destinationListId, LB_SETCURSEL, 0, 0);
    // Setting the selection by message sends no LBN_SELCHANGE, so the first update of the device
    // text, file field and paper is made by hand.
    onDestinationChanged();
}

const PrintDestination& PrintDialog::chosen() const {
    // Without a selection the answer is LB_ERR, which is negative, and the last entry, the PDF
    // file, is taken.
    const LRESULT i = SendDlgItemMessage(dialog_, destinationListId, LB_GETCURSEL, 0, 0);
    return i >= 0 && static_cast<size_t>(i) < destinations_.size() ? destinations_[static_cast<size_t>(i)]
                                                                   : destinations_.back();
}

// The paper follows the destination: its own default, else the system's.
void PrintDialog::onDestinationChanged() {
    const PrintDestination& d = chosen();
    EnableWindow(GetDlgItem(dialog_, fileNameId), d.isFile() ? TRUE : FALSE);
    SetDlgItemText(dialog_, deviceTextId, d.isFile() ? std::string() : windows1252FromUtf8("on " + d.device));
    const PaperSize& paper = d.paper ? *d.paper : PaperSize::systemDefault();
    const auto papers = PaperSize::all();
    for (size_t i = 0; i < papers.size(); ++i) {
        // Papers are matched by address, not by size: a destination's paper has to point at an
        // entry of PaperSize::all(), or the selection stays where it was.
        if (&papers[i] == &paper) SendDlgItemMessage(dialog_, paperListId, LB_SETCURSEL, i, 0);
    }
}

// Returns false in every case, so that onOK can report the problem and stay open in one statement.
bool PrintDialog::refuse(int controlId, std::string_view message) {
    MessageBox(dialog_, message, "Print", MB_OK | MB_ICONEXCLAMATION);
    HWND control = GetDlgItem(dialog_, controlId);
    // Messages run while the message box is up, so the dialog may be gone by now. WM_NEXTDLGCTL
    // with TRUE takes a control's handle and, unlike a plain focus change, keeps the default
    // button's look right.
    if (IsWindow(dialog_) && control) SendMessage(dialog_, WM_NEXTDLGCTL, control.toParam(), TRUE);
    return false;
}

bool PrintDialog::mayReplace(const std::string& path) {
    struct stat existing;
    // A path that cannot be looked up and one that names a folder both pass without a question.
    if (::stat(path.c_str(), &existing) != 0 || S_ISDIR(existing.st_mode)) return true;
    const std::string name = windows1252FromUtf8(std::filesystem::path(path).filename().string());
    return MessageBox(dialog_, name + " already exists.\nDo you want to replace it?", "Print",
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

bool PrintDialog::onOK() {
    const PrintDestination& d = chosen();
    char buffer[16] = {};
    GetDlgItemText(dialog_, copiesId, buffer, sizeof buffer);
    std::string_view copiesText(buffer);
    while (!copiesText.empty() && copiesText.front() == ' ') copiesText.remove_prefix(1);
    while (!copiesText.empty() && copiesText.back() == ' ') copiesText.remove_suffix(1);
    int copies = 0;
    const auto [end, error] =
        std::from_chars(copiesText.data(), copiesText.data() + copiesText.size(), copies);
    // from_chars stops at the first character that does not fit, so the end is checked too: "2x"
    // and "2.5" both read 2 but are refused. An empty field sets the error, and "-1" parses but
    // falls below 1.
    if (error != std::errc{} || end != copiesText.data() + copiesText.size() || copies < 1 ||
        copies > maxCopies) {
        return refuse(copiesId, "The number of copies must be a whole number from 1 to 99.");
    }
    std::string path;
    if (d.isFile()) {
        const std::string shown = GetWindowText(GetDlgItem(dialog_, fileNameId));
        if (shown.find_first_not_of(' ') == std::string::npos)
            return refuse(fileNameId, "Please type a file name.");
        // The field may not show every character of the folder's name: unchanged, it
        // stands for the default path as it is.
        path = shown == shownPath_ ? defaultPath_ : pathOf(utf8FromWindows1252(shown), folder_);
        if (!mayReplace(path)) {
            HWND field = GetDlgItem(dialog_, fileNameId);
            if (IsWindow(dialog_) && field) SendMessage(dialog_, WM_NEXTDLGCTL, field.toParam(), TRUE);
            return false;
        }
    }
    const LRESULT paper = SendDlgItemMessage(dialog_, paperListId, LB_GETCURSEL, 0, 0);
    const auto papers = PaperSize::all();
    // For a printer the path is still empty here, as only the file branch fills it.
    settings_.destination = d;
    settings_.fileName = path;
    settings_.copies = copies;
    settings_.paper = paper >= 0 && static_cast<size_t>(paper) < papers.size()
                          ? &papers[static_cast<size_t>(paper)]
                          : &PaperSize::systemDefault();
    return true;
}
