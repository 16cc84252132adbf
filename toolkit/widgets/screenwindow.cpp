// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/screenwindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "toolkit/layout/colour.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/room.h"
#include "toolkit/layout/scalable.h"
#include "toolkit/layout/units.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/platform/lightpalette.h"
#include "toolkit/widgets/drawingsurface.h"

namespace toolkit {
namespace {

void scaleControl(QWidget* control, const std::optional<FontSpec>& font, double scale) {
    auto* scalable = dynamic_cast<Scalable*>(control);
    if (font && !(scalable && scalable->takeDesignedFont(designFont(*font, scale)))) {
        control->setFont(designFont(*font, scale));
    }
    if (scalable) {
        scalable->setScale(scale);
    }
}

}  // namespace

// Keeps the designed place of each control in twips and works out its pixels again when the scale
// changes. Resizes, changes of window state and the zoom all lead to applyScale() with the result
// of fittingScale(); it updates the controls in placed_, then stretch() hands out the room left
// over. extent_ starts as the client area and grows in place(), so a control lying outside
// enlarges the design that has to fit.
ScreenWindow::ScreenWindow(const WindowDesign& design)
    : QWidget(nullptr), design_(design), extent_{0, 0, design.clientWidth, design.clientHeight} {
    setWindowTitle(QString::fromUtf8(design.caption));
    setAutoFillBackground(true);
    QPalette pal = lightPalette();
    pal.setColor(QPalette::Window, toQColor(design.background, pal.color(QPalette::Window)));
    setPalette(pal);
    resize(pixelRect(extent_).size());
    if (design.ownSurface) {
        surface_ = new DrawingSurface(this, DrawingSurface::Border::None);
        surface_->setObjectName(QStringLiteral("surface"));
        surface_->setBackground(pal.color(QPalette::Window));
        surface_->setGeometry(rect());
    }
    addShortcuts();
}

void ScreenWindow::setZoom(Zoom* zoom) {
    if (zoom_) {
        // Otherwise the old zoom would go on driving this window, and its destruction would clear
        // the pointer to the new one.
        disconnect(zoom_, nullptr, this, nullptr);
    }
    zoom_ = zoom;
    if (zoom_) {
        connect(zoom_, &Zoom::changed, this, &ScreenWindow::followZoom);
        // The window does not own the zoom; once it is gone, fittingScale() falls back to the
        // design.
        connect(zoom_, &QObject::destroyed, this, [this] { zoom_ = nullptr; });
    }
    if (isVisible()) {
        followZoom();
    }
}

void ScreenWindow::addShortcuts() {
    using Change = void (*)(Zoom&);
    // Makes one shortcut for each key. zoom_ is looked up when the key is pressed, so a zoom set
    // later works too, and the percentage is read after the change.
    const auto onKeys = [this](std::initializer_list<QKeyCombination> keys, Change change,
                               bool step = true) {
        for (QKeyCombination key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), this);
            connect(shortcut, &QShortcut::activated, this, [this, change, step] {
                if (zoom_) {
                    change(*zoom_);
                    if (step) {
                        emit zoomStepped(zoom_->percent());
                    }
                }
            });
        }
    };
    // Plus is unshifted on Italian keyboards, shifted over "=" on others, and on the keypad.
    onKeys({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::SHIFT | Qt::Key_Plus,
            Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus},
           [](Zoom& zoom) { zoom.zoomIn(); });
    onKeys({Qt::CTRL | Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus},
           [](Zoom& zoom) { zoom.zoomOut(); });
    onKeys({Qt::CTRL | Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0},
           [](Zoom& zoom) { zoom.backToDesign(); });
    onKeys(
        {QKeyCombination(Qt::Key_F11)}, [](Zoom& zoom) { zoom.toggleFullScreen(); }, false);
}

// The window takes the state and size the zoom asks for; its resize then lays the controls out.
void ScreenWindow::followZoom() {
    if (design_.maximised && zoom_) {
        if (zoom_->fullScreen() && !(windowState() & Qt::WindowFullScreen)) {
            showFullScreen();
        } else if (!zoom_->fullScreen() && (windowState() & Qt::WindowFullScreen)) {
            showMaximized();
        }
    }
    if (!design_.maximised && !isFilling()) {
        if (owner()) {
            placeOverOwner();
        } else {
            const double scale = zoom_ ? zoom_->restoredScale() : 1.0;
            const QSize client =
                pixelRect({0, 0, design_.clientWidth, design_.clientHeight}).size();
            resize((QSizeF(client) * scale).toSize());
        }
    }
    applyScale(fittingScale());
}

void ScreenWindow::place(QWidget* control, const TwipsRect& where, std::optional<FontSpec> font) {
    // Placed again, a control keeps only its last place.
    std::erase_if(placed_, [control](const Placed& p) { return p.control == control; });
    placed_.push_back({control, where, font});
    extent_.width = std::max(extent_.width, where.right());
    extent_.height = std::max(extent_.height, where.bottom());
    control->setGeometry(pixelRect(where, scale_));
    scaleControl(control, font, scale_);
}

void ScreenWindow::setStretching(ControlName control) {
    // If no child has that name this is null, and stretch() then does nothing.
    stretching_ = findChild<QWidget*>(QString::fromUtf8(control.text()));
    stretch();
}

