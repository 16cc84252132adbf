// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "shell/toolkit/design.h"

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

// Tab order along `names`; the first that can take the focus gets it.
void applyFocusOrder(QWidget* window, std::span<const char* const> names);

template <class T>
T* control(const QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromUtf8(name));
}

}  // namespace toolkit

namespace toolkit {

// What a button does when clicked, by its designed name.
struct ClickHandler {
    const char* name;
    void (*click)();
};

void connectClicks(QWidget* window, std::span<const ClickHandler> handlers);

// One button's click, for a handler that needs its own screen's instance.
void onClick(QWidget* window, const char* name, std::function<void()> click);

}  // namespace toolkit
