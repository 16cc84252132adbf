// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/textbox.h"

#include <QFocusEvent>

namespace toolkit {

TextBox::TextBox(const QColor& background, QWidget* parent) : QLineEdit(parent) {
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px 1px;"
                                 " background: %1; }")
                      .arg(background.name()));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLineEdit::textChanged, this, &TextBox::updateSpokenDescription);
}

void TextBox::setSpokenSentence(const QString& before, const QString& after) {
    if (!hasSentence_) {
        name_ = accessibleName();
        hasSentence_ = true;
    }
    spokenFor_ = text();
    before_ = before;
    after_ = after;
    updateSpokenDescription();
}

void TextBox::setSpokenWhenEmpty(const QString& whenEmpty) {
    whenEmpty_ = whenEmpty;
    updateSpokenDescription();
}

void TextBox::updateSpokenDescription() {
    const bool sentence = hasSentence_ && spokenFor_ == text() && !text().isEmpty();
    const QString name = sentence && !before_.isEmpty() ? before_ : name_;
    const QString description = text().isEmpty() ? whenEmpty_ : sentence ? after_ : QString();
    if (hasSentence_ && name != accessibleName()) {
        setAccessibleName(name);
    }
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
    }
}

// Reached with Tab, a line edit selects its text before a screen reader learns of the focus: the
// reader then reads the selection first and skips the box itself. The caret stays where it was.
void TextBox::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselected);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void TextBox::showText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

}  // namespace toolkit
