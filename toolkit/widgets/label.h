// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace toolkit {

// Opaque, borderless, its caption wrapped between words from the top of the box and cut off below.
// Drawn by hand so that runs of blanks stay as they are and count when a line is centred.
class Label : public QLabel {
    Q_OBJECT
  public:
    Label(const QString& caption, const QColor& background, Qt::Alignment horizontal,
          QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Qt::Alignment horizontal_;
};

}  // namespace toolkit
