// The press of a push button, without any window: the mouse or the Space key
// holds it, and letting go where it was pressed is a click.
//
// | input                          | held   | pressed look      | result            |
// | mouse down                     | mouse  | yes               |                   |
// | mouse move, pointer outside    | mouse  | no                |                   |
// | mouse move, pointer inside     | mouse  | yes               |                   |
// | mouse up                       | none   | no                | click when inside |
// | Space down                     | key    | yes               |                   |
// | Space up                       | none   | no                | click             |
// | focus lost, disabled, cancel   | none   | no                |                   |
// Whichever of mouse and key holds the button first keeps it until it lets go.
#pragma once

class PressState {
public:
    enum class Holder { None, Mouse, Key };

    Holder holder() const { return holder_; }
    bool pressed() const { return holder_ == Holder::Key || (holder_ == Holder::Mouse && inside_); }
    bool mouseHeld() const { return holder_ == Holder::Mouse; }

    void mouseDown();
    void mouseMove(bool inside);
    // True for a click.
    bool mouseUp(bool inside);
    void keyDown();
    bool keyUp();
    void cancel();

private:
    Holder holder_ = Holder::None;
    bool inside_ = false;
};
