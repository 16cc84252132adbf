// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

struct Message {
    QString objectName;
    QString title;
    QString text;
};

// A warning with one "OK" button over `window`, modal to it and gone once dismissed; the call
// returns at once and `dismissed` runs when the user closes it.
void showWarning(QWidget* window, const Message& message, std::function<void()> dismissed);
// The same, to tell what was done rather than what went wrong.
void showNotice(QWidget* window, const Message& message, std::function<void()> dismissed);

}  // namespace toolkit
