// Leaving a field: from the Tab key on an input of a worksheet until every result
// is recalculated and repainted on the screen, in process on the headless screen,
// beside the cost of painting the whole dialog once.
//
//   bench_field_change WORD [CHANGES]
//
// WORD names the worksheet (growth, breakeven). Its inputs are filled in first; then
// each change types another figure over the first input, and the Tab that leaves it
// is timed until the window system waits for input again, which it does only after
// it has painted every window that the change invalidated. Shift+Tab goes back
// untimed. Each paint invalidates the dialog and all its controls and is timed the
// same way.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/table/BenchTable.h"
#include "platform/VirtualKeys.h"
#include "platform/user/Introspection.h"
#include "platform/user/User.h"
#include "tests/kit/ProgramRun.h"

namespace {

struct Sheet {
    const char* word;
    const char* name;
    std::vector<std::string> figures;  // the inputs in tab order
    std::string other;                 // a second figure for the first input
};
const Sheet kSheets[] = {
    {"growth", "growth", {"50000", "120000", "10000"}, "65000"},
    {"breakeven", "break-even", {"50", "30", "5", "10000"}, "60"},
};

using Clock = std::chrono::steady_clock;
constexpr int kWarmUp = 10;

double microsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const Sheet* sheet = nullptr;
    for (const Sheet& s : kSheets) {
        if (argc > 1 && std::strcmp(argv[1], s.word) == 0) sheet = &s;
    }
    if (!sheet) {
        std::fprintf(stderr, "usage: bench_field_change growth|breakeven [CHANGES]\n");
        return 2;
    }
    const int changes = std::max(argc > 2 ? std::atoi(argv[2]) : 400, 1);

    std::vector<double> changeMicros, paintMicros;
    std::string error;
    {
        kit::ProgramRun run;
        run.onFailure = [&error](const std::string& what) {
            if (error.empty()) error = what;
        };
        // Anything that goes wrong ends the run: the worksheet is closed at once.
        auto failed = [&](const char* why) {
            if (error.empty()) error = why;
            run.key(VK_ESCAPE);
        };
        auto alone = [] { return user::visibleTopLevelWindows().size() == 1; };
        HWND first;
        Clock::time_point start;
        // Each figure, then Enter to the next input; after the last one Enter comes
        // back to the first.
        run.then([&] {
            first = GetFocus();
            for (const std::string& figure : sheet->figures) {
                run.type(figure);
                run.key(VK_RETURN);
            }
        });
        for (int done = 0; done < changes + kWarmUp; ++done) {
            const bool timed = done >= kWarmUp;
            run.then([&, done] {
                if (done > kWarmUp) paintMicros.push_back(microsSince(start));
                if (!error.empty()) return;
                if (!alone()) return failed("a second window opened");
                if (GetFocus() != first) return failed("the first input does not have the focus");
                run.type(done % 2 == 0 ? sheet->other : sheet->figures.front());
            });
            // Timed: the Tab that leaves the first input, until the window system waits
            // again, which it does only after it painted everything the change invalidated.
            run.then([&] {
                if (!error.empty()) return;
                run.key(VK_TAB);
                start = Clock::now();
            });
            run.then([&, timed] {
                if (timed) changeMicros.push_back(microsSince(start));
                if (!error.empty()) return;
                if (GetFocus() == first) return failed("Tab did not leave the first input");
                run.key(VK_TAB, MOD_SHIFT);
            });
            // Timed the same way: one paint of the dialog and all its controls.
            run.then([&] {
                if (!error.empty()) return;
                const HWND dialog = run.top();
                start = Clock::now();
                InvalidateRect(dialog, nullptr, TRUE);
                EnumChildWindows(dialog, [](HWND child) {
                    InvalidateRect(child, nullptr, TRUE);
                    return TRUE;
                });
            });
        }
        run.then([&] {
            paintMicros.push_back(microsSince(start));
            if (error.empty()) run.key(VK_ESCAPE);
        });
        run.run({sheet->word});
    }
    if (!error.empty() || changeMicros.empty()) {
        std::fprintf(stderr, "bench_field_change %s: %s\n", sheet->word,
                     !error.empty() ? error.c_str() : "no change was measured");
        return 1;
    }
    const auto change = bench::Spread::of(changeMicros);
    const auto paint = bench::Spread::of(paintMicros);
    bench::row(
        std::string("field change, ") + sheet->name + ": Tab to the repainted results (headless, in process)",
        bench::describe(change, "µs", 0), "one paint of the whole dialog", bench::describe(paint, "µs", 0),
        change.median / paint.median);
    return 0;
}
