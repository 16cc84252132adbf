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

// What the program says before it has a window, over no window, returning once dismissed: the
// command line's answers on Windows, where no terminal shows them. `text` is rich text, so that a
// table keeps its columns in any face; `problem` shows it as a warning.
void showNoticeAndWait(const Message& message, bool problem);

}  // namespace toolkit
