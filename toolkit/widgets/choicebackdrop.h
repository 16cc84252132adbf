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
// as they are. A click or a tap on the pictures or around them presses it and gives its group the
// focus, and Space and Enter press it while its group has the focus; the group keeps its place in
// its grid. Once a key is used, a dashed black and white line round the backdrop shows where the
// focus is, on any frame or fill. A backdrop can also be lit, as the pair of the last throw is: a
// ring drawn around it, outside its frame, in the room between it and its neighbours.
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
    void setLit(bool lit);
    bool isLit() const { return lit_; }
    // The focus mark is drawn: the group has the focus, and was not given it by the mouse alone.
    bool showsFocus() const;

    void setScale(double scale) override;

    // The width of the frame at the designed size, in pixels.
    static constexpr int kFramePixels = 4;
    // The focus mark's width, and the lit ring's and how far beyond the backdrop it reaches, at
    // the designed size in pixels: the ring keeps a pixel clear of the backdrop.
    static constexpr int kFocusPixels = 2;
    static constexpr int kLitPixels = 3;
    static constexpr int kLitReachPixels = kLitPixels + 1;
    static constexpr Rgb kLitColour{0, 60, 200};

  signals:
    void pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TwipsRect place_;
    QPointer<QWidget> ring_;
    QPointer<PictureGroup> group_;
    std::optional<Rgb> frame_;
    std::optional<Rgb> fill_;
    double scale_ = 1.0;
    bool down_ = false;
    bool lit_ = false;
    bool byMouse_ = false;  // the focus came with a click, and no key has been pressed since
};

}  // namespace toolkit
