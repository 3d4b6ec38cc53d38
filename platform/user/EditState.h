// The text, caret and selection of a one-line edit control, without any window.
// Positions are character boundaries 0..length. The selection runs from the anchor
// to the caret (the active end); it is empty when they are equal. Operations that
// the user triggers honour read-only and the text limit and return true when the
// text changed; the control turns that into its notifications and a repaint.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class EditState {
public:
    // The text limit of a new control and of EM_LIMITTEXT with 0.
    static constexpr int defaultLimit = 30000;
    static constexpr int maximumLimit = 0xFFFF;

    struct Selection {
        int start = 0;
        int end = 0;
        bool operator==(const Selection&) const = default;
    };

    enum class Move { Left, Right, WordLeft, WordRight, Home, End };

    const std::string& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    Selection selection() const;
    bool hasSelection() const { return caret_ != anchor_; }
    std::string selectedText() const;

    int limit() const { return limit_; }
    // 0 asks for the largest limit. Text already longer stays as it is.
    void setLimit(int limit);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // The program sets the whole text (WM_SETTEXT): caret at the start, nothing
    // selected, not modified. The limit does not apply.
    void setText(std::string_view text);
    // EM_SETSEL: the anchor at `start`, the caret at `end`; positions beyond the
    // text (0xFFFF among them) mean its end.
    void setSelection(int start, int end);
    void selectAll() { setSelection(0, length()); }
    // The program replaces the selection (EM_REPLACESEL): works on read-only text,
    // keeps within the limit by cutting the inserted text; the caret ends after it.
    bool replaceSelection(std::string_view text);

    // Keyboard.
    void move(Move move, bool extend);
    bool type(char c);
    bool backspace();
    bool deleteForward();
    // Removes the selection; false for read-only text or an empty selection.
    bool clear();
    // Inserts the first line of `text` in place of the selection, cut to the limit;
    // an empty `text` (an empty clipboard) changes nothing.
    bool paste(std::string_view text);

    bool canUndo() const { return undo_.has_value(); }
    // False when there is nothing to undo or the text is read-only.
    bool undo();
    void forgetUndo();

    // Mouse. A press places the caret (or, extending, moves only the caret); a drag
    // moves the caret and keeps the anchor; a double click on character `index`
    // selects the word, or the run of blanks, that it belongs to.
    void press(int position, bool extend);
    void drag(int position);
    void selectWordAt(int index);

private:
    // The kinds of change that one after the other make one step of undo.
    enum class Run { None, Typing, Backspace, Delete };
    struct Snapshot {
        std::string text;
        int anchor = 0;
        int caret = 0;
    };
    // Makes a change, kept for undo as part of a run of `run` changes when it continues one.
    template <class Change>
    bool change(Run run, Change&& apply);
    void endRun() { run_ = Run::None; }

    int clamp(int position) const;
    bool insert(std::string_view text);  // in place of the selection, within the limit
    int wordLeftOf(int position) const;
    int wordRightOf(int position) const;

    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    int limit_ = defaultLimit;
    bool readOnly_ = false;
    bool modified_ = false;
    std::optional<Snapshot> undo_;  // the state the next undo brings back
    Run run_ = Run::None;
    int runEnd_ = 0;  // where the caret stood after the run's last change
};
