// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QLabel>

#include "toolkit/layout/scalable.h"

namespace toolkit {

// An image at its natural size, letting earlier elements show through where it is transparent.
// Later elements lie over earlier ones, as siblings do.
class PictureElement : public QLabel, public Scalable {
    Q_OBJECT
  public:
    explicit PictureElement(QWidget* parent);

    // Draws the picture afresh for a device factor (the screen's scale times the device's pixel
    // ratio), so that a picture made of lines and curves is as sharp at any size.
    using Drawing = QImage (*)(double factor);

    void setImage(const QImage& image, Drawing drawing = nullptr);
    const QImage& image() const { return image_; }
    // What is painted at `factor`: the image itself at 1, its pixels as whole blocks above it.
    QImage imageAt(double factor) const;

    void setScale(double scale) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    Drawing drawing_ = nullptr;
    double scale_ = 1.0;
    mutable QImage cached_;
    mutable double cachedFactor_ = 0;
};

}  // namespace toolkit
