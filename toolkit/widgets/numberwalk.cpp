// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/numberwalk.h"

#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

NumberWalk::NumberWalk(QWidget* window, int firstNumber, int lastNumber)
    : QObject(window), typed_(firstNumber, lastNumber) {}

void NumberWalk::add(QWidget* control, int number) {
    steps_.push_back({control, number});
    control->installEventFilter(this);
}

bool NumberWalk::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's digits and arrows count as the others; any other modifier is someone else's.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (steps_[i].control == watched) {
            return walk(i, key->key());
        }
    }
    return false;
}

bool NumberWalk::walk(std::size_t from, int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const std::optional<int> number = typed_.typeNow(key - Qt::Key_0);
        for (std::size_t i = 0; number && i < steps_.size(); ++i) {
            if (steps_[i].number == *number) {
                go(i);
            }
        }
        return true;
    }
    typed_.forget();
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            go(from > 0 ? from - 1 : from);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            go(from + 1 < steps_.size() ? from + 1 : from);
            return true;
        case Qt::Key_Home:
            go(0);
            return true;
        case Qt::Key_End:
            go(steps_.size() - 1);
            return true;
        default:
            return false;
    }
}

void NumberWalk::go(std::size_t to) {
    QWidget* target = steps_[to].control;
    if (!target->hasFocus()) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace toolkit
