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
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/table/BenchTable.h"
#include "platform/VirtualKeys.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/framework/AfxWinMain.h"
#include "platform/profile/Profile.h"
#include "platform/user/Introspection.h"
#include "platform/user/User.h"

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

class Driver {
public:
    Driver(HeadlessBackend& screen, const Sheet& sheet, int changes)
        : screen_(screen), sheet_(sheet), changes_(changes) {}

    void onIdle();
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<double>& changeMicros() const { return changeMicros_; }
    const std::vector<double>& paintMicros() const { return paintMicros_; }

private:
    enum class Step { Fill, Type, Leave, Back, Paint, Close, Done };
    static constexpr int kWarmUp = 10;

    void key(int virtualKey, unsigned modifiers = 0);
    void type(const std::string& text);
    void fail(const std::string& why);
    HWND dialog() const;

    HeadlessBackend& screen_;
    const Sheet& sheet_;
    int changes_;
    Step step_ = Step::Fill;
    int done_ = 0;
    HWND first_{};
    Clock::time_point start_{};
    std::vector<double>* timing_ = nullptr;
    std::vector<double> changeMicros_;
    std::vector<double> paintMicros_;
    std::string error_;
};

void Driver::key(int virtualKey, unsigned modifiers) {
    BackendEvent down;
    down.type = BackendEvent::Type::KeyDown;
    down.virtualKey = virtualKey;
    down.modifiers = modifiers;
    screen_.queueEvent(down);
    BackendEvent up = down;
    up.type = BackendEvent::Type::KeyUp;
    screen_.queueEvent(up);
}

void Driver::type(const std::string& text) {
    BackendEvent typed;
    typed.type = BackendEvent::Type::Text;
    typed.textUtf8 = text;
    screen_.queueEvent(typed);
}

void Driver::fail(const std::string& why) {
    error_ = why;
    step_ = Step::Close;
}

HWND Driver::dialog() const {
    const std::vector<HWND> tops = user::visibleTopLevelWindows();
    return tops.size() == 1 ? tops.back() : HWND{};
}

void Driver::onIdle() {
    const auto now = Clock::now();
    if (timing_) {
        if (done_ >= kWarmUp)
            timing_->push_back(std::chrono::duration<double, std::micro>(now - start_).count());
        timing_ = nullptr;
    }
    if (step_ != Step::Close && step_ != Step::Done && !dialog()) fail("a second window opened");
    switch (step_) {
        case Step::Fill:
            // Each figure, then Enter to the next input; after the last one Enter
            // comes back to the first.
            first_ = GetFocus();
            for (const std::string& figure : sheet_.figures) {
                type(figure);
                key(VK_RETURN);
            }
            step_ = Step::Type;
            return;
        case Step::Type:
            if (GetFocus() != first_) return fail("the first input does not have the focus");
            type(done_ % 2 == 0 ? sheet_.other : sheet_.figures.front());
            step_ = Step::Leave;
            return;
        case Step::Leave:
            key(VK_TAB);
            timing_ = &changeMicros_;
            step_ = Step::Back;
            start_ = Clock::now();
            return;
        case Step::Back:
            if (GetFocus() == first_) return fail("Tab did not leave the first input");
            key(VK_TAB, MOD_SHIFT);
            step_ = Step::Paint;
            return;
        case Step::Paint: {
            HWND d = dialog();
            start_ = Clock::now();
            InvalidateRect(d, nullptr, TRUE);
            EnumChildWindows(d, [](HWND child) {
                InvalidateRect(child, nullptr, TRUE);
                return TRUE;
            });
            timing_ = &paintMicros_;
            step_ = ++done_ < changes_ + kWarmUp ? Step::Type : Step::Close;
            return;
        }
        case Step::Close:
            key(VK_ESCAPE);
            step_ = Step::Done;
            return;
        case Step::Done:
            // A message box about unsaved input, or the like: the run cannot end.
            std::fprintf(stderr, "bench_field_change: the worksheet did not close\n");
            std::_Exit(1);
    }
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
    char pattern[] = "/tmp/sumpad-bench-XXXXXX";
    const std::filesystem::path windir = mkdtemp(pattern);
    profile::setWindowsDirectory(windir);

    auto owned = std::make_unique<HeadlessBackend>();
    HeadlessBackend& screen = *owned;
    setBackend(std::move(owned));
    Driver driver(screen, *sheet, changes);
    screen.setIdleHandler([&driver](HeadlessBackend&) { driver.onIdle(); });
    std::string program = "sumpad", word = sheet->word;
    char* args[] = {program.data(), word.data(), nullptr};
    AfxWinMain(2, args);
    std::filesystem::remove_all(windir);
    if (driver.failed() || driver.changeMicros().empty()) {
        std::fprintf(stderr, "bench_field_change %s: %s\n", sheet->word,
                     driver.failed() ? driver.error().c_str() : "no change was measured");
        return 1;
    }
    const auto change = bench::Spread::of(driver.changeMicros());
    const auto paint = bench::Spread::of(driver.paintMicros());
    bench::row(
        std::string("field change, ") + sheet->name + ": Tab to the repainted results (headless, in process)",
        bench::describe(change, "µs", 0), "one paint of the whole dialog", bench::describe(paint, "µs", 0),
        change.median / paint.median);
    return 0;
}
