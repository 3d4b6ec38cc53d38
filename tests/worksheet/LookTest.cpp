// The worksheet's colours and fonts: the face, the input and result fields and the
// red labels on the screen, the five fonts of the string table at two resolutions,
// and the fonts of the children by class.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "TestSheet.h"
#include "platform/resources/Resources.h"

using namespace testsheet;

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kWindow = RGB(255, 255, 255);

// The rectangle is in screen coordinates, the same system in which the composed screen is read, so
// its corners can go straight to colourAt without conversion.
RECT screenRectOf(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    return r;
}

// Limits on each channel, not one exact value, decide what counts as red. Pure red passes; the
// face colour fails because its red part of 192 is not above 200, and white fails on green and
// blue.
bool isRed(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60; }
// The three channels are added: black gives 0 and passes, the face colour gives 576 and pure red
// 255, so neither the background nor a red label is counted as dark text.
bool isDark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200; }

// Right and bottom are exclusive, as in a Windows RECT, so controls that touch do not share pixels
// and an empty rectangle counts 0.
int countPixels(const Pixmap& screen, const RECT& r, bool (*wanted)(COLORREF)) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (wanted(screen.colourAt(x, y))) ++n;
        }
    }
    return n;
}

// WM_GETFONT answers with the handle the control was given. The tests therefore compare identity
// with the sheet's own font members, and a second font of the same look would not pass.
HFONT fontOf(HWND control) { return HFONT::fromParam(SendMessage(control, WM_GETFONT, 0, 0)); }

