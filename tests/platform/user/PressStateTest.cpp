#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/user/PressState.h"

namespace {

// Events: D mouse down, I/O mouse moves inside/outside, U/u mouse up inside/outside,
// K/k Space down/up, C cancel. After each event the pressed look is 1 or 0.
struct Sequence {
    const char* events;
    const char* pressedAfterEach;
    int clicks;
};

void PrintTo(const Sequence& seq, std::ostream* os) { *os << seq.events; }

class PressStateSequences : public testing::TestWithParam<Sequence> {};

TEST_P(PressStateSequences, PressesAndClicks) {
    const Sequence& seq = GetParam();
    PressState press;
    std::string looks;
    int clicks = 0;
    for (const char* e = seq.events; *e; ++e) {
        bool click = false;
        switch (*e) {
            case 'D':
                press.mouseDown();
                break;
            case 'I':
                press.mouseMove(true);
                break;
            case 'O':
                press.mouseMove(false);
                break;
            case 'U':
                click = press.mouseUp(true);
                break;
            case 'u':
                click = press.mouseUp(false);
                break;
            case 'K':
                press.keyDown();
                break;
            case 'k':
                click = press.keyUp();
                break;
            case 'C':
                press.cancel();
                break;
            default:
                FAIL() << "unknown event " << *e;
        }
        clicks += click ? 1 : 0;
        looks += press.pressed() ? '1' : '0';
    }
    EXPECT_EQ(looks, seq.pressedAfterEach) << seq.events;
    EXPECT_EQ(clicks, seq.clicks) << seq.events;
}

const Sequence sequences[] = {
    {"DU", "10", 1},     {"DOu", "100", 0},
    {"DOIU", "1010", 1}, {"DOU", "100", 1},  // let go after coming back in: the up position decides
    {"Kk", "10", 1},     {"KKk", "110", 1},  // key repeat
    {"KDUk", "1110", 1},                     // the key holds it; the mouse is ignored
    {"DKkU", "1110", 1},                     // the mouse holds it; the key is ignored
    {"DCU", "100", 0},                       // focus lost while held
    {"KCk", "100", 0},   {"k", "0", 0},
    {"U", "0", 0},       {"IO", "00", 0},  // moves without a press
};

INSTANTIATE_TEST_SUITE_P(Table, PressStateSequences, testing::ValuesIn(sequences));

}  // namespace
