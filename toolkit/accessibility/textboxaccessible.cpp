// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility/textboxaccessible.h"

#include <QFontMetrics>
#include <algorithm>

#include "toolkit/widgets/accessibletext.h"
#include "toolkit/widgets/textbox.h"

namespace toolkit {
namespace {

// Answers a screen reader's questions about a one-line text box and carries out its edits. What is
// read, counted and measured is the box's spoken text, while selections, caret moves and edits are
// applied to the shown text. Where the two differ, offsets in one do not fit the other, so the
// caret is reported at 0 and no selection is given. Requests for a whole line are answered here
// and finer ones go to Qt's defaults; deleting and inserting both pass through replaceText().
bool wholeLine(QAccessible::TextBoundaryType type) {
    // With one line, the line, the paragraph and the whole text are the same range. Characters,
    // words and sentences are not, and are left to Qt.
    return type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary ||
           type == QAccessible::NoBoundary;
}

}  // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

TextBox* TextBoxAccessible::box() const {
    return static_cast<TextBox*>(widget());
}

// Each interface is a separate base at its own address, so each needs its own cast before the
// pointer loses its type.
void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// The tooltip keeps every digit for the eye; unlike Qt's own widgets, a box never hands it to a
// reader in place of a description.
QString TextBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return box()->spokenText();
    }
    if (t == QAccessible::Description) {
        return box()->accessibleDescription();
    }
    return QAccessibleWidget::text(t);
}

// A spoken text other than the one shown has no caret or selection of the shown one's.
bool TextBoxAccessible::spokenAsShown() const {
    // A spoken form that equals the shown text still counts as shown, and the caret and selection
    // stay reported.
    return !box()->hasSpokenForm() || box()->spokenText() == box()->text();
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // The two flags are always opposites, and follow the same question that replaceText() asks
    // before an edit.
    s.editable = !box()->isReadOnly();
    s.readOnly = box()->isReadOnly();
    s.selectableText = true;
    return s;
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The offsets are already 0, so any other index, or a box with nothing to report, yields an
    // empty range. selectionCount() uses the same conditions, so the two agree.
    if (selectionIndex == 0 && box()->hasSelectedText() && spokenAsShown()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const {
    return box()->hasSelectedText() && spokenAsShown() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The box takes a start and a length: offsets 2 to 5 become start 2, length 3.
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int TextBoxAccessible::cursorPosition() const {
    return spokenAsShown() ? box()->cursorPosition() : 0;
}

void TextBoxAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    return textBetween(box()->spokenText(), startOffset, endOffset);
}

// The box has one line: nothing stands before or after it.
QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (wholeLine(boundaryType)) {
        *startOffset = *endOffset = 0;
        return {};
    }
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    if (wholeLine(boundaryType)) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    // The offset plays no part: in "abc", offset 3, behind the last character, gives 0 to 3 just
    // as offset 0 does.
    if (wholeLine(boundaryType)) {
        *startOffset = 0;
        *endOffset = characterCount();
        return box()->spokenText();
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const {
    return int(box()->spokenText().size());
}

// In screen coordinates, measured from the text's left edge as the box shows it unscrolled; a
// spoken text is measured as if the box showed it, so that it stands where the shown one does.
QRect TextBoxAccessible::characterRect(int offset) const {
    const QString all = box()->spokenText();
    // The caret's place behind the last character is a valid offset but has no glyph, so it gets
    // an empty rectangle.
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    const QFontMetrics metrics(box()->font());
    const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
    // The left edge is the width of all the text before the character; the height is centred, so a
    // 20-pixel font in 30 pixels starts 5 down.
    const int left = inside.left() + metrics.horizontalAdvance(all.left(offset));
    const QRect glyph(left, inside.top() + (inside.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(all.at(offset)), metrics.height());
    return QRect(box()->mapToGlobal(glyph.topLeft()), glyph.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const int offset = box()->cursorPositionAt(box()->mapFromGlobal(point));
    // The position was found in the shown text, which may be the longer: place 9 becomes 6 when
    // six characters are spoken.
    return spokenAsShown() ? offset : std::min(offset, characterCount());
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The end goes first and the start last, so that the start is in view even when the range is
    // wider than the box. The caret stays at the start.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // No part of the text has attributes of its own, so one run covers it all.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// Replacing 1 to 3 of "12345" with "9" gives "1945" with the caret at 2. An empty range makes this
// an insertion, an empty text a deletion.
void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (box()->isReadOnly()) {
        return;
    }
    QString all = box()->text();
    // The start is clamped first because it is the lower bound for the end: an end before the
    // start becomes an empty range, and neither can reach beyond the text.
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = std::clamp(endOffset, startOffset, int(all.size()));
    all.replace(startOffset, endOffset - startOffset, text);
    box()->setText(all);
    // Set after the text, as replacing the whole text moves the caret; it lands just behind what
    // was put in.
    box()->setCursorPosition(startOffset + int(text.size()));
}

}  // namespace toolkit
