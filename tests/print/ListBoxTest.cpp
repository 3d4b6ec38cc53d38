// The print dialog's lists, driven by keys and the mouse: the destination list
// moves by arrows, Home, End and first letters, a click picks the item under it,
// and the paper and the file name field follow the destination.
#include <gtest/gtest.h>

#include "PrintSheet.h"
#include "platform/print/PrintDialog.h"

namespace {

using printsheet::PrintSheetRun;

std::vector<PrintDestination> threeDestinations() {
    PrintDestination alpha{PrintDestination::Kind::Printer, "Alpha", "ipp://alpha/", nullptr, true, {}};
    PrintDestination beta{
        PrintDestination::Kind::Printer, "Beta", "usb://beta", &PaperSize::letter(), false, {}};
    return {alpha, beta};  // the dialog adds the PDF file
}

TEST(PrintDialogLists, KeysAndClicksChooseTheDestinationAndThePaperFollows) {
    PrintSheetRun run;
    PrintDialog dialog("Worksheet", threeDestinations(), run.home().string());
    const int list = PrintDialog::destinationListId;
    run.then([&] {
        EXPECT_EQ(run.text(list), "Alpha");
        EXPECT_EQ(run.text(PrintDialog::deviceTextId), "on ipp://alpha/");
        EXPECT_FALSE(IsWindowEnabled(run.item(PrintDialog::fileNameId)));
        EXPECT_EQ(run.focusId(), list);  // the first tab stop
        run.key(VK_DOWN);
    });
    run.then([&] {
        EXPECT_EQ(run.text(list), "Beta");
        EXPECT_EQ(run.text(PrintDialog::paperListId), "Letter");
        run.key(VK_END);
    });
    run.then([&] {
        EXPECT_EQ(run.text(list), "PDF file");
        EXPECT_TRUE(IsWindowEnabled(run.item(PrintDialog::fileNameId)));
        EXPECT_EQ(run.text(PrintDialog::deviceTextId), "");
        run.type("a");
    });
    run.then([&] {
        EXPECT_EQ(run.text(list), "Alpha");
        run.key(VK_UP);  // stays on the first
        run.key(VK_HOME);
    });
    run.then([&] {
        EXPECT_EQ(run.text(list), "Alpha");
        // A click on the second row: rows are as high as the list's font, inside a
        // one-pixel frame.
        RECT r;
        GetWindowRect(run.item(list), &r);
        const HDC dc = GetDC(run.item(list));
        SelectObject(dc, HFONT::fromParam(SendMessage(run.item(list), WM_GETFONT, 0, 0)));
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        ReleaseDC(run.item(list), dc);
        run.click(POINT{r.left + 10, r.top + 1 + tm.tmHeight + tm.tmHeight / 2});
    });
    run.then([&] {
        EXPECT_EQ(run.text(list), "Beta");
        run.fill(PrintDialog::copiesId, "3");
        run.click(IDOK);
    });
    ASSERT_TRUE(dialog.run(HWND{}));
    EXPECT_EQ(dialog.settings().destination.name, "Beta");
    EXPECT_EQ(dialog.settings().copies, 3);
    EXPECT_EQ(dialog.settings().paper, &PaperSize::letter());
    EXPECT_TRUE(dialog.settings().fileName.empty());
}

TEST(PrintDialogLists, ARelativeFileNameIsTakenFromTheDocumentsFolder) {
    PrintSheetRun run;
    PrintDialog dialog("Worksheet", {}, run.home().string());
    run.then([&] {
        EXPECT_EQ(run.text(PrintDialog::destinationListId), "PDF file");
        EXPECT_EQ(run.text(PrintDialog::fileNameId), (run.home() / "Worksheet.pdf").string());
        run.key('N', MOD_ALT);  // "File &name:" selects the whole name
    });
    run.then([&] {
        EXPECT_EQ(run.focusId(), PrintDialog::fileNameId);
        run.type("copy.pdf");
        run.key(VK_RETURN);  // OK is the default button
    });
    ASSERT_TRUE(dialog.run(HWND{}));
    EXPECT_TRUE(dialog.settings().destination.isFile());
    EXPECT_EQ(dialog.settings().fileName, (run.home() / "copy.pdf").string());
}

// The number of copies: a whole number from 1 to 99, both ends taken, blanks
// around it left out; anything else is refused and the dialog stays open.
TEST(PrintDialogCopies, FromOneToNinetyNineAreTakenAndNothingElse) {
    const struct {
        const char* typed;
        int copies;  // 0: refused
    } cases[] = {{"1", 1}, {"99", 99}, {" 42 ", 42}, {"0", 0}, {"100", 0}, {"-1", 0}, {"2.5", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        PrintSheetRun run;
        PrintDialog dialog("Worksheet", {}, run.home().string());
        run.then([&] {
            run.fill(PrintDialog::copiesId, c.typed);
            run.click(IDOK);
        });
        if (c.copies == 0) {
            run.thenCopiesRefused();
            EXPECT_FALSE(dialog.run(HWND{}));
        } else {
            ASSERT_TRUE(dialog.run(HWND{}));
            EXPECT_EQ(dialog.settings().copies, c.copies);
        }
    }
}

}  // namespace
