// The print dialog: where the job goes (every printer of the printing system, the
// default one first, and "PDF file" with a file name), the number of copies and the
// paper size. OK on the name of a file that exists asks first whether to replace
// it (No, the default, returns to the file name). Its controls have fixed ids, so
// that scripts can print:
//
//   | id   | control                                   |
//   | 1101 | destination list (list box)               |
//   | 1102 | where the chosen printer prints (text)    |
//   | 1103 | file name (edit; enabled for "PDF file")  |
//   | 1104 | copies (edit, 1 to 99)                    |
//   | 1105 | paper size list (list box)                |
//   | 1    | OK                                        |
//   | 2    | Cancel                                    |
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/print/PrintJob.h"
#include "platform/user/User.h"

class PrintDialog {
public:
    static constexpr int destinationListId = 1101;
    static constexpr int deviceTextId = 1102;
    static constexpr int fileNameId = 1103;
    static constexpr int copiesId = 1104;
    static constexpr int paperListId = 1105;
    static constexpr int maxCopies = 99;

    // `documentTitle` (Windows-1252) names the default file; `folder` is where
    // that file goes and where a relative file name is taken from.
    PrintDialog(std::string_view documentTitle, std::vector<PrintDestination> destinations,
                std::string folder);

    // Runs the dialog modally over `owner`; true when the user chose OK, with the
    // choice in settings().
    bool run(HWND owner);
    const PrintSettings& settings() const { return settings_; }

    // The default file: the title in `folder` with ".pdf" after it. A "/" of the
    // title, which would name another folder, becomes "-"; the characters that
    // other systems refuse in file names (? : * " < > | \ and control
    // characters) are left out, and so are blanks at either end. UTF-8.
    static std::string defaultFileName(std::string_view documentTitle, const std::string& folder);
    // The file a typed name (UTF-8) stands for: "~/" at its start is the home
    // folder, and a relative name is taken from `folder`.
    static std::string pathOf(const std::string& typed, const std::string& folder);

    // The folder the dialog offers: the one printed to last in this run while it
    // exists, else the documents folder.
    static std::string folderToOffer();
    // A PDF file was printed: its folder is offered next time.
    static void printedTo(const std::string& file);

private:
    static BOOL dialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
    void onInit(HWND dialog);
    void onDestinationChanged();
    bool onOK();
    const PrintDestination& chosen() const;
    bool refuse(int controlId, std::string_view message);
    // Whether the file may be written: it does not exist yet, or the user answers
    // Yes to replacing it.
    bool mayReplace(const std::string& path);

    HWND dialog_;
    std::vector<PrintDestination> destinations_;
    std::string folder_;
    std::string defaultPath_;  // UTF-8
    std::string shownPath_;    // the same as the field shows it, Windows-1252
    PrintSettings settings_;
};
