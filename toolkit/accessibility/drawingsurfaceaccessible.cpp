// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility/drawingsurfaceaccessible.h"

#include <algorithm>

#include "toolkit/widgets/accessibletext.h"
#include "toolkit/widgets/drawingsurface.h"

namespace toolkit {
namespace {

// The line around `offset`: from the character after the newline before it up to the newline
// that ends it, which belongs to it.
void lineAround(const QString& text, int offset, int* start, int* end) {
    // An offset equal to the size is allowed, being the caret's place after the last character.
    // Offset 0 is handled apart below, because lastIndexOf takes a start of -1 as the last
    // character and would search the whole text.
    offset = std::clamp(offset, 0, int(text.size()));
    *start = offset == 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    // The search starts at the offset itself, so a newline counts with the line it ends. In
    // "ab\ncd", offset 2 gives 0 to 3, and offset 4 finds no further newline and gives 3 to 5.
    const int newline = int(text.indexOf(QLatin1Char('\n'), offset));
    *end = newline < 0 ? int(text.size()) : newline + 1;
}

}  // namespace

// The role is that of editable text; state() is what marks it as read-only and of several lines.
DrawingSurfaceAccessible::DrawingSurfaceAccessible(DrawingSurface* surface)
    : QAccessibleWidget(surface, QAccessible::EditableText) {}

DrawingSurface* DrawingSurfaceAccessible::surface() const {
    return static_cast<DrawingSurface*>(widget());
}

void* DrawingSurfaceAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast is needed before the pointer becomes void*: with two base classes, the text
    // interface lies at another address than the object's first base.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State DrawingSurfaceAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.editable = false;
    return s;
}

QString DrawingSurfaceAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return surface()->spokenText();
    }
    return QAccessibleWidget::text(t);
}

// Nothing can be selected here, so the range is empty for any index, in keeping with a
// selectionCount() of 0.
void DrawingSurfaceAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

// The caret is not stored but worked out from the surface's reading line at each call, so it
// follows that line by itself. A reader's request to move it is ignored by setCursorPosition().
int DrawingSurfaceAccessible::cursorPosition() const {
    return lineStart(surface()->spokenText(), surface()->readingLine());
}

void DrawingSurfaceAccessible::setCursorPosition(int) {}

QString DrawingSurfaceAccessible::text(int startOffset, int endOffset) const {
    return textBetween(surface()->spokenText(), startOffset, endOffset);
}

QString DrawingSurfaceAccessible::textBeforeOffset(int offset,
                                                   QAccessible::TextBoundaryType boundaryType,
                                                   int* startOffset, int* endOffset) const {
    // Only lines are worked out here; characters, words and the rest go to Qt's default.
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    }
    const QString all = surface()->spokenText();
    int start = 0;
    int end = 0;
    lineAround(all, offset, &start, &end);
    if (start == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // The character before a line's start is the newline ending the previous line, so it leads to
    // that line. In "ab\ncd", offset 4 has its line at 3, and offset 2 then yields "ab\n".
    lineAround(all, start - 1, startOffset, endOffset);
    return all.mid(*startOffset, *endOffset - *startOffset);
}

QString DrawingSurfaceAccessible::textAfterOffset(int offset,
                                                  QAccessible::TextBoundaryType boundaryType,
                                                  int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    }
    const QString all = surface()->spokenText();
    int start = 0;
    int end = 0;
    lineAround(all, offset, &start, &end);
    // On the last line the answer is an empty range at the end of the text. A closing newline
    // opens no further line here: in "ab\n", nothing follows offset 0.
    if (end >= all.size()) {
        *startOffset = *endOffset = int(all.size());
        return {};
    }
    // The end of one line is the first character of the next, so it serves directly as an offset
    // within it.
    lineAround(all, end, startOffset, endOffset);
    return all.mid(*startOffset, *endOffset - *startOffset);
}

QString DrawingSurfaceAccessible::textAtOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
    const QString all = surface()->spokenText();
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = int(all.size());
        return all;
    }
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    lineAround(all, offset, startOffset, endOffset);
    return all.mid(*startOffset, *endOffset - *startOffset);
}

// In screen coordinates: a printed line's place, shared evenly among the characters read for it,
// so that flat review finds each line where it is printed.
QRect DrawingSurfaceAccessible::characterRect(int offset) const {
    const QString all = surface()->spokenText();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    int start = 0;
    int end = 0;
    lineAround(all, offset, &start, &end);
    // The newlines before the line's start give its number from 0, which must match the numbering
    // of lineRect().
    const int line = int(all.left(start).count(QLatin1Char('\n')));
    const QRect place = surface()->lineRect(line);
    // Trimming leaves the newline and outer spaces out of the count, and the minimum of 1 keeps a
    // blank line from dividing by zero.
    const int characters =
        std::max(1, int(QStringView(all).sliced(start, end - start).trimmed().size()));
    // The newline has no place of its own and shares that of the last character: in "abc\n",
    // offset 3 becomes column 2.
    const int column = std::min(offset - start, characters - 1);
    const int left = place.left() + place.width() * column / characters;
    const int right = place.left() + place.width() * (column + 1) / characters;
    // More characters than pixels would give some of them no width, so each keeps at least one
    // pixel.
    const QRect glyph(left, place.top(), std::max(1, right - left), place.height());
    return QRect(surface()->mapToGlobal(glyph.topLeft()), glyph.size());
}

int DrawingSurfaceAccessible::characterCount() const {
    return int(surface()->spokenText().size());
}

// The whole text is one run without attributes, whatever the offset.
QString DrawingSurfaceAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace toolkit
