// Every static text of every dialog shows whole, at the screen densities of the
// desktops people use: the About and Unknown Worksheet boxes, the five worksheets,
// the help popup of each of their twenty "?" buttons, the message boxes of a refused
// input and of a job that cannot start, the print dialog and the "Printing" box, and
// each caption of theirs. The program runs in this process on the
// headless screen; each text is drawn again by the window system's own DrawText, in
// its control's font, format and width but unclipped, and every pixel that drawing
// touches must lie in what is visible of the control: inside its rectangle, inside
// its parent's client area (for a help popup, the popup), and under no control that
// is painted after it. A hidden text is checked as it would show.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controls/BevelFrame.h"
#include "platform/print/PrintStatusBox.h"
#include "platform/user/StaticControl.h"
#include "platform/user/User.h"
#include "tests/kit/ProgramRun.h"

namespace {

constexpr int kDensities[] = {96, 120, 144, 192};
constexpr const char* kWorksheets[] = {"growth", "discounting", "auto", "splitting", "breakeven"};

RECT inParent(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    POINT topLeft{r.left, r.top};
    ScreenToClient(GetParent(control), &topLeft);
    return RECT{topLeft.x, topLeft.y, topLeft.x + r.width(), topLeft.y + r.height()};
}

std::string describe(const RECT& r) {
    std::ostringstream out;
    out << '[' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ']';
    return out.str();
}

bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The pixels that the text of `control` covers when drawn as the control draws it,
// without clipping, in the control's client coordinates; empty when it draws nothing.
RECT inkOf(HWND control, UINT format, int pixelsPerInch) {
    RECT client;
    GetClientRect(control, &client);
    const std::string text = GetWindowText(control);
    const auto font = HFONT::fromParam(SendMessage(control, WM_GETFONT, 0, 0));
    constexpr int pad = 64;

    Pixmap scratch(1, 1);
    HDC measuring = CreatePixmapDC(scratch, POINT{}, RECT{0, 0, 1, 1}, pixelsPerInch);
    if (font) SelectObject(measuring, font);
    RECT extent{0, 0, client.width(), 0};
    DrawText(measuring, text, &extent, (format & ~DT_VCENTER) | DT_CALCRECT);
    DeleteDC(measuring);

    Pixmap page(client.width() + 2 * pad, std::max<int>(client.height(), extent.bottom) + 2 * pad);
    const RECT all{0, 0, page.width, page.height};
    HDC dc = CreatePixmapDC(page, POINT{}, all, pixelsPerInch);
    FillRect(dc, all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    if (font) SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT box{pad, pad, pad + client.width(), pad + client.height()};
    DrawText(dc, text, &box, format | DT_NOCLIP);
    DeleteDC(dc);

    RECT ink{page.width, page.height, 0, 0};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if ((page.at(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    if (ink.right == 0) return RECT{};
    OffsetRect(ink, -pad, -pad);
    return ink;
}

// Where a control painted after another one paints over it, in its parent's client
// coordinates: a bevel only its frame around the control it frames (2 pixels out, 4
// around a disabled one); a static text only its text, since it leaves the area of a
// static before it as that one painted it; every other control its whole rectangle.
RECT paintedOver(HWND later, int pixelsPerInch) {
    RECT area = inParent(later);
    const auto style = static_cast<DWORD>(GetWindowLong(later, GWL_STYLE));
    if (GetClassName(later) == StaticControl::className && (style & 0x0F) != SS_ICON) {
        RECT ink = inkOf(later, StaticControl::textFormat(style), pixelsPerInch);
        OffsetRect(ink, area.left, area.top);
        return ink;
    }
    if (GetClassName(later) != "Bevel") return area;
    const HWND framed = BevelFrame::framedControl(later);
    if (framed == later) return area;
    RECT frame = inParent(framed);
    const int out = IsWindowEnabled(framed) ? 2 : 4;
    InflateRect(frame, out, out);
    IntersectRect(area, area, frame);
    return area;
}

// What is cut of each static text of `window`, one line each; empty when every text
// shows whole.
std::vector<std::string> cutTexts(HWND window, int pixelsPerInch) {
    std::vector<HWND> children;
    EnumChildWindows(window, [&children](HWND child) {
        children.push_back(child);
        return TRUE;
    });
    std::vector<std::string> cuts;
    for (size_t i = 0; i < children.size(); ++i) {
        const HWND control = children[i];
        const auto style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
        if (GetClassName(control) != StaticControl::className || (style & 0x0F) == SS_ICON) continue;
        const RECT ink = inkOf(control, StaticControl::textFormat(style), pixelsPerInch);
        if (IsRectEmpty(ink)) continue;
        const HWND parent = GetParent(control);
        const RECT place = inParent(control);
        RECT parentClient;
        GetClientRect(parent, &parentClient);
        RECT visible;
        IntersectRect(visible, place, parentClient);
        RECT drawn = ink;
        OffsetRect(drawn, place.left, place.top);

        const std::string what = "\"" + utf8FromWindows1252(GetWindowText(control)) + "\" (" +
                                 std::to_string(GetDlgCtrlID(control)) + ") in \"" +
                                 utf8FromWindows1252(GetWindowText(window)) + "\" at " +
                                 std::to_string(pixelsPerInch) + " ppi: drawn " + describe(drawn);
        if (!inside(drawn, visible)) cuts.push_back(what + " outside the visible " + describe(visible));
        for (size_t j = i + 1; j < children.size(); ++j) {
            const HWND later = children[j];
            if (GetParent(later) != parent || !IsWindowVisible(later)) continue;
            RECT covered;
            const RECT over = paintedOver(later, pixelsPerInch);
            if (IntersectRect(covered, drawn, over)) {
                cuts.push_back(what + " under " + GetClassName(later) + " " +
                               std::to_string(GetDlgCtrlID(later)) + " " + describe(over));
            }
        }
    }
    return cuts;
}

// The caption of a window with a title bar fits beside the system menu box, with room
// for as many boxes again on the other side; empty when it does.
std::string cutCaption(HWND window, int pixelsPerInch) {
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    if ((style & WS_CAPTION) != WS_CAPTION) return "";
    const std::string caption = GetWindowText(window);
    Pixmap scratch(1, 1);
    HDC dc = CreatePixmapDC(scratch, POINT{}, RECT{0, 0, 1, 1}, pixelsPerInch);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE text;
    GetTextExtentPoint(dc, caption, &text);
    DeleteDC(dc);
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    const int bar = frame.height() - client.height() - (frame.width() - client.width());
    const int room = client.width() - 2 * bar;
    if (text.cx <= room) return "";
    return "the caption \"" + utf8FromWindows1252(caption) + "\" at " + std::to_string(pixelsPerInch) +
           " ppi: " + std::to_string(text.cx) + " pixels in " + std::to_string(room);
}

class TextFitTest : public testing::TestWithParam<int> {
protected:
    int dpi() const { return GetParam(); }
    // Checks the window on top and records its caption.
    void check(const kit::StepRun& run) {
        const HWND window = run.top();
        ASSERT_TRUE(window);
        seen.push_back(GetWindowText(window));
        for (const std::string& cut : cutTexts(window, dpi())) ADD_FAILURE() << cut;
        if (const std::string cut = cutCaption(window, dpi()); !cut.empty()) ADD_FAILURE() << cut;
    }

    std::vector<std::string> seen;
};

TEST_P(TextFitTest, TheBoxesOfTheStartShowTheirTextsWhole) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{}, std::vector<std::string>{"nosuch"}}) {
        kit::ProgramRun run(dpi());
        run.then([&] {
            check(run);
            run.key(VK_RETURN);
        });
        run.run(words);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"About LWSUMPAD", "Unknown Worksheet"}));
}

