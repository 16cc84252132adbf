// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/numberwalk.h"

#include <QKeyEvent>
#include <QWidget>

#include "toolkit/widgets/gridwalk.h"

namespace toolkit {

// Moves the keyboard focus among the controls registered with add, which puts this object on each
// as an event filter. eventFilter finds the step of the control that got the key and passes it to
// walk, which feeds digits to typed_ or asks listWalk for the next index; go then sets the focus.
// A true result keeps the key from the control.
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
        // A digit is used up even when it completes no number or no control has that number.
        return true;
    }
    typed_.forget();
    // No modifiers to pass on: eventFilter has let through none but the keypad's.
    const std::optional<GridKey> step = gridKeyOf(key, Qt::NoModifier);
    if (!step) {
        return false;
    }
    go(std::size_t(listWalk(int(from), int(steps_.size()), *step)));
    return true;
}

void NumberWalk::go(std::size_t to) {
    QWidget* target = steps_[to].control;
    if (!target->hasFocus()) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace toolkit
