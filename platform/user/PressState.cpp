/*
 * Switches one press between idle, mouse-held and key-held: each input acts only in its own state,
 * and cancel() resets any of them.
 */
#include "platform/user/PressState.h"

void PressState::mouseDown() {
    if (holder_ == Holder::None) {
        holder_ = Holder::Mouse;
        inside_ = true;
    }
}

void PressState::mouseMove(bool inside) {
    if (holder_ == Holder::Mouse) {
        inside_ = inside;
    }
}

// Where the pointer is at release decides the click, not the last mouseMove().
bool PressState::mouseUp(bool inside) {
    if (holder_ != Holder::Mouse) {
        return false;
    }
    holder_ = Holder::None;
    inside_ = false;
    return inside;
}

void PressState::keyDown() {
    if (holder_ == Holder::None) {
        holder_ = Holder::Key;
    }
}

bool PressState::keyUp() {
    if (holder_ != Holder::Key) {
        return false;
    }
    holder_ = Holder::None;
    return true;
}

void PressState::cancel() {
    holder_ = Holder::None;
    inside_ = false;
}
