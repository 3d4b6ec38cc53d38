/*
 * Applies edits, caret moves and selection changes to one line of text, with one level of undo.
 * Text edits other than setText and undo pass through change, which snapshots the state, and then
 * insert, which swaps the selected range for new text. A deletion is therefore an insertion of
 * nothing over a selection. Moving the caret or selecting ends the current run, so the next edit
 * starts a new undo step.
 */
#include "platform/user/EditState.h"

#include <algorithm>

namespace {

// Anything but space and tab belongs to a word, punctuation included: "a-b" is one word.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// The caret may lie left of the anchor: anchor 5 and caret 2 give start 2, end 5.
EditState::Selection EditState::selection() const {
    return Selection{std::min(caret_, anchor_), std::max(caret_, anchor_)};
}

std::string EditState::selectedText() const {
    const Selection s = selection();
    return text_.substr(static_cast<size_t>(s.start), static_cast<size_t>(s.end - s.start));
}

void EditState::setLimit(int limit) { limit_ = limit <= 0 ? maximumLimit : std::min(limit, maximumLimit); }

void EditState::setText(std::string_view text) {
    text_.assign(text);
    caret_ = anchor_ = 0;
    modified_ = false;
    forgetUndo();
}

void EditState::setSelection(int start, int end) {
    anchor_ = clamp(start);
    caret_ = clamp(end);
    endRun();
}

template <class Change>
bool EditState::change(Run run, Change&& apply) {
    // Must be worked out before apply moves the caret. Typing "ab" into empty text stores the
    // empty state at "a" and sets runEnd_ to 1; "b" starts at caret 1, so that snapshot stays and
    // one undo removes both letters.
    const bool continues = run != Run::None && run == run_ && caret_ == runEnd_ && !hasSelection();
    Snapshot before{text_, anchor_, caret_};
    // A refused change leaves the undo state, the run and the modified flag untouched.
    if (!apply()) {
        return false;
    }
    modified_ = true;
    if (!continues) {
        undo_ = std::move(before);
    }
    run_ = run;
    runEnd_ = caret_;
    return true;
}

// Has no read-only check of its own; clear and paste test that before calling it.
bool EditState::replaceSelection(std::string_view text) {
    return change(Run::None, [&] { return insert(text); });
}

bool EditState::undo() {
    if (!undo_ || readOnly_) {
        return false;
    }
    // The current state takes the snapshot's place, so a second undo restores what the first one
    // reverted.
    Snapshot now{text_, anchor_, caret_};
    text_ = std::move(undo_->text);
    anchor_ = undo_->anchor;
    caret_ = undo_->caret;
    undo_ = std::move(now);
    endRun();
    modified_ = true;
    return true;
}

void EditState::forgetUndo() {
    undo_.reset();
    endRun();
}

void EditState::move(Move move, bool extend) {
    const Selection s = selection();
    int to = caret_;
    switch (move) {
        case Move::Left:
            // Without Shift, an arrow first collapses the selection to its edge.
            to = !extend && hasSelection() ? s.start : caret_ - 1;
            break;
        case Move::Right:
            to = !extend && hasSelection() ? s.end : caret_ + 1;
            break;
        case Move::WordLeft:
            to = wordLeftOf(caret_);
            break;
        case Move::WordRight:
            to = wordRightOf(caret_);
            break;
        case Move::Home:
            to = 0;
            break;
        case Move::End:
            to = length();
            break;
    }
    // Left at 0 or Right at the end steps one outside the text; the clamp brings it back.
    caret_ = clamp(to);
    if (!extend) {
        anchor_ = caret_;
    }
    endRun();
}

bool EditState::type(char c) {
    if (readOnly_) {
        return false;
    }
    return change(Run::Typing, [&] { return insert(std::string_view(&c, 1)); });
}

bool EditState::backspace() {
    if (readOnly_) {
        return false;
    }
    if (hasSelection()) {
        return change(Run::None, [&] { return insert({}); });
    }
    if (caret_ == 0) {
        return false;
    }
    return change(Run::Backspace, [&] {
        // Selects the character only inside the callback, after change has tested for a selection
        // and taken its snapshot. Set earlier, it would break the run and be restored by undo.
        anchor_ = caret_ - 1;
        return insert({});
    });
}

bool EditState::deleteForward() {
    if (readOnly_) {
        return false;
    }
    if (hasSelection()) {
        return change(Run::None, [&] { return insert({}); });
    }
    if (caret_ == length()) {
        return false;
    }
    return change(Run::Delete, [&] {
        anchor_ = caret_ + 1;
        return insert({});
    });
}

bool EditState::clear() {
    if (readOnly_ || !hasSelection()) {
        return false;
    }
    return replaceSelection({});
}

bool EditState::paste(std::string_view text) {
    // An empty clipboard has nothing to put in place of the selection.
    if (readOnly_ || text.empty()) {
        return false;
    }
    const size_t lineEnd = text.find_first_of("\r\n");
    if (lineEnd != std::string_view::npos) {
        text = text.substr(0, lineEnd);
    }
    // Text that starts with a line break has an empty first line, which still deletes a selection.
    if (text.empty() && !hasSelection()) {
        return false;
    }
    return replaceSelection(text);
}

void EditState::press(int position, bool extend) {
    caret_ = clamp(position);
    if (!extend) {
        anchor_ = caret_;
    }
    endRun();
}

void EditState::drag(int position) {
    caret_ = clamp(position);
    endRun();
}

void EditState::selectWordAt(int index) {
    if (text_.empty()) {
        caret_ = anchor_ = 0;
        endRun();
        return;
    }
    // Needs the non-empty text ensured above; an index past the end picks the last character.
    index = std::clamp(index, 0, length() - 1);
    const bool blank = isBlank(text_[static_cast<size_t>(index)]);
    int start = index;
    while (start > 0 && isBlank(text_[static_cast<size_t>(start - 1)]) == blank) {
        --start;
    }
    int end = index + 1;
    while (end < length() && isBlank(text_[static_cast<size_t>(end)]) == blank) {
        ++end;
    }
    anchor_ = start;
    caret_ = end;
    endRun();
}

int EditState::clamp(int position) const { return std::clamp(position, 0, length()); }

bool EditState::insert(std::string_view text) {
    const Selection s = selection();
    const int kept = length() - (s.end - s.start);
    // Text set by the program may already be longer than the limit; an insertion
    // may then still replace a selection as long as the text does not grow.
    const int room = std::max(limit_, length()) - kept;
    if (room <= 0 && !text.empty()) {
        return false;
    }
    text = text.substr(0, static_cast<size_t>(std::max(room, 0)));
    if (text.empty() && s.start == s.end) {
        return false;
    }
    text_.replace(static_cast<size_t>(s.start), static_cast<size_t>(s.end - s.start), text);
    caret_ = anchor_ = s.start + static_cast<int>(text.size());
    return true;
}

// Skips blanks, then the word before them: in "ab cd  " position 7 goes to 5, then 3.
int EditState::wordLeftOf(int position) const {
    int p = clamp(position);
    while (p > 0 && isBlank(text_[static_cast<size_t>(p - 1)])) {
        --p;
    }
    while (p > 0 && !isBlank(text_[static_cast<size_t>(p - 1)])) {
        --p;
    }
    return p;
}

// Skips the rest of the word, then the blanks, landing on the next word's start: in "ab  cd" 0
// goes to 4.
int EditState::wordRightOf(int position) const {
    int p = clamp(position);
    while (p < length() && !isBlank(text_[static_cast<size_t>(p)])) {
        ++p;
    }
    while (p < length() && isBlank(text_[static_cast<size_t>(p)])) {
        ++p;
    }
    return p;
}
