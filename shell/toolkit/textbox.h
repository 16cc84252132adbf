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

    // What a screen reader says around the box's present text: `before` names it and `after`
    // follows it, until the text changes. While the box is empty the reader hears its own name
    // and `whenEmpty`.
    void setSpokenSentence(const QString& before, const QString& after);
    void setSpokenWhenEmpty(const QString& whenEmpty);

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    void updateSpokenDescription();

    bool hasSentence_ = false;
    QString name_;       // its name when no sentence stands around its text
    QString spokenFor_;  // the text the sentence was made for
    QString before_;
    QString after_;
    QString whenEmpty_;
};

}  // namespace toolkit
