// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>
#include <array>

namespace toolkit {

// How big the screens of a session are drawn, shared by all of them so that every open screen
// follows a change at once and a screen opened later opens the same way. The entry point makes
// one and hands it to the windows; without one a screen keeps its design, shrunk only where a
// maximised window cannot hold it.
class Zoom : public QObject {
    Q_OBJECT
  public:
    static constexpr std::array kSteps{100, 125, 150, 175, 200, 250, 300};

    explicit Zoom(QObject* parent = nullptr);

    int percent() const { return percent_; }
    // "adatta": every maximised screen grows or shrinks its design to the largest size that fits.
    bool fitsWindow() const { return fitsWindow_; }
    bool fullScreen() const { return fullScreen_; }

    void zoomIn();
    void zoomOut();
    void backToDesign();
    void setFitsWindow(bool fits);
    void toggleFullScreen();

    // The factor a screen is drawn at, its design `designed` pixels large, in a window `window`
    // pixels large; `filling` is true for a maximised or full-screen window. Nothing is cut off
    // a filling window: a zoom step too large for it gives way to the largest size that fits.
    double scaleFor(QSize designed, QSize window, bool filling) const {
        return filling ? scaleAt(percent_, fitsWindow_, designed, window, true) : restoredScale();
    }
    static double scaleAt(int percent, bool fitsWindow, QSize designed, QSize window, bool filling);
    // A restored window has no space to fit into: it is drawn at the zoom step, or in "adatta" at
    // the scale the last fitted screen took, so that the note window opens as large as the menu
    // beneath it.
    double restoredScale() const { return fitsWindow_ ? fitted_ : percent_ / 100.0; }
    void noteFittedScale(double scale) { fitted_ = scale; }

  signals:
    void changed();

  private:
    void setPercent(int percent);
    double currentPercent() const;

    int percent_ = 100;
    bool fitsWindow_ = false;
    bool fullScreen_ = false;
    double fitted_ = 1.0;
};

}  // namespace toolkit
