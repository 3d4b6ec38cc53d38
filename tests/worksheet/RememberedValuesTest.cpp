// The inputs remembered in section "Defaults" of SUMPAD.INI: written as display
// texts when the worksheet ends, read back when the next one is constructed.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestSheet.h"
#include "figures/CurrencySettings.h"
#include "platform/profile/Profile.h"

using namespace testsheet;

namespace {

// Reads the file itself and not the dialog, so a test sees what was really written. An optional
// without a value equals no expected text, so a missing key fails the comparison.
std::optional<std::string> stored(const TestSheetRun& run, const char* key) {
    return profile::findString(run.profilePath(), "Defaults", key);
}

// For tests that look only at construction and at what closing writes. The step keeps a reference
// to the run, which therefore has to outlive it.
void escapeAtOnce(TestSheetRun& run) {
    run.then([&] { run.key(VK_ESCAPE); });
}

// No file exists yet, so the fields start from the defaults given when they are bound: 0, 0 and 5.
// Ending with Escape is enough to write them, although nothing was typed.
TEST(RememberedValues, AFirstRunWritesEveryKeyWithItsDefault) {
    TestSheetRun run;
    TestSheet sheet;
    run.then([&] {
        EXPECT_EQ(run.text(kAmount), "$0");
        EXPECT_EQ(run.text(kRate), "0%");
        EXPECT_EQ(run.text(kCount), "5");
        run.key(VK_ESCAPE);
    });
    EXPECT_EQ(run.run(sheet), IDCANCEL);
    EXPECT_EQ(stored(run, kAmountKey), "$0");
    EXPECT_EQ(stored(run, kRateKey), "0%");
    EXPECT_EQ(stored(run, kCountKey), "5");
}

// One run object serves two worksheets in turn: the first writes the file, the second is
// constructed afterwards from it. The steps of the first are used up by then, so the queue can be
// filled again.
TEST(RememberedValues, TypedValuesComeBackInTheNextRun) {
    TestSheetRun run;
    {
        TestSheet sheet;
        run.then([&] {
            // The field gets a plain type without selecting first: its old text must already be
            // selected when the focus arrives, or the digits would be added to "$0".
            run.type("12,345.5");
            run.key(VK_TAB);
        });
        run.then([&] {
            run.type("28");
            run.key(VK_TAB);
        });
        run.then([&] {
            run.type("12000");
            run.key(VK_TAB);
        });
        run.then([&] {
            EXPECT_EQ(run.text(kAmount), "$12,345.50");
            EXPECT_EQ(run.text(kRate), "28%");
            EXPECT_EQ(run.text(kCount), "12,000");
            run.click(WorksheetDialog::doneId);
        });
        // Done ends the dialog with the same code as Escape, so the return value does not tell the
        // two ways out apart.
        EXPECT_EQ(run.run(sheet), IDCANCEL);
    }
    EXPECT_EQ(stored(run, kAmountKey), "$12,345.50");
    EXPECT_EQ(stored(run, kRateKey), "28%");
    EXPECT_EQ(stored(run, kCountKey), "12,000");

    TestSheet next;
    // The stored "28%" comes back as the ratio 0.28 with power 0, not as 28. The result below
    // depends on it: 12,345.50 × 0.28 = 3456.74.
    EXPECT_EQ(next.rate.value, 0.28);  // read back at construction
    EXPECT_EQ(next.rate.power, 0);
    run.then([&] {
        EXPECT_EQ(run.text(kAmount), "$12,345.50");
        EXPECT_EQ(run.text(kRate), "28%");
        EXPECT_EQ(run.text(kResult), "$3456.74");
        EXPECT_TRUE(run.boxes().empty());
        run.key(VK_ESCAPE);
    });
    run.run(next);
}

// A field's text is accepted when the field is left. Escape closes the worksheet without that, so
// the 15 is dropped without a message and the rate is stored as the 0% it had before.
TEST(RememberedValues, EscapeStoresWhatWasAcceptedLast) {
    TestSheetRun run;
    {
        TestSheet sheet;
        run.then([&] {
            run.type("40");
            run.key(VK_TAB);
        });
        run.then([&] {
            run.type("15");  // typed, never accepted
            run.key(VK_ESCAPE);
        });
        run.run(sheet);
        EXPECT_TRUE(run.boxes().empty());
    }
    EXPECT_EQ(stored(run, kAmountKey), "$40.00");
    EXPECT_EQ(stored(run, kRateKey), "0%");
}

TEST(RememberedValues, ARefusedFieldKeepsTheValueAcceptedLast) {
    TestSheetRun run;
    {
        TestSheet sheet;
        run.then([&] {
            run.type("40");
            run.key(VK_TAB);
        });
        // Tab has moved on to the rate, so the focus is put back first. This is a step of its own
        // so that the change of focus is finished before the next step types.
        run.then([&] { SetFocus(run.item(kAmount)); });
        run.then([&] {
            run.retype(kAmount, "abc");
            run.key(VK_TAB);
        });
        run.then([&] {
            EXPECT_EQ(run.focusId(), kAmount);
            run.key(VK_ESCAPE);
        });
        run.run(sheet);
        // There is one box from the Tab and none from the Escape: closing does not check the
        // refused text again.
        EXPECT_EQ(run.boxes().size(), 1u);
    }
    EXPECT_EQ(stored(run, kAmountKey), "$40.00");
    TestSheet next;
    run.then([&] {
        EXPECT_EQ(run.text(kAmount), "$40.00");
        run.key(VK_ESCAPE);
    });
    run.run(next);
}

TEST(RememberedValues, AStoredTextThatIsNoNumberShowsEmptyAndReadsAsTheDefault) {
    TestSheetRun run;
    // The file has to be written before the sheet is constructed, because the constructor already
    // reads the stored texts.
    run.writeProfile("[Defaults]\nTestAmount=hello\nTestCount=OVERFLOW\n");
    TestSheet sheet;
    // The status changes between construction and the first step. The stored text first reads as
    // no number; the field then shows empty, and the recalculation at opening takes the empty
    // field as its default, so the status is Ok and the amount 0.
    EXPECT_EQ(sheet.amount.status, FigureStatus::NotANumber);
    run.then([&] {
        EXPECT_EQ(run.text(kAmount), "");
        EXPECT_EQ(run.text(kCount), "");
        EXPECT_TRUE(run.boxes().empty());
        EXPECT_EQ(sheet.amount.status, FigureStatus::Ok);
        EXPECT_EQ(sheet.amount.value, 0);
        EXPECT_EQ(sheet.count.value, kCountDefault);
        EXPECT_EQ(run.text(kResult), "$0");
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
    // On closing, the defaults replace the unreadable texts in the file.
    EXPECT_EQ(stored(run, kAmountKey), "$0");
    EXPECT_EQ(stored(run, kCountKey), "5");
}

// A percentage whose stored text is no number is still a ratio: the result figured
// from it stays an amount (a percentage with the power of money would make it "***").
TEST(RememberedValues, APercentageStoredAsNoNumberIsStillARatio) {
    // The power has to be right from construction on, before anything is typed. The rate then
    // counts as 0, so $40 gives "$0", and once 25 is typed the result is $10.00.
    TestSheetRun run;
    run.writeProfile("[Defaults]\nTestAmount=$40\nTestRate=abc\n");
    TestSheet sheet;
    EXPECT_EQ(sheet.rate.status, FigureStatus::NotANumber);
    EXPECT_EQ(sheet.rate.power, 0);
    run.then([&] {
        EXPECT_EQ(run.text(kRate), "");
        EXPECT_EQ(run.text(kResult), "$0");
        run.key(VK_TAB);
    });
    run.then([&] {
        ASSERT_EQ(run.focusId(), kRate);
        run.retype(kRate, "25");
        run.key(VK_TAB);
    });
    run.then([&] {
        EXPECT_EQ(run.text(kResult), "$10.00");
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
    EXPECT_TRUE(run.boxes().empty());
}

// Shown as it is in the file, refused with its limit's message, and left in the file.
TEST(RememberedValues, AStoredNumberOutsideTheLimitsIsRefusedAtOnceAndKept) {
    // The rate's upper limit is 99, so 150% is too big. The amounts are shown without a currency
    // sign, just as they stand in the file: a refused text is not put into display form.
    const struct {
        const char* line;
        int field;
        const char* shown;
        const char* message;
    } cases[] = {
        {"TestRate=150%", kRate, "150%", "Value is too big."},
        {"TestAmount=123,456,789", kAmount, "123,456,789", "Value is too big."},
        {"TestAmount=-123,456,789", kAmount, "-123,456,789", "Value is too small."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TestSheetRun run;
        run.writeProfile(std::string("[Defaults]\n") + c.line + "\n");
        TestSheet sheet;
        run.then([&] {
            // The box belongs to the recalculation at opening, so it is already recorded when the
            // first step runs. The refused field has the focus and its whole text is selected.
            EXPECT_EQ(run.boxes(), std::vector<std::string>{c.message});
            EXPECT_EQ(run.text(c.field), c.shown);
            EXPECT_EQ(run.focusId(), c.field);
            EXPECT_EQ(run.selection(c.field),
                      std::make_pair(0, static_cast<int>(std::string(c.shown).size())));
            EXPECT_EQ(run.text(kResult), "");
            run.key(VK_ESCAPE);
        });
        run.run(sheet);
        const std::string line = c.line;
        // The line is split at its "=": "TestRate=150%" gives the key TestRate and the text 150%.
        // Unlike a text that is no number, this one is not replaced by the default.
        EXPECT_EQ(stored(run, line.substr(0, line.find('=')).c_str()), line.substr(line.find('=') + 1));
    }
}

// Lines ending in CR LF and in LF alone are mixed on purpose, along with comments, odd blanks and
// foreign keys. The CR is part of each string, so getline leaves it in place and the comparison
// covers it.
TEST(RememberedValues, EveryOtherLineOfTheFileIsKeptByteForByte) {
    const std::vector<std::string> original = {
        "; kept as it is\r",
        "[Settings]\r",
        "Preview Pages = 2 \r",
        "[Defaults]\r",
        "LastCommand=growth\r",
        "TestAmount=$5.00\r",
        "  ; a comment inside\r",
        "CurrentCostPerUnit=$1.00\r",
        "\r",
        "[Recent File List]",
        "File1=a.txt",
        "",
    };
    std::string content;
    // The last element is empty and gets no line break, so the content ends with the break of the
    // line before it.
    for (std::size_t i = 0; i < original.size(); ++i)
        content += original[i] + (i + 1 < original.size() ? "\n" : "");
    TestSheetRun run;
    run.writeProfile(content);
    TestSheet sheet;
    EXPECT_EQ(sheet.amount.value, 5);
    escapeAtOnce(run);
    run.run(sheet);

    std::vector<std::string> others;
    std::istringstream in(run.readProfile());
    for (std::string line; std::getline(in, line);) {
        // The worksheet's own three keys are left out, since their lines may be changed or added.
        // The rate and the count are not in the original at all.
        if (line.rfind("TestAmount=", 0) == 0 || line.rfind("TestRate=", 0) == 0 ||
            line.rfind("TestCount=", 0) == 0) {
            continue;
        }
        others.push_back(line);
    }
    std::vector<std::string> expected = original;
    // The erase comes first, while index 5 still counts from the original list. Ten lines remain,
    // and their order is compared too.
    expected.erase(expected.begin() + 5);  // the old TestAmount line
    expected.pop_back();                   // the file ends with a line break
    EXPECT_EQ(others, expected);
    EXPECT_EQ(stored(run, kAmountKey), "$5.00");
}

// The currency placements that put a blank between symbol and amount make the text
// of a negative amount with eight whole digits 16 characters long: it is stored
// whole and reads back as the same amount.
TEST(RememberedValues, ALongCurrencyTextIsStoredWhole) {
    const struct {
        const char* placement;
        const char* text;
    } cases[] = {
        {"0", "$-12,345,678.00"},
        {"1", "-12,345,678.00$"},
        {"2", "$ -12,345,678.00"},
        {"3", "-12,345,678.00 $"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        TestSheetRun run;
        profile::writeString("WIN.INI", "Intl", "iCurrency", c.placement);
        // The placement is written into the run's fresh directory after the run was constructed,
        // so the currency settings have to be reset once more to be read from it.
        resetCurrencySettingsForTesting();
        {
            TestSheet sheet;
            run.then([&] {
                run.type("-12345678");
                run.key(VK_TAB);
            });
            run.then([&] {
                EXPECT_EQ(run.text(kAmount), c.text);
                run.key(VK_ESCAPE);
            });
            run.run(sheet);
        }
        EXPECT_EQ(stored(run, kAmountKey), c.text);
        // This sheet is never opened: constructing it is enough to read the stored text back.
        TestSheet next;
        EXPECT_EQ(next.amount.status, FigureStatus::Ok);
        EXPECT_EQ(next.amount.value, -12345678);
    }
}

}  // namespace
