// The help popup of a fixture worksheet on the headless screen, driven in
// process: a worksheet with two input fields, three "?" buttons and a push button
// that counts its clicks. Each test runs the worksheet modally and plays its
// steps whenever a modal loop (the worksheet's or the popup's) waits for input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HelpFixture.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/Introspection.h"
#include "platform/user/User.h"
#include "res/SumpadResources.h"
#include "tests/kit/AppRun.h"
#include "worksheet/HelpPopup.h"
#include "worksheet/HelpText.h"
#include "worksheet/WorksheetDialog.h"

namespace {

using namespace help_fixture;

HeadlessBackend& screen() { return kit::StepRun::current().screen(); }

RECT windowRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

RECT clientRectIn(HWND window, HWND control) {
    RECT r = windowRect(control);
    POINT a{r.left, r.top};
    POINT b{r.right, r.bottom};
    ScreenToClient(window, &a);
    ScreenToClient(window, &b);
    return RECT{a.x, a.y, b.x, b.y};
}

POINT centreOf(HWND window) {
    const RECT r = windowRect(window);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The height of a line of the font that a new device context starts with.
int defaultLineHeight(HWND window) {
    const HDC dc = GetDC(window);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    ReleaseDC(window, dc);
    return tm.tmHeight;
}

// Input, queued on the headless screen: it arrives before the next step runs.
void mouse(BackendEvent::Type type, POINT p);
void press(POINT p) { mouse(BackendEvent::Type::MouseDown, p); }
void release(POINT p) { mouse(BackendEvent::Type::MouseUp, p); }
void click(POINT p) {
    press(p);
    release(p);
}
void key(int virtualKey) { screen().queueKey(virtualKey); }
void mouse(BackendEvent::Type type, POINT p) {
    BackendEvent e;
    e.type = type;
    e.point = p;
    e.button = 1;
    screen().queueEvent(e);
}

class HelpPopupTest : public testing::Test {
protected:
    HelpPopupTest() { steps_.closeWhenDone(IDCANCEL); }

    using Step = std::function<void()>;
    void then(Step step) { steps_.then(std::move(step)); }

    // Runs the worksheet to its end. When the steps run out, whatever dialog is
    // still open is ended, so that a failed step cannot hang the test.
    void run() { EXPECT_EQ(run(sheet_), IDCANCEL); }
    int run(CDialog& dialog) { return steps_.runAnyWindow(dialog); }

    HWND sheet() const { return sheet_.GetSafeHwnd(); }
    HWND item(int id) const { return GetDlgItem(sheet(), id); }
    // The topmost window: the popup while it is open.
    static HWND topmost() {
        const std::vector<HWND> windows = user::visibleTopLevelWindows();
        return windows.empty() ? HWND{} : windows.back();
    }
    HWND popup() const {
        const HWND top = topmost();
        return top != sheet() && GetDlgItem(top, IDC_HELP_TEXT) ? top : HWND{};
    }

    // Clicks a "?" button and checks, once the popup is open, that it hangs
    // centred below the button and holds the mouse with the worksheet disabled.
    void openHelp(int button) {
        then([this, button] { click(centreOf(item(button))); });
        then([this, button] {
            const HWND p = popup();
            ASSERT_TRUE(p) << "no popup after a click on " << button;
            const RECT r = windowRect(p);
            const RECT b = windowRect(item(button));
            EXPECT_EQ(r.top, b.bottom);
            EXPECT_EQ((r.left + r.right) / 2, (b.left + b.right) / 2);
            EXPECT_EQ(GetCapture(), p);
            EXPECT_FALSE(IsWindowEnabled(sheet()));
        });
    }

    // Once the popup is gone: the worksheet runs again with the focus in `field`,
    // its whole text selected, the capture released and nothing counted.
    void expectClosedWithFocusIn(int field) {
        then([this, field] {
            EXPECT_FALSE(popup());
            EXPECT_TRUE(IsWindowEnabled(sheet()));
            EXPECT_EQ(GetFocus(), item(field));
            const LRESULT selection = SendMessage(item(field), EM_GETSEL, 0, 0);
            EXPECT_EQ(LOWORD(selection), 0);
            EXPECT_EQ(HIWORD(selection), GetWindowTextLength(item(field)));
            EXPECT_FALSE(GetCapture());
            EXPECT_EQ(sheet_.counted, 0);
        });
    }

    kit::AppRun steps_{help_fixture::resources()};
    HelpFixture sheet_;
};

// ---------------------------------------------------------------------------
// Size and place.

TEST_F(HelpPopupTest, OneLineTopicMakesThePopupShorterThanItsTemplate) {
    openHelp(kShortHelp);
    then([this] {
        const HWND p = popup();
        ASSERT_TRUE(p);
        const HWND text = GetDlgItem(p, IDC_HELP_TEXT);
        EXPECT_EQ(GetWindowText(text), kShortText);
        RECT face{0, 0, 148, 40};
        MapDialogRect(p, &face);
        RECT templateText{7, 6, 7 + 132, 6 + 34};
        MapDialogRect(p, &templateText);
        const RECT r = windowRect(p);
        const RECT c = clientRectIn(p, text);
        // The template's width with its thin border; the text's place stays.
        EXPECT_EQ(r.right - r.left, face.right + 2);
        EXPECT_EQ(c.left, templateText.left);
        EXPECT_EQ(c.top, templateText.top);
        // One line measured in the default font of a new context: the control is as
        // wide as that line and 50 pixels taller; the popup as tall as the line's
        // bottom plus the space above it, which is less than the template's height.
        const HDC dc = GetDC(p);
        SIZE line;
        GetTextExtentPoint(dc, kShortText, &line);
        ReleaseDC(p, dc);
        EXPECT_EQ(c.right - c.left, line.cx);
        EXPECT_EQ(c.bottom - c.top, defaultLineHeight(p) + 50);
        EXPECT_EQ(r.bottom - r.top, c.top + c.top + defaultLineHeight(p));
        EXPECT_LT(r.bottom - r.top, face.bottom + 2);
        key(VK_ESCAPE);
    });
    expectClosedWithFocusIn(kFirstField);
    run();
}

TEST_F(HelpPopupTest, LongTopicMakesThePopupTallerThanItsTemplate) {
    openHelp(kLongHelp);
    then([this] {
        const HWND p = popup();
        ASSERT_TRUE(p);
        const HWND text = GetDlgItem(p, IDC_HELP_TEXT);
        EXPECT_EQ(GetWindowText(text), loadHelpText(kLongTopic));
        RECT face{0, 0, 148, 40};
        MapDialogRect(p, &face);
        RECT templateText{7, 6, 7 + 132, 6 + 34};
        MapDialogRect(p, &templateText);
        const RECT r = windowRect(p);
        const RECT c = clientRectIn(p, text);
        // Word-wrapped in the control's width, which stays.
        EXPECT_EQ(c.right - c.left, templateText.right - templateText.left);
        const int line = defaultLineHeight(p);
        ASSERT_GT(line, 0);
        const int measured = c.bottom - c.top - 50;
        EXPECT_EQ(measured % line, 0);
        EXPECT_GE(measured / line, 6);
        EXPECT_EQ(r.bottom - r.top, c.top + c.top + measured);
        EXPECT_GT(r.bottom - r.top, face.bottom + 2);
        EXPECT_EQ(r.right - r.left, face.right + 2);
        key(VK_RETURN);
    });
    expectClosedWithFocusIn(kFirstField);
    run();
}

TEST_F(HelpPopupTest, PopupWithoutParentKeepsItsTemplatesPlaceAndSize) {
    then([] {
        const HWND p = topmost();
        ASSERT_TRUE(GetDlgItem(p, IDC_HELP_TEXT));
        EXPECT_EQ(GetWindowText(GetDlgItem(p, IDC_HELP_TEXT)), loadHelpText(kLongTopic));
        RECT face{0, 0, 148, 40};
        MapDialogRect(p, &face);
        EXPECT_EQ(windowRect(p), (RECT{0, 0, face.right + 2, face.bottom + 2}));
        EXPECT_EQ(GetCapture(), p);
        key(VK_ESCAPE);
    });
    HelpPopup popup(nullptr, kLongTopic);
    EXPECT_EQ(run(popup), IDCANCEL);
    EXPECT_FALSE(GetCapture());
}

TEST_F(HelpPopupTest, TopicWithoutEntryShowsAnEmptyBox) {
    openHelp(kEmptyHelp);
    then([this] {
        const HWND p = popup();
        ASSERT_TRUE(p);
        EXPECT_EQ(GetWindowText(GetDlgItem(p, IDC_HELP_TEXT)), "");
        click(centreOf(p));
    });
    expectClosedWithFocusIn(kFirstField);
    run();
}

TEST_F(HelpPopupTest, PopupBelowAButtonNearTheBottomOfTheScreenStaysPartlyOffIt) {
    then([this] {
        const RECT r = windowRect(sheet());
        const RECT b = windowRect(item(kLongHelp));
        // The "?" button 10 pixels above the bottom of the screen.
        const int dy = 768 - 10 - b.bottom;
        MoveWindow(sheet(), r.left, r.top + dy, r.right - r.left, r.bottom - r.top, TRUE);
    });
    openHelp(kLongHelp);
    then([this] {
        const HWND p = popup();
        ASSERT_TRUE(p);
        EXPECT_GT(windowRect(p).bottom, 768);
        key(VK_ESCAPE);
    });
    expectClosedWithFocusIn(kFirstField);
    run();
}

// ---------------------------------------------------------------------------
// Closing: any left press, wherever it is, Enter and Escape. The focus goes
// back to the field that had it last (the second one here), and a press over
// another part of the worksheet does nothing to it.

struct Closing {
    const char* name;
    std::function<void(HWND sheet, HWND popup)> close;
};

void PrintTo(const Closing& c, std::ostream* out) { *out << c.name; }

class HelpPopupClosingTest : public HelpPopupTest, public testing::WithParamInterface<Closing> {};

TEST_P(HelpPopupClosingTest, ClosesAndGivesTheFocusBack) {
    then([this] { click(centreOf(item(kSecondField))); });
    then([this] { ASSERT_EQ(GetFocus(), item(kSecondField)); });
    openHelp(kLongHelp);
    then([this] {
        const HWND p = popup();
        ASSERT_TRUE(p);
        GetParam().close(sheet(), p);
    });
    expectClosedWithFocusIn(kSecondField);
    run();
}

const Closing kClosings[] = {
    {"Escape", [](HWND, HWND) { key(VK_ESCAPE); }},
    {"Enter", [](HWND, HWND) { key(VK_RETURN); }},
    {"PressInsideThePopup", [](HWND, HWND p) { click(centreOf(p)); }},
    {"PressOverAnotherButton", [](HWND sheet, HWND) { click(centreOf(GetDlgItem(sheet, kCounter))); }},
    {"PressOverTheOtherField", [](HWND sheet, HWND) { click(centreOf(GetDlgItem(sheet, kFirstField))); }},
    {"PressOutsideEveryWindow",
     [](HWND, HWND) {
         click(POINT{1000, 740});
     }},
    {"CloseRequest", [](HWND, HWND p) { SendMessage(p, WM_CLOSE, 0, 0); }},
};
INSTANTIATE_TEST_SUITE_P(Ways, HelpPopupClosingTest, testing::ValuesIn(kClosings),
                         [](const testing::TestParamInfo<Closing>& info) { return info.param.name; });

TEST_F(HelpPopupTest, RightButtonMovesAndOtherKeysLeaveItOpen) {
    openHelp(kShortHelp);
    then([this] {
        const POINT over = centreOf(item(kCounter));
        for (auto type : {BackendEvent::Type::MouseDown, BackendEvent::Type::MouseUp}) {
            BackendEvent e;
            e.type = type;
            e.point = over;
            e.button = 3;
            screen().queueEvent(e);
        }
        mouse(BackendEvent::Type::MouseMove, over);
        key(VK_TAB);
        key('A');
    });
    then([this] {
        EXPECT_TRUE(popup());
        EXPECT_EQ(GetCapture(), popup());
        key(VK_ESCAPE);
    });
    expectClosedWithFocusIn(kFirstField);
    run();
}

// ---------------------------------------------------------------------------
// The capture: taken back within one timer period from whatever took it.

TEST_F(HelpPopupTest, TakesTheCaptureBackWithinOneTimerPeriod) {
    openHelp(kShortHelp);
    then([this] {
        SetCapture(item(kCounter));
        screen().letTimePass(100);
    });
    then([this] {
        EXPECT_EQ(GetCapture(), item(kCounter)) << "taken back before its period";
        screen().letTimePass(100);
    });
    then([this] {
        EXPECT_EQ(GetCapture(), popup());
        // Held again, so the next press anywhere closes the popup, and only that.
        click(centreOf(item(kCounter)));
    });
    expectClosedWithFocusIn(kFirstField);
    run();
}

TEST_F(HelpPopupTest, TimerStopsWithThePopup) {
    openHelp(kShortHelp);
    then([] { key(VK_ESCAPE); });
    then([this] {
        SetCapture(item(kCounter));
        screen().letTimePass(1000);
    });
    then([this] {
        EXPECT_EQ(GetCapture(), item(kCounter));
        ReleaseCapture();
    });
    run();
}

// ---------------------------------------------------------------------------
// What the user sees: a white box with a thin black border over the grey
// worksheet, the text wrapped over several lines.

TEST_F(HelpPopupTest, ShotShowsAWhiteBoxWithAThinBorderAndWrappedText) {
    openHelp(kLongHelp);
    then([this] {
        const HWND p = popup();
        ASSERT_TRUE(p);
        user::paintPending();
        const Pixmap shot = screen().composeScreen();
        if (const char* file = std::getenv("SUMPAD_HELP_SHOT")) shot.writePng(file);
        const RECT r = windowRect(p);
        const RECT text = windowRect(GetDlgItem(p, IDC_HELP_TEXT));
        auto rgb = [&](int x, int y) { return shot.at(x, y) & 0xFFFFFF; };
        // The thin border: one black pixel all round, white just inside.
        for (int x = r.left; x < r.right; ++x) {
            EXPECT_EQ(rgb(x, r.top), 0u) << x;
            EXPECT_EQ(rgb(x, r.bottom - 1), 0u) << x;
        }
        for (int y = r.top; y < r.bottom; ++y) {
            EXPECT_EQ(rgb(r.left, y), 0u) << y;
            EXPECT_EQ(rgb(r.right - 1, y), 0u) << y;
        }
        EXPECT_EQ(rgb(r.left + 1, r.top + 1), 0xFFFFFFu);
        EXPECT_EQ(rgb(r.right - 2, r.bottom - 2), 0xFFFFFFu);
        // The worksheet's face beside it stays grey.
        const RECT sheetRect = windowRect(sheet());
        EXPECT_EQ(rgb(sheetRect.left + 10, r.top + 2), 0xC0C0C0u);
        // Dark text on white, on several lines; nothing but white and text greys.
        int lines = 0;
        bool inLine = false;
        for (int y = text.top; y < std::min(text.bottom, r.bottom - 1); ++y) {
            bool dark = false;
            for (int x = text.left; x < text.right; ++x) {
                const std::uint32_t c = rgb(x, y);
                EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF) << "grey text on white";
                dark = dark || (c & 0xFF) < 0x80;
            }
            if (dark && !inLine) ++lines;
            inLine = dark;
        }
        EXPECT_GE(lines, 3);
        key(VK_ESCAPE);
    });
    expectClosedWithFocusIn(kFirstField);
    run();
}

}  // namespace