void ScreenWindow::setOwner(ScreenWindow* owner) {
    // A tool window of its owner: on X11 the only kind besides dialogs that Qt marks transient for
    // its parent, which is what window managers keep above it; unlike a dialog it can be maximised.
    setParent(owner, (windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    connect(owner, &ScreenWindow::closed, this, &QWidget::close);
}

void ScreenWindow::showDesigned() {
    if (design_.maximised && zoom_ && zoom_->fullScreen()) {
        showFullScreen();
    } else if (design_.maximised) {
        showMaximized();
    } else {
        followZoom();
        show();
    }
    bringToFront();
}

void ScreenWindow::setKeptInSight(std::function<InSight()> kept) {
    keptInSight_ = std::move(kept);
}

void ScreenWindow::makeRoom() {
    for (auto* owned : findChildren<ScreenWindow*>(Qt::FindDirectChildrenOnly)) {
        if (owned->isVisible() && !owned->isFilling()) {
            owned->followZoom();
        }
    }
}

ScreenWindow* ScreenWindow::owner() const {
    return isWindow() ? qobject_cast<ScreenWindow*>(parentWidget()) : nullptr;
}

// As large as the zoom asks, if the screen's free area holds it beside what the owner keeps in
// sight; smaller otherwise, down to what fits the free area at all.
void ScreenWindow::placeOverOwner() {
    const ScreenWindow* below = owner();
    const auto globalRect = [](const QWidget* w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    RoomRequest request;
    request.area = below->screen()->availableGeometry();
    request.designed = pixelRect({0, 0, design_.clientWidth, design_.clientHeight}).size();
    request.wanted = zoom_ ? zoom_->restoredScale() : 1.0;
    // The frame is known once the window is shown; before, the owner's or, larger than both
    // that and a window manager's usual title bar and borders, a guess.
    const auto margins = [](const QWidget* w) {
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    };
    const QMargins own = margins(this);
    const QMargins theirs = margins(below);
    request.frame = own.top() > 0
                        ? own
                        : QMargins(std::max(8, theirs.left()), std::max(32, theirs.top()),
                                   std::max(8, theirs.right()), std::max(8, theirs.bottom()));
    if (below->keptInSight_) {
        const InSight kept = below->keptInSight_();
        for (const auto& [from, to] :
             {std::pair{&kept.always, &request.always}, std::pair{&kept.ifRoom, &request.ifRoom}}) {
            for (const QWidget* w : *from) {
                if (w && w->isVisible()) {
                    to->push_back(globalRect(w));
                }
            }
        }
    }
    if (request.always.empty() && request.ifRoom.empty()) {
        request.ifRoom.push_back(QRect(below->mapToGlobal(QPoint(0, 0)),
                                       pixelRect(below->extent_, below->scale_).size()));
        request.shrinkBeside = false;
    }
    const Room room = roomFor(request);
    roomScale_ = room.scale;
    setGeometry(room.client);
}

void ScreenWindow::bringToFront() {
    if (isMinimized()) {
        // Clears this one flag, so a maximised window comes back maximised.
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Windows that took this one as their owner close on this signal.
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
        // Filling the screen or not changes how the scale is chosen, even where the size stays the
        // same.
        applyScale(fittingScale());
    }
}

bool ScreenWindow::isFilling() const {
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QSize ScreenWindow::designedSize() const {
    return pixelRect(extent_).size();
}

// In a web page Qt 6.4 puts a maximised window under its own title bar at the page's whole
// height, its bottom past the page: there a filling window is as large as the page shows it.
QSize ScreenWindow::shownSize() const {
#ifdef __EMSCRIPTEN__
    if (isFilling()) {
        return (geometry() & screen()->geometry()).size();
    }
#endif
    return size();
}

// Without a zoom the design stays as it is, shrunk only where a maximised window cannot hold it;
// a restored window lets its edge cut off what lies beyond it.
double ScreenWindow::fittingScale() const {
    if (roomScale_ > 0 && !isFilling()) {
        return roomScale_;
    }
    if (zoom_) {
        return zoom_->scaleFor(designedSize(), shownSize(), isFilling());
    }
    return Zoom::scaleAt(Zoom::kSteps.front(), false, designedSize(), shownSize(), isFilling());
}

void ScreenWindow::applyScale(double scale) {
    // A maximised chart is no screen: the next one opens at the screens' scale, not at its own.
    if (zoom_ && zoom_->fitsWindow() && isFilling() && design_.maximised) {
        zoom_->noteFittedScale(scale);
    }
    if (scale == scale_) {
        stretch();
        return;
    }
    scale_ = scale;
    for (const Placed& p : placed_) {
        p.control->setGeometry(pixelRect(p.place, scale_));
        scaleControl(p.control, p.font, scale_);
    }
    if (surface_) {
        surface_->setScale(scale_);
    }
    stretch();
}

void ScreenWindow::stretch() {
    const auto s = std::find_if(placed_.begin(), placed_.end(),
                                [this](const Placed& p) { return p.control == stretching_; });
    if (s == placed_.end()) {
        return;
    }
    const QSize designed = pixelRect(extent_, scale_).size();
    const QSize shown = shownSize();
    const int wider = std::max(0, shown.width() - designed.width());
    const int taller = std::max(0, shown.height() - designed.height());
    const TwipsRect grown = s->place;
    const int middle = grown.left + grown.width / 2;
    for (const Placed& p : placed_) {
        QRect r = pixelRect(p.place, scale_);
        if (p.control == stretching_) {
            r.adjust(0, 0, wider, taller);
        } else if (p.place.top >= grown.bottom()) {
            r.translate(p.place.left + p.place.width / 2 > middle ? wider : 0, taller);
        } else {
            continue;
        }
        p.control->setGeometry(r);
    }
}

}  // namespace toolkit
