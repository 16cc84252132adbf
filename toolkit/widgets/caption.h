// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace toolkit {

// Draws a caption in `rect` as QPainter::drawText does, in the painter's pen. The face that stands
// in for the decorative capitals has old-style figures, which make "10 11 12" read as letters;
// its digits are drawn from a roman face with lining figures of the capitals' height instead.
void drawCaption(QPainter& painter, const QRect& rect, int flags, const QString& text,
                 const QFont& font);

}  // namespace toolkit
