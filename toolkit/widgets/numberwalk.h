// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <vector>

#include "toolkit/widgets/typednumber.h"

class QWidget;

namespace toolkit {

// A screen's controls in the order of their numbers, beside the Tab order: on any of them the
// arrows go to the one before (Left, Up) or after (Right, Down) and stop at the ends, Home and End
// go to the first and the last, and digits typed go to the control of their number.
class NumberWalk : public QObject {
    Q_OBJECT
  public:
    // Controls added later come after those added before; `number` 0 is reached by the arrows
    // alone. Every control is a descendant of `window`, whose life the walk shares.
    NumberWalk(QWidget* window, int firstNumber, int lastNumber);
    void add(QWidget* control, int number);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Step {
        QWidget* control;
        int number;
    };
    bool walk(std::size_t from, int key);
    void go(std::size_t to);

    std::vector<Step> steps_;
    TypedNumber typed_;
};

}  // namespace toolkit
