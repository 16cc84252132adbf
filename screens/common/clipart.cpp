// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/clipart.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/screenwindow.h"

namespace common {
namespace {

// A die seen from above the front-left corner: front square, top and side receding at `depth`.
void drawDie(QPainter& p, QPointF centre, double size, double angle, int face) {
    // The front square is centred on the origin, so its corners lie half a side away and the pips
    // can be placed around zero.
    const double h = size / 2;
    const double depth = size * 0.32;
    // Holds the scale set by `draw`, which has to stay in force while the die is turned.
    const QTransform base = p.transform();
    QTransform t;
    // Qt applies the later call first: the die turns about its own centre and is then moved to
    // `centre`.
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    // The die's own placing comes first and the scale after it; the other way round, `centre`
    // would not grow with the factor.
    p.setTransform(t * base);

    const QPolygonF front({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
    const QPolygonF top({{-h, -h}, {-h + depth, -h - depth}, {h + depth, -h - depth}, {h, -h}});
    const QPolygonF side({{h, -h}, {h + depth, -h - depth}, {h + depth, h - depth}, {h, h}});
    p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(248, 248, 248));
    p.drawPolygon(top);
    p.setBrush(QColor(225, 225, 225));
    p.drawPolygon(side);
    // The front is painted last, so its outline lies on top along the edges it shares with the
    // other two faces.
    p.setBrush(Qt::white);
    p.drawPolygon(front);

    // Pip places on a 3 x 3 grid, by face.
    static const char* const kLayouts[] = {"....x....", "x.......x", "x...x...x",
                                           "x.x...x.x", "x.x.x.x.x", "x.xx.xx.x"};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    const double step = size * 0.29;
    const double r = size * 0.095;
    // The layout string is read row by row: index 5 is column 2, row 1, so its pip sits one step
    // right of the centre. `face` must be 1 to 6.
    for (int i = 0; i < 9; ++i) {
        if (kLayouts[face - 1][i] == 'x') {
            p.drawEllipse(QPointF((i % 3 - 1) * step, (i / 3 - 1) * step), r, r);
        }
    }
    // Without this the next die would be placed relative to this one.
    p.setTransform(base);
}

void drawMotionStrokes(QPainter& p) {
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 30), QPointF(20, 34));
    p.drawLine(QPointF(4, 44), QPointF(17, 45));
    p.drawLine(QPointF(8, 58), QPointF(19, 55));
    p.drawLine(QPointF(60, 100), QPointF(72, 103));
    p.drawLine(QPointF(56, 90), QPointF(66, 91));
}

// Drawn from its lines at `factor` times its natural size, so that it is sharp at any scale.
QImage draw(double factor) {
    // The strokes and dice are given in a frame of 128 by 111 units; at factor 1.5 the image is
    // 192 by 167 pixels, after rounding.
    QImage image((QSizeF(128, 111) * factor).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(factor, factor);
    drawMotionStrokes(p);
    drawDie(p, {44, 46}, 38, -18, 5);
    drawDie(p, {86, 74}, 32, 24, 3);
    return image;
}

}  // namespace

const QImage& clipArtDueDadi() {
    // Drawn at the first call and then kept, so the returned reference stays valid.
    static const QImage kImage = draw(1.0);
    return kImage;
}

void mostraClipArt(toolkit::ScreenWindow* window, toolkit::ControlName name) {
    auto* picture = toolkit::control<toolkit::PictureElement>(window, name);
    picture->setImage(clipArtDueDadi(), draw);
    picture->setAccessibleName(QStringLiteral("disegno di due dadi"));
}

}  // namespace common
