// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/choicebackdrop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/layout/colour.h"
#include "toolkit/layout/units.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

// Whole device pixels for a width of `pixels` at the designed size.
int devicePixels(int pixels, double scale, double ratio) {
    return std::max(1, int(std::lround(pixels * scale * ratio)));
}

// A band `pixels` wide inside `r`, ring by ring on whole device pixels, so that no side is
// thinner; returns how many rings it took.
int drawRings(QPainter& painter, const QRect& r, int pixels, double scale, const QColor& colour) {
    const double ratio = painter.deviceTransform().m11();
    const int rings = devicePixels(pixels, scale, ratio);
    for (int ring = 0; ring < rings; ++ring) {
        drawFrameRing(painter, r, ring, colour, colour, 1.0 / ratio);
    }
    return rings;
}

// The ring round a lit backdrop: beneath everything, so that it covers no picture, and kept off
// every other backdrop, where two pairs stand closer than its width.
class LitRing : public QWidget, public Scalable {
  public:
    LitRing(ScreenWindow* window, const ChoiceBackdrop* backdrop, const TwipsRect& place)
        : QWidget(window), backdrop_(backdrop) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        window->place(this, place, std::nullopt);
        lower();
    }
    void setScale(double scale) override {
        scale_ = scale;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRegion room(rect());
        for (const ChoiceBackdrop* other :
             parentWidget()->findChildren<ChoiceBackdrop*>(Qt::FindDirectChildrenOnly)) {
            if (other != backdrop_) {
                room -= QRect(mapFromParent(other->pos()), other->size());
            }
        }
        painter.setClipRegion(room);
        drawRings(painter, rect(), ChoiceBackdrop::kLitPixels, scale_,
                  toQColor(ChoiceBackdrop::kLitColour, Qt::blue));
    }

  private:
    const ChoiceBackdrop* backdrop_;
    double scale_ = 1.0;
};

}  // namespace

ChoiceBackdrop::ChoiceBackdrop(ScreenWindow* window, PictureGroup* group, const TwipsRect& place)
    : QWidget(window), place_(place), group_(group) {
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

void ChoiceBackdrop::setLit(bool lit) {
    if (lit == lit_) {
        return;
    }
    lit_ = lit;
    if (lit && !ring_) {
        const int reach = int(twipsFromPixels(kLitReachPixels));
        // Its window is its parent, which it lives in.
        ring_ = new LitRing(static_cast<ScreenWindow*>(parentWidget()), this,
                            {place_.left - reach, place_.top - reach, place_.width + 2 * reach,
                             place_.height + 2 * reach});
    }
    if (ring_) {
        ring_->setVisible(lit);
    }
}

bool ChoiceBackdrop::showsFocus() const {
    return group_ && group_->hasFocus() && !byMouse_;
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
        drawRings(painter, r, kFramePixels, scale_, toQColor(*frame_, Qt::black));
    }
    if (showsFocus()) {
        // White beneath black dashes: seen on the frame, on the fill and on the screen's white.
        const int rings = drawRings(painter, r, kFocusPixels, scale_, Qt::white);
        const double width = rings / painter.deviceTransform().m11();
        QPen dashes(Qt::black, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dashes.setDashPattern({2, 2});
        painter.setPen(dashes);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(r).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
}

void ChoiceBackdrop::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        down_ = true;
        event->accept();
        // The keys go on from the pair pressed, wherever the focus was.
        if (group_ && group_->grid()) {
            group_->grid()->focusGroup(group_, Qt::MouseFocusReason);
        } else if (group_) {
            group_->setFocus(Qt::MouseFocusReason);
        }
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
                if (byMouse_) {
                    byMouse_ = false;
                    update();
                }
                const bool presses = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                                     key->key() == Qt::Key_Enter;
                if (presses && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                    if (!key->isAutoRepeat()) {
                        emit pressed();
                    }
                    return true;
                }
                break;
            }
            case QEvent::FocusIn: {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                    byMouse_ = reason == Qt::MouseFocusReason;
                }
                update();
                break;
            }
            case QEvent::FocusOut:
                update();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace toolkit
