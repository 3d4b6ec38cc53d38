/*
 * Drives a modal worksheet from a test without a second thread. The constructor builds a private
 * environment (a fresh folder, resources, a headless backend, window classes) and hooks the
 * backend's idle handler; run then enters DoModal, and each time the dialog has no input left,
 * onIdle either closes a message box or performs the next step. Steps queue keys, text and clicks,
 * which are handled before the next idle call. The destructor unhooks the handler and removes the
 * folder.
 */
#include "SheetRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "TestSheet.h"
#include "controls/ControlClasses.h"
#include "figures/CurrencySettings.h"
#include "platform/ctl3d/Ctl3d.h"
#include "platform/profile/Profile.h"
#include "platform/user/Introspection.h"
#include "worksheet/FigureSettings.h"

namespace {

constexpr char kTitle[] = "Sumpad Windows Application";

// The process id keeps test programs running side by side apart. Names of parameterized tests
// contain "/", which would make nested folders, so it becomes "_". A test that makes several runs
// gets the same name again, and the old content is removed first.
std::filesystem::path freshWindowsDirectory() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("sumpad-worksheet-") + (test ? test->test_suite_name() : "none") + "-" +
                       (test ? test->name() : "none") + "-" + std::to_string(getpid());
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

SheetRun::SheetRun(int pixelsPerInch) : windir_(freshWindowsDirectory()) {
    // A worksheet printed here goes into the fresh folder (the print dialog's
    // documents folder is the home folder), never to a printer of this machine.
    if (const char* h = std::getenv("HOME")) oldHome_ = h;
    setenv("HOME", windir_.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("CUPS_SERVER", (windir_ / "no-print-server").c_str(), 1);
    profile::setWindowsDirectory(windir_);
    // Comes after the directory is set, so that the currency settings are read from the fresh
    // folder and not carried over from an earlier test.
    resetCurrencySettingsForTesting();
    resources::install(testsheet::resourcesWithTestSheets());
    installFigureSettings();
    auto backend = std::make_unique<HeadlessBackend>(pixelsPerInch);
    // The plain pointer is taken before the backend is moved away, because the run still needs it
    // for input and pictures.
    backend_ = backend.get();
    setBackend(std::move(backend));
    registerSystemClasses();
    app_.m_hInstance = GetAppInstance();
    app_.m_pszAppName = kTitle;
    app_.m_pszProfileName = "SUMPAD.INI";
    app_.SetDialogBkColor();
    // The classes of the worksheet templates; they stay for the rest of the process.
    registerBevelClass(app_.m_hInstance);
    registerHighlightTextClass(app_.m_hInstance);
    registerCheckBoxClass(app_.m_hInstance);
    Ctl3dRegister(app_.m_hInstance);
    backend_->setIdleHandler([this](HeadlessBackend&) { onIdle(); });
}

SheetRun::~SheetRun() {
    // The handler holds this run's address and must be gone before the run is.
    backend_->setIdleHandler(nullptr);
    profile::setWindowsDirectory({});
    if (oldHome_.empty()) {
        unsetenv("HOME");
    } else {
        setenv("HOME", oldHome_.c_str(), 1);
    }
    unsetenv("CUPS_SERVER");
    std::filesystem::remove_all(windir_);
}

std::filesystem::path SheetRun::profilePath() const { return windir_ / "SUMPAD.INI"; }

void SheetRun::writeProfile(const std::string& content) const {
    std::ofstream(profilePath(), std::ios::binary) << content;
}

std::string SheetRun::readProfile() const {
    std::ifstream in(profilePath(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

SheetRun& SheetRun::then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

int SheetRun::run(WorksheetDialog& sheet) {
    // Set before DoModal, because onIdle does nothing while no sheet is running.
    running_ = &sheet;
    const int result = sheet.DoModal();
    running_ = nullptr;
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps did not run";
    return result;
}

void SheetRun::onIdle() {
    const std::vector<HWND> tops = user::visibleTopLevelWindows();
    // Idle calls may also come while no window is visible yet; there is nothing to answer then.
    if (!running_ || tops.empty()) return;
    sheet_ = running_->GetSafeHwnd();
    // A box of the first recalculation comes before the worksheet is shown.
    if (tops.back() != sheet_) {
        // A message box over the worksheet: its text is its static child with id -1.
        boxes.push_back(GetWindowText(GetDlgItem(tops.back(), -1)));
        // The Enter is only queued. The box closes after this returns, and a further box is met by
        // another idle call.
        key(VK_RETURN);
        return;
    }
    if (steps_.empty()) {
        // Without this the dialog would wait for ever. A step that a failed ASSERT leaves before
        // its Escape also ends here if it was the last one.
        ADD_FAILURE() << "the worksheet waits for input, but the test has no step left";
        EndDialog(sheet_, -1);
        return;
    }
    // The step is taken off the queue before it is called: it may itself open a message box, whose
    // idle calls come back into this method.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

void SheetRun::key(int virtualKey, unsigned modifiers) { backend_->queueKey(virtualKey, modifiers); }

void SheetRun::type(const std::string& text) { backend_->queueText(text); }

void SheetRun::click(int id) {
    RECT r;
    GetClientRect(item(id), &r);
    // The middle of the control, moved to screen coordinates, where the click is queued.
    POINT p{r.width() / 2, r.height() / 2};
    ClientToScreen(item(id), &p);
    backend_->queueClick(p);
}

HWND SheetRun::item(int id) const { return GetDlgItem(sheet_, id); }

std::pair<int, int> SheetRun::selection(int id) const {
    const auto sel = SendMessage(item(id), EM_GETSEL, 0, 0);
    return {LOWORD(sel), HIWORD(sel)};
}

void SheetRun::retype(int id, const std::string& text) {
    // The selection is made at once but the text is queued and goes to the focused window, so
    // field `id` must have the focus.
    SendMessage(item(id), EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    type(text);
}

Pixmap SheetRun::shot() const {
    // Outstanding paint requests are carried out first, or the picture would show the state before
    // the latest changes.
    user::paintPending();
    return backend_->composeScreen();
}
