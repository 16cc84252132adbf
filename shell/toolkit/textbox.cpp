// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/textbox.h"

namespace toolkit {

// Sets the box's look by style sheet and keeps two texts apart: showText changes the visible one,
// setFullValue only the tooltip and accessible description.
TextBox::TextBox(const QColor& background, QWidget* parent) : QLineEdit(parent) {
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px 1px;"
                                 " background: %1; }")
                      .arg(background.name()));
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::showText(const QString& text) {
    setText(text);
    // setText leaves the cursor at the end, which would scroll a long text.
    setCursorPosition(0);
}

void TextBox::setFullValue(const QString& value) {
    setToolTip(value);
    setAccessibleDescription(value);
}

}  // namespace toolkit
