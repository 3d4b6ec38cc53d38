// The print dialog's lists, driven by keys and the mouse: the destination list
// moves by arrows, Home, End and first letters, a click picks the item under it,
// and the paper and the file name field follow the destination.
#include <gtest/gtest.h>

#include "PrintRun.h"
#include "platform/print/PrintDialog.h"

namespace {

std::vector<PrintDestination> threeDestinations() {
    PrintDestination alpha{PrintDestination::Kind::Printer, "Alpha", "ipp://alpha/", nullptr, true, {}};
    PrintDestination beta{
        PrintDestination::Kind::Printer, "Beta", "usb://beta", &PaperSize::letter(), false, {}};
    return {alpha, beta};  // the dialog adds the PDF file
}

TEST(PrintDialogLists, KeysAndClicksChooseTheDestinationAndThePaperFollows) {
    PrintRun run;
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
        run.clickAt(POINT{r.left + 10, r.top + 1 + tm.tmHeight + tm.tmHeight / 2});
    });
    run.then([&] {
        EXPECT_EQ(run.text(list), "Beta");
        run.retype(PrintDialog::copiesId, "3");
        run.click(IDOK);
    });
    ASSERT_TRUE(dialog.run(HWND{}));
    EXPECT_EQ(dialog.settings().destination.name, "Beta");
    EXPECT_EQ(dialog.settings().copies, 3);
    EXPECT_EQ(dialog.settings().paper, &PaperSize::letter());
    EXPECT_TRUE(dialog.settings().fileName.empty());
}

TEST(PrintDialogLists, ARelativeFileNameIsTakenFromTheDocumentsFolder) {
    PrintRun run;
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

}  // namespace
