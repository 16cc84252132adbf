// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/label.h"

#include <QPainter>

#include "toolkit/widgets/caption.h"

namespace toolkit {

// Shows a plain text caption on a filled background: Qt fills the box from the palette's Window
// colour set here, and the paint handler then draws just the text over it.
Label::Label(const QString& caption, const QColor& background, Qt::Alignment horizontal,
             QWidget* parent)
    : QLabel(parent), horizontal_(horizontal) {
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setFocusPolicy(Qt::NoFocus);
}

// QLabel's own painting is not called, so its alignment and word wrap settings have no effect
// here.
void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    drawCaption(painter, rect(), horizontal_ | Qt::AlignTop | Qt::TextWordWrap, text(), font());
}

}  // namespace toolkit
