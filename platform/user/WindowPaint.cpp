/*
 * Ties BeginPaint and EndPaint to one object's lifetime, early returns included.
 */
#include "platform/user/WindowPaint.h"

WindowPaint::WindowPaint(HWND hwnd) : hwnd_(hwnd) { BeginPaint(hwnd_, &paint_); }

WindowPaint::~WindowPaint() { EndPaint(hwnd_, &paint_); }
