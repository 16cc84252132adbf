// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "toolkit/layout/design.h"

namespace toolkit {

class DrawingSurface;
class Zoom;

// A screen's top-level window. It keeps the designed place of every control so that it can lay
// them out again, scaled uniformly: shrunk when a maximised window is smaller than its design,
// and as the session's zoom says. Ctrl + "+", Ctrl + "-" and Ctrl + "0" change that zoom, F11
// full screen, for every screen at once.
class ScreenWindow : public QWidget {
    Q_OBJECT
  public:
    // Follows the zoom the application holds, if any.
    explicit ScreenWindow(const WindowDesign& design);

    // Follows `zoom` instead; nullptr keeps the design.
    void setZoom(Zoom* zoom);
    Zoom* zoom() const { return zoom_; }

    // Puts `control` at its designed place in twips, with its designed font if it has one.
    void place(QWidget* control, const TwipsRect& place, std::optional<FontSpec> font);

    // `control`, placed already, takes whatever room the window has beyond its scaled design, as a
    // chart does in a maximised window; the controls below it keep their distance to its nearer
    // bottom corner.
    void setStretching(ControlName control);
    // This window belongs to `owner`: the window system keeps it above `owner`, and it closes when
    // `owner` closes. Call before it is shown.
    void setOwner(ScreenWindow* owner);

    // What a window owned by this one leaves uncovered when it opens or its zoom changes: `always`
    // whatever it costs it, `ifRoom` as long as it is still drawn at three quarters of its design
    // or more. Only the controls shown count. When nothing is to be kept, or without it, the
    // window goes beside this one's controls if it is as large there as the screen allows it,
    // and over the screen's middle otherwise.
    struct InSight {
        std::vector<QWidget*> always;
        std::vector<QWidget*> ifRoom;
    };
    void setKeptInSight(std::function<InSight()> kept);
    // What is kept in sight has changed: the owned windows shown move and shrink to leave it so.
    void makeRoom();

    // Maximised or normal as designed, in front of every other window and active. A window with
    // an owner is never larger than the screen's free area, its contents scaled down to fit.
    void showDesigned();
    void bringToFront();

    const WindowDesign& design() const { return design_; }
    double scale() const { return scale_; }
    DrawingSurface* surface() const { return surface_; }

  signals:
    // Ctrl + "+", Ctrl + "-" or Ctrl + "0" was pressed here: the session's zoom step, in per cent.
    void zoomStepped(int percent);
    // Whether by a back button or by the window system's close control.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Placed {
        QWidget* control;
        TwipsRect place;
        std::optional<FontSpec> font;
    };
    void applyScale(double scale);
    void stretch();
    ScreenWindow* owner() const;
    void placeOverOwner();
    double fittingScale() const;
    bool isFilling() const;
    QSize designedSize() const;
    QSize shownSize() const;
    void followZoom();
    void addShortcuts();

    WindowDesign design_;
    TwipsRect extent_;  // the client area with every control in it
    std::vector<Placed> placed_;
    DrawingSurface* surface_ = nullptr;
    QWidget* stretching_ = nullptr;
    double scale_ = 1.0;
    // The scale the room left beside the owner's controls allows; 0 before it was worked out.
    double roomScale_ = 0.0;
    Zoom* zoom_ = nullptr;
    std::function<InSight()> keptInSight_;
};

}  // namespace toolkit
