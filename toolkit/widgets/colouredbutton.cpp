// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/colouredbutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/widgets/caption.h"
#include "toolkit/widgets/frame.h"

namespace toolkit {
namespace {

// Paints a push button by hand instead of through the style, and lets Enter press it. paintEvent
// lays down fill, edge, caption and focus line in that order, taking the pressed and checked state
// from QPushButton, which still handles the mouse and Space. The two key handlers keep Enter from
// the base class: the press starts animateClick and the release is swallowed.
bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QKeyEvent asSpace(const QKeyEvent& event) {
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "),
                     event.isAutoRepeat(), event.count());
}

// The classic two-line bevel: light above and left, dark below and right; swapped while pressed.
void drawBevel(QPainter& painter, const QRect& r, bool sunken, double scale) {
    const QColor outerLight = sunken ? Qt::black : QColor(255, 255, 255);
    const QColor outerDark = sunken ? QColor(255, 255, 255) : Qt::black;
    const QColor innerLight = sunken ? QColor(128, 128, 128) : QColor(227, 227, 227);
    const QColor innerDark = sunken ? QColor(227, 227, 227) : QColor(128, 128, 128);
    drawFrameRing(painter, r, 0, outerLight, outerDark, scale);
    drawFrameRing(painter, r, 1, innerLight, innerDark, scale);
}

}  // namespace

ColouredButton::ColouredButton(const QString& caption, const QColor& fill, Edge edge,
                               QWidget* parent)
    : QPushButton(parent), fill_(fill), edge_(edge) {
    // Captions carry no access keys, so an '&' is shown as it stands.
    setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
    // Takes the caption before the '&' is doubled, so that a screen reader gets it as written. A
    // later setText does not change this name.
    setAccessibleName(caption);
    // A push button in a QDialog is auto-default unless told otherwise, and could then be clicked
    // by an Enter pressed elsewhere in the dialog.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ColouredButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, fill_);
    // A checkable button stays pressed in while it is checked.
    const bool sunken = isDown() || isChecked();
    if (edge_ == Edge::Raised) {
        drawBevel(painter, r, sunken, scale_);
    } else {
        drawFrameRing(painter, r, 0, Qt::black, Qt::black, scale_);
    }
    // Keeps the caption clear of the edge: 3 pixels at scale 1, and 4.5 rounded to 5 at scale 1.5.
    const int inset = int(std::lround(3 * scale_));
    QRect textArea = r.adjusted(inset, inset, -inset, -inset);
    if (sunken) {
        textArea.translate(1, 1);
    }
    QString caption = text();
    // Undoes the doubling from the constructor. The caption is drawn without Qt::TextShowMnemonic,
    // so a doubled '&' would appear twice.
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    // The group is chosen by isEnabled alone, so the caption keeps its colour when the window is
    // inactive.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawCaption(painter, textArea, Qt::AlignCenter | Qt::TextWordWrap, caption, font());
    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        // Three pixels in on all sides; the fourth at right and bottom makes up for the outline's
        // own pixel.
        painter.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void ColouredButton::setScale(double scale) {
    scale_ = scale;
    update();
}

// Enter does what Space does: the button goes down with the key and clicks as the key comes up.
// A timed click would hang on a timer, and in the page a timer fires only when the browser has
// its loop back, which a key handled in one go never gives it.
void ColouredButton::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event)) {
        QKeyEvent space = asSpace(*event);
        QPushButton::keyPressEvent(&space);
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ColouredButton::keyReleaseEvent(QKeyEvent* event) {
    if (isEnterKey(event)) {
        QKeyEvent space = asSpace(*event);
        QPushButton::keyReleaseEvent(&space);
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

}  // namespace toolkit
