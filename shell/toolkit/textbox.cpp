// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/textbox.h"

#include <QPainter>

#include "shell/toolkit/frame.h"

namespace toolkit {

TextBox::TextBox(const QColor& background, QWidget* parent) : QLineEdit(parent) {
    // The border's place is kept by the style sheet; the line itself is drawn on device pixels.
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid transparent; padding: 0px 1px;"
                                 " background: %1; }")
                      .arg(background.name()));
    setFocusPolicy(Qt::StrongFocus);
    keepTextDark();
}

void TextBox::setFullValue(const QString& full) {
    setToolTip(full);
    setAccessibleDescription(full);
}

void TextBox::setScale(double scale) {
    scale_ = scale;
    update();
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawFrameRing(painter, rect(), 0, Qt::black, Qt::black, scale_);
}

// The disabled text colour is the normal one, whatever palette the box inherits.
void TextBox::keepTextDark() {
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    setPalette(pal);
}

}  // namespace toolkit
