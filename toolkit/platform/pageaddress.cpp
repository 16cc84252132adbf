// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/platform/pageaddress.h"

#include <QString>

#ifdef __EMSCRIPTEN__
#include <QUrlQuery>

#include <emscripten/val.h>

#include <string>
#endif

namespace toolkit {

// Looks the parameter up among the keys of the page's query string, whatever its value.
bool pageAddressAsks(const QString& parameter) {
#ifdef __EMSCRIPTEN__
    const std::string search = emscripten::val::global("location")["search"].as<std::string>();
    // The search string starts with "?": left in, it would become part of the first key.
    return QUrlQuery(QString::fromStdString(search).mid(1)).hasQueryItem(parameter);
#else
    Q_UNUSED(parameter);
    return false;
#endif
}

}  // namespace toolkit
