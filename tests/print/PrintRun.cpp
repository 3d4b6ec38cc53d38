/*
 * Sets up an application on a headless backend and plays queued test steps against it from the
 * backend's idle handler. The steps are queued first, because run() stays inside DoModal until the
 * worksheet closes. A step can inspect the window on top and queue input; once the modal loop has
 * used that up and goes idle, onIdle takes the next step. Environment, profile directory,
 * resources and backend belong to the whole process, so two of these objects must not overlap.
 */
#include "PrintRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "controls/ControlClasses.h"
#include "figures/CurrencySettings.h"
#include "platform/ctl3d/Ctl3d.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/PrintStatusBox.h"
#include "platform/profile/Profile.h"
#include "platform/user/Introspection.h"
#include "worksheet/FigureSettings.h"

namespace {

std::filesystem::path freshFolder(const char* what) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("sumpad-print-") + what + "-" + (test ? test->test_suite_name() : "none") +
                       "-" + (test ? test->name() : "none") + "-" + std::to_string(getpid());
    // A parameterized test has slashes in its names, and as path separators they would spread the
    // folder over nested levels.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

PrintRun::PrintRun(const std::string& cupsServer, int pixelsPerInch)
    : windir_(freshFolder("windir")), home_(freshFolder("home")) {
    // Copied before setenv, which may invalidate the pointer from getenv. An unset HOME leaves the
    // copy empty, and the destructor then unsets HOME again.
    if (const char* h = std::getenv("HOME")) oldHome_ = h;
    setenv("HOME", home_.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("CUPS_SERVER", cupsServer.c_str(), 1);
    profile::setWindowsDirectory(windir_);
    resetCurrencySettingsForTesting();
    resources::install(printsheet::resourcesWithPrintSheet());
    installFigureSettings();
    auto backend = std::make_unique<HeadlessBackend>(pixelsPerInch);
    backend_ = backend.get();
    setBackend(std::move(backend));
    registerSystemClasses();
    app_.m_hInstance = GetAppInstance();
    app_.m_pszAppName = "Sumpad Windows Application";
    app_.m_pszProfileName = "SUMPAD.INI";
    app_.SetDialogBkColor();
    registerBevelClass(app_.m_hInstance);
    registerHighlightTextClass(app_.m_hInstance);
    registerCheckBoxClass(app_.m_hInstance);
    Ctl3dRegister(app_.m_hInstance);
    backend_->setIdleHandler([this](HeadlessBackend&) { onIdle(); });
}

PrintRun::~PrintRun() {
    // The handler captures this object, so it has to go before the members it uses do.
    backend_->setIdleHandler(nullptr);
    profile::setWindowsDirectory({});
    if (oldHome_.empty()) {
        unsetenv("HOME");
    } else {
        setenv("HOME", oldHome_.c_str(), 1);
    }
    unsetenv("CUPS_SERVER");
    std::filesystem::remove_all(windir_);
    std::filesystem::remove_all(home_);
}

std::filesystem::path PrintRun::defaultPdf() const {
    return home_ / (std::string(printsheet::kCaption) + ".pdf");
}

PrintRun& PrintRun::then(std::function<void()> step) {
    steps_.push_back(Step{std::move(step), false});
    return *this;
}

PrintRun& PrintRun::whilePrinting(std::function<void()> step) {
    steps_.push_back(Step{std::move(step), true});
    return *this;
}

bool PrintRun::printing() const {
    const HWND box = top();
    return box && GetDlgItem(box, PrintStatusBox::pageId) &&
           GetWindowText(GetDlgItem(box, 1201)) == "Printing";
}

int PrintRun::run(printsheet::PrintSheet& sheet) {
    const int result = sheet.DoModal();
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps did not run";
    return result;
}

HWND PrintRun::top() const {
    const std::vector<HWND> tops = user::visibleTopLevelWindows();
    return tops.empty() ? HWND{} : tops.back();
}

// With steps A, B made by whilePrinting, and C, A starts the job, B runs while the box is up and C
// stays queued until it is gone. If the job ends before B had its turn, B is dropped with a
// failure and C runs in the same call.
void PrintRun::onIdle() {
    if (printing()) {
        // The job waits for its server; the other steps come after it.
        if (!steps_.empty() && steps_.front().whilePrinting) {
            auto step = std::move(steps_.front().run);
            steps_.pop_front();
            step();
        }
        return;
    }
    while (!steps_.empty() && steps_.front().whilePrinting) {
        ADD_FAILURE() << "a step for while the job waits, but the job is over (" << caption() << " on top)";
        steps_.pop_front();
    }
    if (steps_.empty()) {
        ADD_FAILURE() << "the application waits for input (" << caption()
                      << "), but the test has no step left";
        // Out of every window, so the run ends.
        for (HWND w = top(); w; w = top()) {
            EndDialog(w, IDCANCEL);
            // A window still on top after EndDialog is destroyed instead, so that the loop can
            // move on to the one beneath.
            if (w == top()) DestroyWindow(w);
        }
        return;
    }
    // Taken off the queue before it runs, so a step that adds steps or enters another modal loop
    // does not meet itself again.
    auto step = std::move(steps_.front().run);
    steps_.pop_front();
    step();
}

void PrintRun::key(int virtualKey, unsigned modifiers) { backend_->queueKey(virtualKey, modifiers); }

void PrintRun::type(const std::string& text) { backend_->queueText(text); }

void PrintRun::click(int id) {
    const HWND control = item(id);
    ASSERT_TRUE(control) << "no control " << id << " in " << caption();
    RECT r;
    GetWindowRect(control, &r);
    clickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void PrintRun::clickAt(POINT screen) { backend_->queueClick(screen); }

// Focus and selection change at once, but the text is only queued. Two calls in one step would
// therefore send both texts to the field focused last.
void PrintRun::retype(int id, const std::string& text) {
    SetFocus(item(id));
    SendMessage(item(id), EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    type(text);
}

void PrintRun::printTo(const std::filesystem::path& file) {
    retype(PrintDialog::fileNameId, file.string());
    click(IDOK);
}

Pixmap PrintRun::shot() const {
    user::paintPending();
    return backend_->composeScreen();
}
