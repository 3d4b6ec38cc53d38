// The application's control classes for the control tests, and a parent window on
// a headless screen of its own that plays the dialog: it answers WM_CTLCOLOR with
// fixed colours and records the commands and colour requests of its children.
#pragma once

#include <vector>

#include "PixelCanvas.h"
#include "platform/user/User.h"
#include "tests/kit/StepRun.h"

// Registers the application's control classes, once per test process.
void registerControlClassesOnce();

struct CommandRecord {
    int id;
    HWND control;
    WORD code;
    bool operator==(const CommandRecord&) const = default;
};

struct CtlColorRecord {
    HWND control;
    WORD kind;
};

// A borderless top-level window at the screen's top-left corner, so screen and
// client coordinates agree. One exists at a time.
class TestParent {
public:
    static constexpr COLORREF face = RGB(0, 128, 128);           // its own background
    static constexpr COLORREF controlText = RGB(0, 128, 0);      // text colour it gives
    static constexpr COLORREF controlBack = RGB(255, 255, 192);  // background colour it gives

    TestParent(int width, int height);
    ~TestParent();
    TestParent(const TestParent&) = delete;
    TestParent& operator=(const TestParent&) = delete;

    HWND hwnd() const { return hwnd_; }
    kit::StepRun& screen() { return screen_; }
    HWND addChild(const char* className, const char* text, DWORD style, const RECT& rect, int id);

    // Paints what is invalid and returns the screen.
    Pixmap paint();

    std::vector<CommandRecord> commands;
    std::vector<CtlColorRecord> ctlColors;

private:
    static LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static TestParent* current_;

    kit::StepRun screen_;
    TestBrush faceBrush_{face};
    TestBrush controlBrush_{controlBack};
    HWND hwnd_;
};
