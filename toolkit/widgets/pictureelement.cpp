// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/pictureelement.h"

#include <QPainter>

namespace toolkit {

PictureElement::PictureElement(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void PictureElement::setImage(const QImage& image, Drawing drawing) {
    image_ = image;
    drawing_ = drawing;
    cached_ = {};
    cachedFactor_ = 0;
    update();
}

QImage PictureElement::imageAt(double factor) const {
    if (factor == 1.0 || image_.isNull()) {
        return image_;
    }
    if (factor == cachedFactor_) {
        return cached_;
    }
    const QSize natural = image_.deviceIndependentSize().toSize();
    const QSize target = (QSizeF(natural) * factor).toSize();
    if (drawing_) {
        cached_ = drawing_(factor);
    } else if (factor > 1.0) {
        // Pixel art: every picture pixel becomes a block, never a blur.
        cached_ = image_.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        // Shrunk, dropping whole rows would lose the outline; smoothing keeps it.
        cached_ = image_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    cachedFactor_ = factor;
    return cached_;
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
    const double ratio = painter.deviceTransform().m11();
    QImage shown = imageAt(scale_ * ratio);
    // Drawn one image pixel to one device pixel.
    shown.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), shown);
}

}  // namespace toolkit
