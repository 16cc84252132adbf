// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QLabel>

#include "shell/toolkit/scalable.h"

namespace toolkit {

// An image at its natural size, letting earlier elements show through where it is transparent.
// Later elements lie over earlier ones, as siblings do.
class PictureElement : public QLabel, public Scalable {
    Q_OBJECT
  public:
    explicit PictureElement(QWidget* parent);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

    void setScale(double scale) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    double scale_ = 1.0;
};

}  // namespace toolkit
