// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/choicebackdrop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/layout/colour.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {

// Paints the marks behind a PictureGroup and turns mouse and keyboard input into the pressed
// signal. Mouse events come to the backdrop itself, but it takes no focus, so keys are caught on
// their way to the group by an event filter. The same filter asks for a repaint when the group
// gains or loses the focus, because paintEvent reads that state from the group. setMarks and
// setScale store their values and leave the drawing to paintEvent.
ChoiceBackdrop::ChoiceBackdrop(ScreenWindow* window, PictureGroup* group, const TwipsRect& place)
    : QWidget(window), group_(group) {
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    window->place(this, place, std::nullopt);
    // Beneath every picture: they let the mouse through to it.
    lower();
    show();
    group->installEventFilter(this);
}

void ChoiceBackdrop::setMarks(std::optional<Rgb> frame, std::optional<Rgb> fill) {
    frame_ = frame;
    fill_ = fill;
    update();
}

void ChoiceBackdrop::setScale(double scale) {
    scale_ = scale;
    update();
}

void ChoiceBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    if (fill_) {
        painter.fillRect(r, toQColor(*fill_, Qt::white));
    }
    if (frame_) {
        const QColor colour = toQColor(*frame_, Qt::black);
        // Device pixels per logical pixel, so 1.0 / ratio below is one device pixel in the
        // painter's units.
        const double ratio = painter.deviceTransform().m11();
        // At scale 1.25 and ratio 1.5 this is 4 * 1.25 * 1.5 = 7.5, rounded to 8 rings. A tiny
        // scale still leaves one.
        const int rings = std::max(1, int(std::lround(kFramePixels * scale_ * ratio)));
        // Ring by ring on whole device pixels, so that no side of the frame is thinner.
        for (int ring = 0; ring < rings; ++ring) {
            drawFrameRing(painter, r, ring, colour, colour, 1.0 / ratio);
        }
    }
    // group_ is a QPointer and turns null if the group is destroyed first.
    if (group_ && group_->hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
        // -1.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void ChoiceBackdrop::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        down_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// As a button: pressed when the press and the release both fall on it.
void ChoiceBackdrop::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && down_) {
        // Qt sends the release to the widget that accepted the press, even outside it, so down_ is
        // cleared there too and no stale press remains.
        down_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint())) {
            emit pressed();
        }
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

bool ChoiceBackdrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == group_) {
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                const bool presses = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                                     key->key() == Qt::Key_Enter;
                // Enter on the number pad carries KeypadModifier, which is ignored here;
                // Ctrl+Enter or Shift+Space goes on to the group.
                if (presses && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                    // Holding the key down presses once. The repeats are still swallowed, so the
                    // group does not see them.
                    if (!key->isAutoRepeat()) {
                        emit pressed();
                    }
                    return true;
                }
                break;
            }
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                update();
                // Not consumed: the group has to handle its own focus event as well.
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace toolkit
