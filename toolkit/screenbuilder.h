// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "toolkit/layout/design.h"

namespace toolkit {

class PictureElement;
class ScreenWindow;

// Lays a window out from its design: every control at its place with its caption, colour and
// font, named after the design so that code and tests find it by name, and the focus on the first
// control of the focus order that can take it.
ScreenWindow* buildScreen(const ScreenDesign& design);

// A picture element added after the table's controls, so it lies over everything built before it.
PictureElement* addPicture(ScreenWindow* window, const char* name, const QImage& image,
                           int leftTwips, int topTwips, const QString& accessibleName);

// Tab order along `names`; the first that can take the focus gets it. A missing control is
// reported and left out.
void applyFocusOrder(QWidget* window, std::span<const ControlName> names);

// Says loudly that `window` has no control `name` of the kind asked for: a debug build stops there,
// a release build writes it to the log.
void reportMissingControl(const QWidget* window, ControlName name, const char* kind);

// The control `name` of `window`, or nullptr after reportMissingControl: a name that passed the
// compile-time check can still be missing at run time, or be of another kind.
template <class T>
T* control(const QWidget* window, ControlName name) {
    T* found = window->findChild<T*>(QString::fromUtf8(name.text()));
    if (!found) {
        reportMissingControl(window, name, T::staticMetaObject.className());
    }
    return found;
}

// Runs `handler` whenever the button `button` of `window` is clicked, for as long as the window
// lives.
void onClick(ScreenWindow* window, ControlName button, std::function<void()> handler);

// What a button of the screen S does when clicked: one of S's own member functions.
template <class S>
struct Click {
    ControlName button;
    void (S::*handler)();
};

// Binds every click of the table to `screen`, which outlives the window.
template <class S>
void connectClicks(ScreenWindow* window, std::span<const Click<S>> clicks, S& screen) {
    for (const Click<S>& c : clicks) {
        onClick(window, c.button, [&screen, handler = c.handler] { (screen.*handler)(); });
    }
}

}  // namespace toolkit
