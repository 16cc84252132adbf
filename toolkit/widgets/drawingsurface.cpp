// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/drawingsurface.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include <QKeyEvent>
#include <algorithm>

#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/widgets/accessibletext.h"
#include "toolkit/widgets/frame.h"

namespace toolkit {
namespace {

// A screen reader follows the reading line as a text cursor at the line's start.
void notifyReadingLineMoved(DrawingSurface* surface) {
    // Without a screen reader or other accessibility client there is no one to tell, and joining
    // all the spoken text would be wasted work.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleTextCursorEvent event(surface,
                                     lineStart(surface->spokenText(), surface->readingLine()));
    QAccessible::updateAccessibility(&event);
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent, Border border) : QWidget(parent), border_(border) {
    // Qt fills the widget with its Window colour before paintEvent, which therefore draws no
    // background; setBackground changes that very role.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void DrawingSurface::setBackground(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

// The font belongs to the surface, not to a line: lines already printed are redrawn in it, at the
// places they were given under the old one.
void DrawingSurface::setPrintFont(const FontSpec& font) {
    font_ = font;
    update();
}

void DrawingSurface::clear() {
    lines_.clear();
    // Reset together with the lines, since it is an index into them.
    readingLine_ = 0;
    cursor_ = {};
    update();
}

double DrawingSurface::lineHeightTwips() const {
    // Measured without scale_, so the cursor and the stored places stay in design twips at any
    // zoom; paintEvent and lineRect apply the scale.
    return twipsFromPixels(QFontMetricsF(designFont(font_)).height());
}

void DrawingSurface::print(const QString& line, const QString& spoken) {
    // An empty line stores nothing and just moves the cursor down, leaving a gap that a screen
    // reader does not read.
    if (!line.isEmpty()) {
        lines_.push_back({cursor_, line, spoken.isEmpty() ? line : spoken});
        update();
    }
    // Back to the left edge, wherever setTextCursor had started the line: with a line height of
    // 240, printing at (300, 500) leaves the cursor at (0, 740).
    cursor_ = {0.0, cursor_.y() + lineHeightTwips()};
}

void DrawingSurface::setScale(double scale) {
    scale_ = scale;
    update();
}

void DrawingSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = border_ == Border::Single ? 1 : 0;
    if (inset) {
        const QColor line = palette().color(QPalette::WindowText);
        drawFrameRing(painter, rect(), 0, line, line, scale_);
    }
    // Set before the translation because the rectangle is in widget coordinates. It keeps long
    // lines off the border.
    painter.setClipRect(rect().adjusted(inset, inset, -inset, -inset));
    painter.translate(inset, inset);
    // Places scale with the screen and the font is taken at the scaled pixel size, so that the
    // printed lines are as sharp as every other text.
    const QFont font = designFont(font_, scale_);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const double ascent = QFontMetricsF(font).ascent();
    for (const PrintedLine& line : lines_) {
        // drawText at a point expects the baseline, while a line's place is its top, so the ascent
        // is added.
        painter.drawText(QPointF(pixelsFromTwips(line.at.x()) * scale_,
                                 pixelsFromTwips(line.at.y()) * scale_ + ascent),
                         line.text);
    }
}

// Repeats the placing done in paintEvent, with the inset added by hand instead of by a
// translation, so the two have to change together. An index out of range gives an empty rectangle.
QRect DrawingSurface::lineRect(int index) const {
    if (index < 0 || index >= int(lines_.size())) {
        return {};
    }
    const PrintedLine& line = lines_.at(std::size_t(index));
    const QFontMetricsF metrics(designFont(font_, scale_));
    const int inset = border_ == Border::Single ? 1 : 0;
    const QPointF at(pixelsFromTwips(line.at.x()) * scale_ + inset,
                     pixelsFromTwips(line.at.y()) * scale_ + inset);
    return QRectF(at, QSizeF(metrics.horizontalAdvance(line.text), metrics.height()))
        .toAlignedRect();
}

QString DrawingSurface::spokenText() const {
    QStringList texts;
    texts.reserve(qsizetype(lines_.size()));
    for (const PrintedLine& line : lines_) {
        texts << line.spoken;
    }
    return texts.join(QLatin1Char('\n'));
}

// A screen reader reads what is printed as read-only lines of text, and asks for them when it
// needs them; the arrow keys step through them.
void DrawingSurface::keyPressEvent(QKeyEvent* event) {
    // Zero for an empty surface, so the keys then leave the reading line at 0.
    const int last = std::max(0, int(lines_.size()) - 1);
    int line = readingLine_;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            line = std::max(0, line - 1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            line = std::min(last, line + 1);
            break;
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            line = 0;
            break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            line = last;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    // At either end the key is accepted but nothing is announced. readingLine_ is set first
    // because the notification reads it back.
    if (line != readingLine_) {
        readingLine_ = line;
        notifyReadingLineMoved(this);
    }
}

}  // namespace toolkit
