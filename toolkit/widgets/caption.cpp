// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/caption.h"

#include <QList>
#include <QPainter>
#include <QTextLayout>

#include "toolkit/layout/fonts.h"

namespace toolkit {
namespace {

// Draws a caption and, if the font's families include the Algerian one, sets its digits in another
// face. Other fonts, and captions without digits, go straight to QPainter::drawText. Otherwise
// digitRuns marks the stretches of digits with the font from digitFace, and drawCaption lays the
// mixed text out with QTextLayout, working out line stacking and vertical alignment itself.
bool digitsFromAnotherFace(const QFont& font) {
    return font.families().contains(familyName(Family::Algerian));
}

// Quattrocento's figures are lining, its "1" flagged, its weight close to the capitals'.
QFont digitFace(const QFont& font) {
    // The copy keeps size, weight and style; only the families change.
    QFont digits(font);
    digits.setFamilies({QStringLiteral("Quattrocento"), QStringLiteral("Liberation Serif")});
    return digits;
}

QList<QTextLayout::FormatRange> digitRuns(const QString& text, const QFont& font) {
    QTextCharFormat digits;
    digits.setFont(digitFace(font), QTextCharFormat::FontPropertiesAll);
    QList<QTextLayout::FormatRange> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!text.at(i).isDigit()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end).isDigit()) {
            ++end;
        }
        // Start and length of one stretch: "Dadi 10 11" gives (5, 2) and (8, 2).
        runs.append({int(i), int(end - i), digits});
        i = end;
    }
    return runs;
}

}  // namespace

void drawCaption(QPainter& painter, const QRect& rect, int flags, const QString& text,
                 const QFont& font) {
    const QList<QTextLayout::FormatRange> runs =
        digitsFromAnotherFace(font) ? digitRuns(text, font) : QList<QTextLayout::FormatRange>{};
    painter.setFont(font);
    if (runs.isEmpty()) {
        painter.drawText(rect, flags, text);
        return;
    }
    // Given the painter's device so that the text is measured at the resolution it is drawn at.
    QTextLayout layout(text, font, painter.device());
    // QTextOption handles the horizontal part here; the vertical part of the flags is applied to
    // top below.
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(runs);
    layout.beginLayout();
    double height = 0;
    // createLine returns an invalid line once the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double top = rect.top();
    if (flags & Qt::AlignVCenter) {
        // A text 30 high in a rect 40 high starts 5 below its top; a taller text sticks out
        // equally above and below.
        top += (rect.height() - height) / 2;
    } else if (flags & Qt::AlignBottom) {
        top += rect.height() - height;
    }
    layout.draw(&painter, QPointF(rect.left(), top));
}

}  // namespace toolkit
