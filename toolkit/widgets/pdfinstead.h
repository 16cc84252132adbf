// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <functional>

#include "toolkit/widgets/filedialogs.h"

class QPainter;
class QWidget;

namespace toolkit {

// Where no printer is installed, as Windows' own print dialog cannot print to a file: a question
// over `window` says so and offers to keep the page as a PDF file instead, named after the
// document and chosen through the save dialog; `draw` then paints the A4 sheet, and `outcome`'s
// toFile is handed the path and the page, as when printed to a file. Returns at once; nothing
// runs when the user declines.
void offerPdfInstead(QWidget* window, const PrintRequest& request,
                     std::function<void(QPainter& painter, const QRectF& sheet)> draw,
                     PrintOutcome outcome);

// Whether the system has a printer to offer.
bool anyPrinter();

}  // namespace toolkit
