// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page tells its own scripts: the controls shown, by object name, with their place on
// the page in CSS pixels (the canvas is the page and its screen). The walk of the test command
// finds its buttons with it, as the desktop's walks find them through the accessibility bus.

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <emscripten/bind.h>

#include <string>

namespace toolkit {
namespace {

QString textOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        return line->text();
    }
    return widget->accessibleName();
}

std::string shownControls() {
    QJsonArray controls;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName().isEmpty() || !widget->isVisible()) {
            continue;
        }
        const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
        const QWidget* window = widget->window();
        const QRect frame = window->geometry();
        controls.append(QJsonObject{
            {"name", widget->objectName()},
            {"class", QString::fromLatin1(widget->metaObject()->className())},
            {"text", textOf(widget)},
            // A box too narrow for its number shows a short form and keeps every digit here.
            {"whole", widget->toolTip()},
            {"window", window->windowTitle()},
            {"active", window->isActiveWindow()},
            {"inside", QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()}},
            {"enabled", widget->isEnabled()},
            {"x", corner.x()},
            {"y", corner.y()},
            {"width", widget->width()},
            {"height", widget->height()},
        });
    }
    return QJsonDocument(controls).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace
}  // namespace toolkit

EMSCRIPTEN_BINDINGS(duedadi_page) {
    emscripten::function("duedadiControls", &toolkit::shownControls);
}
