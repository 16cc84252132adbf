// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/screenwindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <algorithm>

#include "shell/toolkit/accessibleroles.h"
#include "shell/toolkit/colour.h"
#include "shell/toolkit/drawingsurface.h"
#include "shell/toolkit/fonts.h"
#include "shell/toolkit/scalable.h"
#include "shell/toolkit/units.h"

namespace toolkit {

// Keeps controls at their designed places and shrinks them together when a maximised window is too
// small. place records a control and applies the current scale to it; resize and state events work
// out the fitting scale, and applyScale replays the recorded places and fonts. The fit is measured
// against extent_, which starts as the designed client area.
ScreenWindow::ScreenWindow(const WindowDesign& design)
    : QWidget(nullptr), design_(design), extent_{0, 0, design.clientWidth, design.clientHeight} {
    installAccessibleRoles();
    setWindowTitle(QString::fromUtf8(design.caption));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(design.background, pal.color(QPalette::Window)));
    setPalette(pal);
    resize(pixelRect(extent_).size());
    if (design.ownSurface) {
        surface_ = new DrawingSurface(this, DrawingSurface::Border::None);
        surface_->setObjectName(QStringLiteral("surface"));
        surface_->setBackground(pal.color(QPalette::Window));
        surface_->setGeometry(rect());
    }
}

void ScreenWindow::place(QWidget* control, const TwipsRect& where, std::optional<FontSpec> font) {
    // Placed again, a control keeps only its last place.
    std::erase_if(placed_, [control](const Placed& p) { return p.control == control; });
    placed_.push_back({control, where, font});
    // The extent only grows: with a client width of 6000, a control ending at 6500 raises it to
    // 6500, so the fit also covers controls beyond the client area.
    extent_.width = std::max(extent_.width, where.right());
    extent_.height = std::max(extent_.height, where.bottom());
    control->setGeometry(pixelRect(where, scale_));
    if (font) {
        control->setFont(designFont(*font, scale_));
    }
    if (auto* scalable = dynamic_cast<Scalable*>(control)) {
        scalable->setScale(scale_);
    }
}

void ScreenWindow::showDesigned() {
    if (design_.maximised) {
        showMaximized();
    } else {
        show();
    }
    bringToFront();
}

void ScreenWindow::bringToFront() {
    if (isMinimized()) {
        // Only the minimised bit is cleared, so a window that was also maximised comes back
        // maximised.
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (surface_) {
        surface_->setGeometry(rect());
    }
    applyScale(fittingScale());
}

void ScreenWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // The fit depends on the window state as well as the size, so a state change is checked
        // too.
        applyScale(fittingScale());
    }
}

// Only a maximised window that cannot hold its design shrinks; a restored window keeps the
// designed sizes and lets the window's edge cut off what lies beyond it. Nothing ever grows.
double ScreenWindow::fittingScale() const {
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        return 1.0;
    }
    const QSize designed = pixelRect(extent_).size();
    const double sx = double(width()) / designed.width();
    const double sy = double(height()) / designed.height();
    // The smaller ratio serves both directions: a 1000 by 800 design in an 800 by 720 window gives
    // 0.8 and 0.9, so 0.8 is used.
    return std::min({1.0, sx, sy});
}

void ScreenWindow::applyScale(double scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    // Sizes are worked out from the designed values, not the current geometry, so rounding does
    // not build up over repeated changes.
    for (const Placed& p : placed_) {
        p.control->setGeometry(pixelRect(p.place, scale_));
        if (p.font) {
            p.control->setFont(designFont(*p.font, scale_));
        }
        if (auto* scalable = dynamic_cast<Scalable*>(p.control)) {
            scalable->setScale(scale_);
        }
    }
    // The surface is not among the placed controls, so it needs its own call.
    if (surface_) {
        surface_->setScale(scale_);
    }
}

}  // namespace toolkit
