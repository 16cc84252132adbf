// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

#include "toolkit/layout/scalable.h"

namespace toolkit {

// A push button filled with exactly its designed colour and its caption wrapped between words,
// centred line by line. Never a default button: Enter and Space press it only when it has the
// focus.
class ColouredButton : public QPushButton, public Scalable {
    Q_OBJECT
  public:
    enum class Edge { Raised, Flat };

    ColouredButton(const QString& caption, const QColor& fill, Edge edge, QWidget* parent);

    QColor fill() const { return fill_; }

    void setScale(double scale) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    QColor fill_;
    Edge edge_;
    double scale_ = 1.0;
};

}  // namespace toolkit