// Each worksheet with every popup of its "?" buttons, the message box of a refused
// input, the print dialog and the message box of a job that cannot start.
TEST_P(TextFitTest, EachWorksheetAndTheWindowsItOpensShowTheirTextsWhole) {
    int popups = 0;
    for (const char* word : kWorksheets) {
        SCOPED_TRACE(word);
        kit::ProgramRun run(dpi());
        // The steps after the first come from what the first finds on the worksheet.
        run.then([&] {
            check(run);
            const HWND sheet = run.top();
            std::vector<HWND> helpButtons;
            EnumChildWindows(sheet, [&helpButtons](HWND child) {
                if (GetClassName(child) == "button" && GetWindowText(child) == "?")
                    helpButtons.push_back(child);
                return TRUE;
            });
            for (HWND button : helpButtons) {
                run.then([&run, button] { run.click(kit::StepRun::centreOf(button)); });
                run.then([&, sheet] {
                    ASSERT_NE(run.top(), sheet) << "no popup";
                    ++popups;
                    check(run);
                    run.key(VK_ESCAPE);
                });
            }
            // The focused field refuses a letter when it is left.
            run.then([&run] {
                run.key('A', MOD_CTRL);
                run.type("x");
                run.key(VK_TAB);
            });
            run.then([&, sheet] {
                ASSERT_NE(run.top(), sheet) << "no message box";
                check(run);
                run.key(VK_RETURN);
            });
            // A number in its place, and on to the print dialog.
            run.then([&run] {
                run.key('A', MOD_CTRL);
                run.type("1");
                run.key('P', MOD_ALT);
            });
            // A PDF file in a folder that does not exist: the job cannot start.
            run.then([&, sheet] {
                ASSERT_NE(run.top(), sheet) << "no print dialog";
                check(run);
                run.key(VK_END);
                run.key('N', MOD_ALT);
                run.type("/nonexistent-folder/sheet.pdf");
                run.key(VK_RETURN);
            });
            run.then([&] {
                EXPECT_EQ(run.boxText(), "Could not start print job.");
                check(run);
                run.key(VK_RETURN);
            });
            run.then([&run] { run.key(VK_ESCAPE); });
        });
        run.run({word});
    }
    EXPECT_EQ(popups, 20);
}

// The "Printing" box with a long title, printer and port, as a job shows it.
TEST_P(TextFitTest, ThePrintingBoxShowsItsTextsWhole) {
    kit::ProgramRun run(dpi());
    run.then([&] {
        const HWND about = run.top();
        {
            PrintStatusBox box(about, "Sumpad Windows Application",
                               "How to Maximize Your Car Expense Deduction", "PDF file",
                               "/home/user/How to Maximize Your Car Expense Deduction.pdf");
            box.setPage(1);
            for (const std::string& cut : cutTexts(box.hwnd(), dpi())) ADD_FAILURE() << cut;
        }
        run.key(VK_RETURN);
    });
    run.run({});
}

INSTANTIATE_TEST_SUITE_P(Densities, TextFitTest, testing::ValuesIn(kDensities),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "ppi";
                         });

}  // namespace
