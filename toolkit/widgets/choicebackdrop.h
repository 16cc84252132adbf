// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "toolkit/layout/design.h"
#include "toolkit/layout/scalable.h"

namespace toolkit {

class PictureGroup;
class ScreenWindow;

// What lies behind a group of pictures that the pupil can choose, such as a pair of dice: a frame
// and a fill in the colours of what it is chosen for, drawn beneath the pictures so that they stay
// as they are. A click or a tap on the pictures or around them presses it, and so do Space and
// Enter while its group has the keyboard focus; the group keeps its place in its grid, and a
// dotted line around the backdrop shows where the focus is.
class ChoiceBackdrop : public QWidget, public Scalable {
    Q_OBJECT
  public:
    // At `place` in twips, which holds the group's pictures with a margin around them.
    ChoiceBackdrop(ScreenWindow* window, PictureGroup* group, const TwipsRect& place);

    // No frame or no fill where a colour is missing.
    void setMarks(std::optional<Rgb> frame, std::optional<Rgb> fill);
    std::optional<Rgb> frame() const { return frame_; }
    std::optional<Rgb> fill() const { return fill_; }
    PictureGroup* group() const { return group_; }

    void setScale(double scale) override;

    // The width of the frame at the designed size, in pixels.
    static constexpr int kFramePixels = 4;

  signals:
    void pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<PictureGroup> group_;
    std::optional<Rgb> frame_;
    std::optional<Rgb> fill_;
    double scale_ = 1.0;
    bool down_ = false;
};

}  // namespace toolkit
