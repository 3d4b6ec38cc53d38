/*
 * Checks how figures travel between a dialog's edit fields and Figure objects, and what a refused
 * text leaves behind. Each dialog test queues its steps first and then calls DoModal(), which runs
 * them while the dialog is open; the last step must end the dialog, or DoModal() would not return.
 * UpdateData() calls DoDataExchange(), which exchanges the fields one after another up to the
 * first failure. The last test works without a dialog and counts the texts set on a plain window.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "figures/Figure.h"
#include "platform/framework/CDialog.h"
#include "platform/resources/Resources.h"
#include "platform/user/Introspection.h"
#include "platform/user/User.h"
#include "tests/kit/AppRun.h"
#include "worksheet/FigureExchange.h"

namespace {

constexpr int kTemplate = 300;
constexpr int kRate = 201;
constexpr int kAmount = 202;
constexpr char kTitle[] = "Sumpad Windows Application";

constexpr resources::StringResource kStrings[] = {
    {4, "OVERFLOW"},
    {11, "UNDERFLOW"},
    {12, "Value is too big."},
    {13, "Value is too small."},
    {33, "Rates above 99% are not allowed."},
    {61713, "Please enter a number."},
    {57344, kTitle},
};
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// OK is the default button, so Enter in a field presses it; the test of the Enter key relies on
// this.
constexpr resources::DialogItem kItems[] = {
    {"edit", kRate, "", 10, 10, 80, 12, kEdit},
    {"edit", kAmount, "", 10, 30, 80, 12, kEdit},
    {"button", IDOK, "OK", 100, 10, 40, 14, kButton | BS_DEFPUSHBUTTON},
    {"button", IDCANCEL, "Cancel", 100, 30, 40, 14, kButton},
};
constexpr resources::DialogTemplate kTemplates[] = {
    {kTemplate, "Exchange", WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 10, 10, 160, 60, 8,
     "MS Sans Serif", kItems},
};

// A dialog with a percent rate (0 to 99) and an amount, exchanged in that order.
class FigureDialog : public CDialog {
public:
    // The limits of a percent figure count in percent, not as the stored fraction: 99 is accepted
    // and stored as 0.99, while 100 is refused. The second argument is the id of the message shown
    // on refusal.
    FigureDialog() : CDialog(kTemplate) {
        rate.setKind(FigureKind::Percent);
        rate.power = 0;
        rate.setUpperLimit(99, 33);
        rate.setLowerLimit(0, 13);
        amount.setKind(FigureKind::Currency);
        // Taken over when the field is empty; until then the amount keeps its starting value of
        // 1234.5.
        amount.setDefault(250);
    }
    void DoDataExchange(CDataExchange* exchange) override {
        exchangeFigure(exchange, kRate, rate);
        exchangeFigure(exchange, kAmount, amount);
    }
    Figure rate;
    Figure amount{1234.5};
};

constexpr resources::ResourceTable kResources{kStrings, kTemplates, {}};

class FigureExchange : public testing::Test {
protected:
    void then(std::function<void()> step) { run.then(std::move(step)); }
    void key(int vk) { run.key(vk); }
    HWND item(int id) const { return dialog.GetDlgItem(id); }
    std::pair<int, int> selection(int id) const {
        // EM_GETSEL packs the start of the selection into the low word and its end, one past the
        // last selected character, into the high word.
        const auto sel = SendMessage(item(id), EM_GETSEL, 0, 0);
        return {LOWORD(sel), HIWORD(sel)};
    }
    // Takes the controls over; a message box that appears is recorded and closed.
    BOOL takeOver() {
        bool shown = false;
        // UpdateData() does not return while a message box is open, so the step that closes the
        // box has to be queued before the call.
        run.thenOn(kTitle, [&] {
            shown = true;
            ASSERT_EQ(user::visibleTopLevelWindows().size(), 2u);
            boxCaption = run.caption();
            boxDump = user::dumpWindowsJson();
            key(VK_RETURN);
        });
        const BOOL taken = dialog.UpdateData(TRUE);
        // Without a box the step is still waiting. It holds a reference to the local `shown` and
        // would act on a later box, so it must not outlive this call.
        if (!shown) run.withdrawLastStep();
        return taken;
    }
    bool boxSays(const std::string& text) const {
        // The closing quote makes the whole text match, not just its start. The text is not
        // escaped, so it must hold no quote or backslash.
        return boxDump.find("\"text\":\"" + text + "\"") != std::string::npos;
    }

    // Declared before the dialog, so it is built first and destroyed after it.
    kit::AppRun run{kResources};
    FigureDialog dialog;
    // Both keep what the last box held; a takeOver() without a box leaves them as they were.
    std::string boxCaption;
    std::string boxDump;
};

// A dialog whose exchange names a control that its template lacks: the exchange
// stops there, in both directions, without a message box, and the dialog runs on.
class MissingControlDialog : public FigureDialog {
public:
    void DoDataExchange(CDataExchange* exchange) override {
        exchangeFigure(exchange, kRate, rate);
        // No item of the template has the id 299, so this call fails and the amount after it is
        // not reached.
        exchangeFigure(exchange, 299, other);
        exchangeFigure(exchange, kAmount, amount);
    }
    Figure other{5.0};
};

TEST_F(FigureExchange, AMissingControlStopsTheExchangeThere) {
    MissingControlDialog missing;
    then([&] {
        // Showing: the rate before the missing control is shown, the amount after it not.
        EXPECT_EQ(GetWindowText(missing.GetDlgItem(kRate)), "");
        EXPECT_EQ(GetWindowText(missing.GetDlgItem(kAmount)), "");
        // An Empty rate shows as no text, which looks the same as a field never reached; a real 15
        // tells the two apart.
        missing.rate.assignText("15");
        EXPECT_FALSE(missing.UpdateData(FALSE));
        EXPECT_EQ(GetWindowText(missing.GetDlgItem(kRate)), "15%");
        EXPECT_EQ(GetWindowText(missing.GetDlgItem(kAmount)), "");
        // Taking over: the same.
        SetWindowText(missing.GetDlgItem(kRate), "20");
        // A valid amount, so 1234.5 would turn into 7 if the exchange went on.
        SetWindowText(missing.GetDlgItem(kAmount), "7");
        EXPECT_FALSE(missing.UpdateData(TRUE));
        EXPECT_EQ(missing.rate.value, 0.2);
        EXPECT_EQ(missing.other.value, 5.0);
        EXPECT_EQ(missing.amount.value, 1234.5);
        EXPECT_EQ(user::visibleTopLevelWindows().size(), 1u);  // no message box
        missing.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(missing.DoModal(), IDCANCEL);
}

TEST_F(FigureExchange, ShowsEachFigureAndEmptiesABadOne) {
    then([&] {
        EXPECT_EQ(GetWindowText(item(kRate)), "");  // the rate is still Empty
        EXPECT_EQ(GetWindowText(item(kAmount)), "$1234.50");
        dialog.rate.assignText("15");
        dialog.amount.setStatus(FigureStatus::DivideByZero);
        dialog.UpdateData(FALSE);
        EXPECT_EQ(GetWindowText(item(kRate)), "15%");
        EXPECT_EQ(GetWindowText(item(kAmount)), "");
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FigureExchange, TakesTypedNumbersOver) {
    then([&] {
        SetWindowText(item(kRate), "15%");
        SetWindowText(item(kAmount), "");
        EXPECT_TRUE(takeOver());
        EXPECT_EQ(dialog.rate.status, FigureStatus::Ok);
        EXPECT_EQ(dialog.rate.value, 0.15);
        EXPECT_EQ(dialog.rate.power, 0);
        EXPECT_EQ(dialog.amount.status, FigureStatus::Ok);
        EXPECT_EQ(dialog.amount.value, 250);  // the default of an empty field
        SetWindowText(item(kRate), "99");
        // Parentheses make the amount negative and the comma only groups digits: the text reads as
        // -1000.255 before the cut.
        SetWindowText(item(kAmount), "(1,000.255)");
        EXPECT_TRUE(takeOver());
        EXPECT_EQ(dialog.rate.value, 0.99);
        EXPECT_EQ(dialog.amount.value, -1000.25);  // as its display form, cut to the cents
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FigureExchange, RefusesATextThatIsNoNumber) {
    then([&] {
        SetWindowText(item(kRate), "12");
        SetWindowText(item(kAmount), "abc");
        EXPECT_FALSE(takeOver());
        EXPECT_EQ(boxCaption, kTitle);
        EXPECT_TRUE(boxSays("Please enter a number.")) << boxDump;
        EXPECT_TRUE(boxSays("#" + std::to_string(IDI_EXCLAMATION))) << boxDump;  // its icon
        EXPECT_EQ(dialog.amount.status, FigureStatus::NotANumber);
        EXPECT_EQ(dialog.amount.value, 1234.5);
        EXPECT_EQ(GetFocus(), item(kAmount));
        // All of "abc" is selected, so the next typing replaces it.
        EXPECT_EQ(selection(kAmount), std::make_pair(0, 3));
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FigureExchange, RefusesANumberOutOfRangeAndStopsThere) {
    const struct {
        const char* rate;
        const char* message;
    } cases[] = {
        {"100", "Rates above 99% are not allowed."},
        {"-1%", "Value is too small."},
    };
    then([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.rate);
            SetWindowText(item(kRate), c.rate);
            SetWindowText(item(kAmount), "77");
            // Puts the focus on the other field first, so that finding it on the rate afterwards
            // proves the exchange moved it.
            SetFocus(item(kAmount));
            EXPECT_FALSE(takeOver());
            EXPECT_TRUE(boxSays(c.message)) << boxDump;
            EXPECT_EQ(dialog.rate.status, FigureStatus::OutOfRange);
            EXPECT_EQ(GetFocus(), item(kRate));
            EXPECT_EQ(selection(kRate), std::make_pair(0, static_cast<int>(std::strlen(c.rate))));
            // The amount comes later in the exchange and is not taken over.
            EXPECT_EQ(dialog.amount.value, 1234.5);
        }
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FigureExchange, TheFreshLimitsRefuseAboveNinetyNineMillion) {
    then([&] {
        SetWindowText(item(kRate), "1");
        // FigureDialog sets no limits for the amount, so those of a new Figure apply.
        SetWindowText(item(kAmount), "99999999.5");
        EXPECT_FALSE(takeOver());
        EXPECT_TRUE(boxSays("Value is too big.")) << boxDump;
        EXPECT_EQ(dialog.amount.status, FigureStatus::OutOfRange);
        // 99,999,999.49 shows as $99,999,999.50, above the limit too.
        SetWindowText(item(kAmount), "99999999.49");
        EXPECT_FALSE(takeOver());
        EXPECT_EQ(dialog.amount.status, FigureStatus::OutOfRange);
        // At this size the amount is rounded to one decimal: 99,999,999.44 becomes 99,999,999.4,
        // which is within the limit and is also the value stored.
        SetWindowText(item(kAmount), "99999999.44");
        EXPECT_TRUE(takeOver());
        EXPECT_EQ(dialog.amount.value, 99999999.4);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FigureExchange, EnterInAFieldWithAWrongTextKeepsTheDialogOpen) {
    then([&] {
        SetWindowText(item(kRate), "5-");
        SetFocus(item(kRate));
        // Enter presses OK, which starts the exchange. The message box it opens is dealt with in
        // the next step, so takeOver() is not used here.
        key(VK_RETURN);
    });
    then([&] {
        // The message box over the dialog.
        const std::vector<HWND> tops = user::visibleTopLevelWindows();
        ASSERT_EQ(tops.size(), 2u);
        EXPECT_NE(user::dumpWindowsJson().find("Please enter a number."), std::string::npos);
        key(VK_RETURN);
    });
    then([&] {
        EXPECT_EQ(user::visibleTopLevelWindows().size(), 1u);
        EXPECT_EQ(GetFocus(), item(kRate));
        EXPECT_EQ(selection(kRate), std::make_pair(0, 2));
        SetWindowText(item(kRate), "5");
        // With a valid rate the same key now ends the dialog with IDOK, so no EndDialog() is
        // needed.
        key(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.rate.value, 0.05);
}

// A window that counts how often its text is set.
int textsSet = 0;
LRESULT countingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Counts the message and still lets DefWindowProc() store the text, so it can be read back for
    // the next comparison.
    if (msg == WM_SETTEXT) ++textsSet;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST_F(FigureExchange, SetsATextOnlyWhenItDiffers) {
    WNDCLASS wc;
    wc.lpfnWndProc = countingProc;
    wc.lpszClassName = "FigureTextCounter";
    RegisterClass(&wc);
    const HWND window = CreateWindow("FigureTextCounter", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{},
                                     GetAppInstance(), nullptr);
    ASSERT_TRUE(window);
    const std::string sixtyThree(63, '7');
    const std::string sixtyFour(64, '8');
    // Begins with the same 63 sevens as sixtyThree, so a comparison of the first 63 characters
    // alone would take the two for equal.
    const std::string seventySevens(70, '7');
    const struct {
        std::string text;
        // The running total after this row, so the order of the rows matters: each text meets the
        // one set before it.
        int sets;
    } cases[] = {
        {"$1.00", 1},
        {"$1.00", 1},
        {"$1.0", 2},
        {"", 3},
        {"", 3},
        {sixtyThree, 4},
        {sixtyThree, 4},
        // A longer text cannot be read back whole, so it is always set.
        {sixtyFour, 5},
        {sixtyFour, 6},
        // A window text that starts with the new one but goes on beyond what is read
        // back still differs from it.
        {seventySevens, 7},
        {sixtyThree, 8},
        {sixtyThree, 8},
    };
    // Zeroed after the window exists, so a text set while creating it does not count.
    textsSet = 0;
    for (const auto& c : cases) {
        setTextIfChanged(window, c.text);
        EXPECT_EQ(textsSet, c.sets) << c.text;
        EXPECT_EQ(GetWindowText(window), c.text);
    }
    DestroyWindow(window);
}

}  // namespace
