// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/screenbuilder.h"

#include <QAbstractButton>
#include <algorithm>

#include "toolkit/accessibility/accessibleroles.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/layout/colour.h"
#include "toolkit/layout/units.h"
#include "toolkit/widgets/colouredbutton.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/numberwalk.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/textbox.h"

namespace toolkit {
namespace {

// Turns a design table into a window of working controls. buildScreen makes each control as a
// child of the window, names it and places it; only then does it set the focus order and the walk
// by number, since both find their controls by those names. The window's description is put
// together from the table's captions instead. Lookups go through control(), which reports a
// missing name and gives nullptr, so that the callers here pass over it and carry on.
QWidget* makeControl(const ControlDesign& c, ScreenWindow* window) {
    const QString caption = QString::fromUtf8(c.caption);
    const QPalette& pal = window->palette();
    switch (c.kind) {
        case Kind::Label:
            // The window's own Window role holds its designed background; the desktop's window
            // colour, as text boxes and drawing boxes have it, is Base.
            return new Label(caption, toQColor(c.background, pal.color(QPalette::Base)),
                             c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft, window);
        case Kind::Button:
        case Kind::SystemButton:
            return new ColouredButton(caption, toQColor(c.background, pal.color(QPalette::Button)),
                                      ColouredButton::Edge::Raised, window);
        case Kind::FlatButton:
            return new ColouredButton(caption, toQColor(c.background, pal.color(QPalette::Button)),
                                      ColouredButton::Edge::Flat, window);
        case Kind::TextBox:
            return new TextBox(toQColor(c.background, pal.color(QPalette::Base)), window);
        case Kind::Picture:
            return new PictureElement(window);
        case Kind::DrawingBox: {
            auto* box = new DrawingSurface(window, DrawingSurface::Border::Single);
            box->setBackground(toQColor(c.background, pal.color(QPalette::Base)));
            box->setPrintFont(c.font);
            // Tab and click can both focus the box, so applyFocusOrder may start on it.
            box->setFocusPolicy(Qt::StrongFocus);
            return box;
        }
    }
    // Reached only by a kind without a case above; buildScreen uses the result unchecked, so a new
    // kind needs its own case.
    return nullptr;
}

// A picture is placed without a font, in buildScreen as in addPicture.
bool hasFont(Kind kind) {
    return kind != Kind::Picture;
}

// Line by line, as the screen shows them, without their runs of blanks.
void describeWindow(ScreenWindow* window, const ScreenDesign& design) {
    QStringList lines;
    // The lines follow the order of describedBy, not that of the table; a name the table lacks
    // adds none.
    for (const ControlName name : design.window.describedBy) {
        for (const ControlDesign& c : design.controls) {
            // Compared as text: two bare char pointers would compare their addresses.
            if (std::string_view(c.name) == std::string_view(name.text())) {
                lines << QString::fromUtf8(c.caption).simplified();
            }
        }
    }
    if (!lines.isEmpty()) {
        window->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    }
}

void walkByNumber(ScreenWindow* window, std::span<const NumberedControl> controls) {
    if (controls.empty()) {
        return;
    }
    // 0 stands for "no number yet". Only numbers above 0 count towards the range: 0, 3, 1, 12 give
    // lowest 1 and highest 12.
    int lowest = 0;
    int highest = 0;
    for (const NumberedControl& c : controls) {
        if (c.number > 0) {
            // A plain minimum would stay at the starting 0.
            lowest = lowest > 0 ? std::min(lowest, c.number) : c.number;
            highest = std::max(highest, c.number);
        }
    }
    // The walk takes its range when it is made, hence a first pass over the numbers and a second
    // to add the controls, those numbered 0 or less included.
    auto* walk = new NumberWalk(window, lowest, highest);
    for (const NumberedControl& c : controls) {
        if (auto* w = control<QWidget>(window, c.control)) {
            walk->add(w, c.number);
        }
    }
}

}  // namespace

ScreenWindow* buildScreen(const ScreenDesign& design) {
    // Before the first window, so that a screen reader sees every control in its own role.
    installAccessibleRoles();
    auto* window = new ScreenWindow(design.window);
    for (const ControlDesign& c : design.controls) {
        QWidget* w = makeControl(c, window);
        w->setObjectName(QString::fromUtf8(c.name));
        // Without a name in the design the widget keeps what its constructor set, as a
        // ColouredButton does its caption.
        if (c.accessibleName) {
            w->setAccessibleName(QString::fromUtf8(c.accessibleName));
        }
        if (auto* box = qobject_cast<TextBox*>(w); box && c.accessibleWhenEmpty) {
            box->setSpokenWhenEmpty(QString::fromUtf8(c.accessibleWhenEmpty));
        }
        window->place(w, c.place, hasFont(c.kind) ? std::optional(c.font) : std::nullopt);
    }
    applyFocusOrder(window, design.focusOrder);
    walkByNumber(window, design.byNumber);
    describeWindow(window, design);
    // With the window as context, the connection ends with it and the captured pointer is not used
    // afterwards.
    QObject::connect(window, &ScreenWindow::zoomStepped, window, [window](int percent) {
        announce(window, QStringLiteral("ingrandimento %1 per cento").arg(percent));
    });
    return window;
}

PictureElement* addPicture(ScreenWindow* window, const char* name, const QImage& image,
                           int leftTwips, int topTwips, const QString& accessibleName) {
    auto* picture = new PictureElement(window);
    picture->setObjectName(QString::fromUtf8(name));
    picture->setImage(image);
    picture->setAccessibleName(accessibleName);
    // The size counts the image's pixel ratio: 200 pixels at ratio 2 take the room of 100.
    const QSizeF natural = image.deviceIndependentSize();
    window->place(picture,
                  {leftTwips, topTwips, int(twipsFromPixels(natural.width())),
                   int(twipsFromPixels(natural.height()))},
                  std::nullopt);
    // A child added to a window already on screen stays hidden until it is shown itself.
    picture->show();
    return picture;
}

void applyFocusOrder(QWidget* window, std::span<const ControlName> names) {
    QWidget* previous = nullptr;
    bool focused = false;
    for (const ControlName name : names) {
        auto* w = control<QWidget>(window, name);
        if (!w) {
            continue;
        }
        // Linked pair by pair: A, B, C give A to B, then B to C; with B missing, A leads straight
        // to C.
        if (previous) {
            QWidget::setTabOrder(previous, w);
        }
        previous = w;
        // A disabled control keeps its place in the tab order but is passed over for the first
        // focus.
        if (!focused && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            focused = true;
        }
    }
}

void onClick(ScreenWindow* window, ControlName button, std::function<void()> handler) {
    // A missing button leaves the handler unbound, once control() has reported it.
    if (auto* b = control<QAbstractButton>(window, button)) {
        QObject::connect(b, &QAbstractButton::clicked, window, std::move(handler));
    }
}

void reportMissingControl(const QWidget* window, ControlName name, const char* kind) {
    // Logged before the assertion, so that a debug build names the window and the control before
    // it stops.
    qCritical("Window \"%s\" has no control \"%s\" of kind %s",
              qUtf8Printable(window->windowTitle()), name.text(), kind);
    Q_ASSERT_X(false, "toolkit::control", "a control the screen's code asks for is missing");
}

}  // namespace toolkit
