// help_popup_fixture: the fixture worksheet of the help popup's tests as a
// desktop program, for the desktop test to click at. It tells on standard output
// where its controls are, when a popup has closed and where the focus went, and
// at its end how often the count button was clicked:
//
//   control 1023 312 92 326 106     (a control's rectangle in the client area)
//   ready
//   closed focus=1001               (after each help popup)
//   counted=0                       (at the end)
#include <cstdio>
#include <memory>
#include <string>

#include "HelpFixture.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/user/User.h"
#include "worksheet/FigureSettings.h"

namespace {

using namespace help_fixture;

class ReportingFixture : public HelpFixture {
public:
    BOOL OnInitDialog() override {
        const BOOL result = HelpFixture::OnInitDialog();
        for (int id : {kFirstField, kSecondField, kShortHelp, kLongHelp, kEmptyHelp, kCounter}) {
            // Where the desktop puts the window is its own affair: the places are
            // relative to the client area, which the desktop window shows.
            RECT r;
            GetWindowRect(GetDlgItem(id), &r);
            POINT topLeft{r.left, r.top};
            POINT bottomRight{r.right, r.bottom};
            ScreenToClient(m_hWnd, &topLeft);
            ScreenToClient(m_hWnd, &bottomRight);
            std::printf("control %d %d %d %d %d\n", id, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
        }
        std::printf("ready\n");
        std::fflush(stdout);
        return result;
    }

    void showHelp(UINT topicId) override {
        HelpFixture::showHelp(topicId);
        std::printf("closed focus=%d\n", GetDlgCtrlID(GetFocus()));
        std::fflush(stdout);
    }
};

}  // namespace

int main() {
    std::string reason;
    std::unique_ptr<SdlBackend> screen = SdlBackend::create(&reason);
    if (!screen) {
        std::fprintf(stderr, "help_popup_fixture: cannot open display: %s\n", reason.c_str());
        return 1;
    }
    setBackend(std::move(screen));
    registerSystemClasses();
    resources::install(help_fixture::resources());
    installFigureSettings();
    ReportingFixture sheet;
    sheet.DoModal();
    std::printf("counted=%d\n", sheet.counted);
    return 0;
}