// Two fields are filled and left by Tab before the screen is taken, so that the result holds text:
// 40 × 25% = $10.00. An empty result would have no dark pixels to count.
TEST(WorksheetLook, FaceFieldsAndRedLabelOnTheScreen) {
    TestSheetRun run;
    TestSheet sheet;
    run.then([&] {
        run.retype(kAmount, "40");
        run.key(VK_TAB);
    });
    run.then([&] {
        run.retype(kRate, "25");
        run.key(VK_TAB);
    });
    run.then([&] {
        ASSERT_EQ(run.text(kResult), "$10.00");
        const Pixmap screen = run.shot();

        // The face: a point of the client area away from every control.
        POINT face{4, 170};
        // The point is given in client coordinates and has to be moved to the screen, because the
        // picture covers the whole screen and not just the dialog.
        ClientToScreen(sheet.GetSafeHwnd(), &face);
        EXPECT_EQ(screen.colourAt(face.x, face.y), kFace);

        // The result: bold dark text on the face colour.
        const RECT result = screenRectOf(run.item(kResult));
        // One pixel inside the top left corner is background, because the text of the fields is
        // aligned to the right and does not reach that far.
        EXPECT_EQ(screen.colourAt(result.left + 1, result.top + 1), kFace);
        EXPECT_GT(countPixels(screen, result, isDark), 0);
        EXPECT_EQ(fontOf(run.item(kResult)), sheet.fontBold);

        // An input: the window colours.
        const RECT amount = screenRectOf(run.item(kAmount));
        EXPECT_EQ(screen.colourAt(amount.left + 1, amount.top + 1), kWindow);
        EXPECT_GT(countPixels(screen, amount, isDark), 0);
        EXPECT_EQ(fontOf(run.item(kAmount)), sheet.fontNormal);

        // The red label is red; an ordinary label is not.
        EXPECT_GT(countPixels(screen, screenRectOf(run.item(kRedLabel)), isRed), 10);
        // The ordinary label must have no red at all, while the next check asks for dark pixels in
        // it: without that second check a label that was not painted would pass as well.
        EXPECT_EQ(countPixels(screen, screenRectOf(run.item(kPlainLabel)), isRed), 0);
        EXPECT_GT(countPixels(screen, screenRectOf(run.item(kPlainLabel)), isDark), 10);
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

// The help popup's way: another face colour, set before the dialog opens, paints the
// face, the static texts and the results.
TEST(WorksheetLook, AnotherFaceColourPaintsFaceTextsAndResults) {
    TestSheetRun run;
    TestSheet sheet;
    // The colour is set before run opens the dialog. Yellow differs from both the face and the
    // window colour, so a control still painted with either is noticed.
    sheet.backgroundColour = RGB(255, 255, 0);
    run.then([&] {
        const Pixmap screen = run.shot();
        POINT face{4, 170};
        ClientToScreen(sheet.GetSafeHwnd(), &face);
        EXPECT_EQ(screen.colourAt(face.x, face.y), RGB(255, 255, 0));
        const RECT result = screenRectOf(run.item(kResult));
        EXPECT_EQ(screen.colourAt(result.left + 1, result.top + 1), RGB(255, 255, 0));
        const RECT label = screenRectOf(run.item(kPlainLabel));
        // The bottom right corner is used here because this label's short text is aligned to the
        // left and leaves that end of its 93 units free.
        EXPECT_EQ(screen.colourAt(label.right - 1, label.bottom - 1), RGB(255, 255, 0));
        const RECT amount = screenRectOf(run.item(kAmount));
        // Inputs are the exception: they keep the window colour whatever the face colour is.
        EXPECT_EQ(screen.colourAt(amount.left + 1, amount.top + 1), kWindow);
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

TEST(WorksheetLook, ChildrenGetTheirFontsByClass) {
    TestSheetRun run;
    TestSheet sheet;
    run.then([&] {
        EXPECT_EQ(fontOf(run.item(kRate)), sheet.fontNormal);
        EXPECT_EQ(fontOf(run.item(kResult)), sheet.fontBold);
        EXPECT_EQ(fontOf(run.item(kPlainLabel)), sheet.fontNormal);
        EXPECT_EQ(fontOf(run.item(kTitle)), sheet.fontTitle);  // given by the worksheet
        // The "?" push button keeps the template's font.
        const HFONT dialogFont = HFONT::fromParam(SendMessage(sheet.GetSafeHwnd(), WM_GETFONT, 0, 0));
        EXPECT_EQ(fontOf(run.item(kHelpButton)), dialogFont);
        // Guards the check before it. If the dialog's font and the normal font had the same
        // handle, a button that was wrongly given the normal font would go unnoticed.
        EXPECT_NE(dialogFont, sheet.fontNormal);
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

// One resolution with the heights expected there. The order of heights is that of the fonts array
// in the test: normal, bold, small, title, heading; the two are matched by index alone.
struct FontsAt {
    int pixelsPerInch;
    int heights[5];
};

class WorksheetFonts : public testing::TestWithParam<FontsAt> {};

// The resolution goes to the run before the sheet exists, so the fonts are made for it. The
// heights agree with size × pixels per inch / 72, cut to a whole number: 11 points give 14.67 and
// so 14 at 96, and 18.33 and so 18 at 120. The minus sign makes a LOGFONT height mean the
// character height, not the cell height.
TEST_P(WorksheetFonts, TheFiveFontsOfTheStringTable) {
    const FontsAt& at = GetParam();
    TestSheetRun run(at.pixelsPerInch);
    TestSheet sheet;
    run.then([&] {
        const struct {
            HFONT font;
            const char* face;
            int weight;
        } fonts[] = {
            {sheet.fontNormal, "Arial", 400},
            {sheet.fontBold, "Arial", 700},
            {sheet.fontSmall, "Arial", 400},
            {sheet.fontTitle, "Times New Roman", 700},
            {sheet.fontHeading, "Times New Roman", 700},
        };
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            LOGFONT lf;
            ASSERT_TRUE(GetFontLogFont(fonts[i].font, &lf));
            EXPECT_EQ(lf.lfHeight, at.heights[i]);
            EXPECT_EQ(lf.lfWeight, fonts[i].weight);
            EXPECT_EQ(lf.lfFaceName, fonts[i].face);
            EXPECT_EQ(lf.lfItalic, 0);
        }
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

INSTANTIATE_TEST_SUITE_P(TwoResolutions, WorksheetFonts,
                         testing::Values(FontsAt{96, {-14, -14, -12, -21, -18}},
                                         FontsAt{120, {-18, -18, -15, -26, -23}}),
                         [](const testing::TestParamInfo<FontsAt>& info) {
                             // The name becomes part of the test's name, where googletest accepts
                             // letters and digits but no blanks or dashes, hence "96ppi".
                             return std::to_string(info.param.pixelsPerInch) + "ppi";
                         });

// Font specifications beyond those of the string table.
TEST(FontSpecification, SuffixLettersSizeAndSixteenBitHeight) {
    // These strings replace the installed table for this test. They cover a specification without
    // a dot, one with nothing after it, and ones with letters mixed into the digits.
    const resources::StringResource strings[] = {
        {700, "Courier New.12i"}, {701, "Arial"},       {702, "Arial.B1x0I"},
        {703, "Arial.1000"},      {704, "Times.New.9"}, {705, "Arial."},
    };
    resources::install(resources::ResourceTable{strings, {}, {}});
    const struct {
        UINT id;
        const char* face;
        int height;
        int weight;
        BYTE italic;
    } cases[] = {
        {700, "Courier New", -16, 400, 1}, {701, "Arial", 0, 400, 0},  // no size: the platform's default
        {702, "Arial", -13, 700, 1},                                   // capitals count, other letters do not
        {703, "Arial", -423, 400, 0},                                  // 96 × 1000 wraps to 30464 in 16 bits
        {704, "Times", -12, 400, 0},                                   // the face ends at the first "."
        {705, "Arial", 0, 400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The font is made without any dialog, from the string's id and a resolution, and belongs
        // to the caller, so each round deletes its own.
        const HFONT font = WorksheetDialog::createFontFromSpec(c.id, 96);
        LOGFONT lf;
        ASSERT_TRUE(GetFontLogFont(font, &lf));
        EXPECT_EQ(lf.lfFaceName, c.face);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italic);
        DeleteObject(font);
    }
    // An empty table takes the place of the test's strings before the local array that supplied
    // them goes out of scope.
    resources::install({});
}

}  // namespace

namespace {

// The handles are copied out while the sheet still exists, and the inner block then destroys it.
// Only after that are they looked up, and each lookup must fail, which shows that the sheet has
// deleted its five fonts.
TEST(WorksheetLook, HideAndShowControlsAndReleaseTheFontsAtTheEnd) {
    TestSheetRun run;
    HFONT fonts[5];
    {
        TestSheet sheet;
        run.then([&] {
            sheet.hideControl(kPlainLabel);
            EXPECT_FALSE(IsWindowVisible(run.item(kPlainLabel)));
            sheet.showControl(kPlainLabel);
            EXPECT_TRUE(IsWindowVisible(run.item(kPlainLabel)));
            EXPECT_EQ(run.focusId(), kAmount);  // shown without taking the focus
            sheet.hideControl(4711);            // no such control: nothing happens
            sheet.showControl(4711);
            run.key(VK_ESCAPE);
        });
        run.run(sheet);
        const HFONT made[] = {sheet.fontNormal, sheet.fontBold, sheet.fontSmall, sheet.fontTitle,
                              sheet.fontHeading};
        std::copy(std::begin(made), std::end(made), fonts);
    }
    for (const HFONT font : fonts) {
        LOGFONT lf;
        EXPECT_FALSE(GetFontLogFont(font, &lf));
    }
}

}  // namespace
