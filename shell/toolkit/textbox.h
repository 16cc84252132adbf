// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace toolkit {

// A single-line box with a thin flat border, in its designed colour.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(const QColor& background, QWidget* parent);

    // A text longer than the box shows its start.
    void showText(const QString& text);
    // The whole value that the shown text may cut short, as tooltip and for a screen reader;
    // empty for none.
    void setFullValue(const QString& value);
};

}  // namespace toolkit
