// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/platform/italiannumbers.h"

#include <QLocale>

namespace toolkit {

void useItalianNumbers() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

}  // namespace toolkit
