// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/pictureelement.h"

#include <QPainter>

namespace toolkit {

PictureElement::PictureElement(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void PictureElement::setImage(const QImage& image) {
    image_ = image;
    update();
}

void PictureElement::setScale(double scale) {
    scale_ = scale;
    update();
}

void PictureElement::paintEvent(QPaintEvent*) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(this);
    // Unscaled, each picture pixel lands on whole device pixels; shrunk, it is smoothed.
    const QSizeF natural = image_.deviceIndependentSize();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale_ != 1.0);
    painter.drawImage(QRectF(QPointF(0, 0), natural * scale_), image_);
}

}  // namespace toolkit
