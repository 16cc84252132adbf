// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's icon from one table, twice: as SVG text and as PNGs, so the two never drift.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

// Draws the two dice of kDice and saves them as one SVG and a PNG for each size asked for. svg()
// and png() walk the same table in the same order with the same constants, so a change to the
// drawing steps of one must be repeated in the other. Lengths are in units of a 256 by 256 canvas,
// and each die is drawn around its own centre. main stops at the first failure, leaving the files
// already written.
constexpr double kCanvas = 256;
constexpr double kDieSize = 120;
constexpr double kCornerRadius = 22;
// The stroke straddles the edge, so a die measures 128 across, 4 more on each side.
constexpr double kOutlineWidth = 8;
// An outer pip reaches 32 + 14 = 46 from the centre line, short of the outline's inner edge at 56.
constexpr double kPipStep = 32;
constexpr double kPipRadius = 14;
constexpr const char* kOutline = "#1a1a1a";

// x and y are the centre on the canvas, angle is in degrees, clockwise. pips needs nine
// characters, as both drawings index cells 0 to 8; an 'x' is a pip.
struct Die {
    double x, y, angle;
    const char* body;
    const char* pip;
    const char* pips;  // 3 x 3 grid, row by row
};

// A yellow 3 and a red 4: the sum 7, the likeliest of the throw.
constexpr std::array kDice{
    Die{78, 82, -12, "#f7c21b", "#1a1a1a", "..x.x.x.."},
    Die{178, 173, 10, "#d62839", "#ffffff", "x.x...x.x"},
};

// Relative to the die's centre: cell 4 is (0, 0), and cell 5, the right of the middle row, is (32,
// 0).
QPointF pipCentre(int cell) {
    return {(cell % 3 - 1) * kPipStep, (cell / 3 - 1) * kPipStep};
}

QString svg() {
    QString text;
    QTextStream out(&text);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kCanvas << "\" height=\""
        << kCanvas << "\" viewBox=\"0 0 " << kCanvas << ' ' << kCanvas << "\">\n";
    for (const Die& d : kDice) {
        out << "  <g transform=\"translate(" << d.x << ' ' << d.y << ") rotate(" << d.angle
            << ")\">\n";
        out << "    <rect x=\"" << -kDieSize / 2 << "\" y=\"" << -kDieSize / 2 << "\" width=\""
            << kDieSize << "\" height=\"" << kDieSize << "\" rx=\"" << kCornerRadius << "\" fill=\""
            << d.body << "\" stroke=\"" << kOutline << "\" stroke-width=\"" << kOutlineWidth
            << "\"/>\n";
        for (int cell = 0; cell < 9; ++cell) {
            if (d.pips[cell] == 'x') {
                out << "    <circle cx=\"" << pipCentre(cell).x() << "\" cy=\""
                    << pipCentre(cell).y() << "\" r=\"" << kPipRadius << "\" fill=\"" << d.pip
                    << "\"/>\n";
            }
        }
        out << "  </g>\n";
    }
    out << "</svg>\n";
    return text;
}

QImage png(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background must be cleared.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 48 one canvas unit is 0.1875 pixels, so a die's side is 22.5.
    p.scale(size / kCanvas, size / kCanvas);
    for (const Die& d : kDice) {
        p.save();
        // Move first, then rotate: the other order would swing the die around the canvas corner.
        p.translate(d.x, d.y);
        p.rotate(d.angle);
        p.setPen(QPen(QColor(kOutline), kOutlineWidth));
        p.setBrush(QColor(d.body));
        p.drawRoundedRect(QRectF(-kDieSize / 2, -kDieSize / 2, kDieSize, kDieSize), kCornerRadius,
                          kCornerRadius);
        // Otherwise the die's outline would also be drawn around each pip, which the SVG circles
        // do not have.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(d.pip));
        for (int cell = 0; cell < 9; ++cell) {
            if (d.pips[cell] == 'x') {
                p.drawEllipse(pipCentre(cell), kPipRadius, kPipRadius);
            }
        }
        // Drops this die's move and rotation, which would otherwise add to the next one's.
        p.restore();
    }
    return image;
}

}  // namespace

// render <out dir> <size>...: writes <out>/scalable/duedadi.svg and <out>/<n>x<n>/duedadi.png.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out dir> <size>...\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("scalable")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QFile file(out.filePath("scalable/duedadi.svg"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(svg().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, and the test below refuses it before any
        // directory is made.
        const int size = QByteArray(argv[i]).toInt();
        const QString dir = QStringLiteral("%1x%1").arg(size);
        if (size <= 0 || !out.mkpath(dir) || !png(size).save(out.filePath(dir + "/duedadi.png"))) {
            std::fprintf(stderr, "cannot render size %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
