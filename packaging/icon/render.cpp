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

constexpr double canvas = 256;
constexpr double dieSize = 120;
constexpr double cornerRadius = 22;
constexpr double outlineWidth = 8;
constexpr double pipStep = 32;
constexpr double pipRadius = 14;
constexpr const char* outline = "#1a1a1a";

struct Die {
    double x, y, angle;
    const char* body;
    const char* pip;
    const char* pips;  // 3 x 3 grid, row by row
};

// A yellow 3 and a red 4: the sum 7, the likeliest of the throw.
constexpr std::array dice{
    Die{78, 82, -12, "#f7c21b", "#1a1a1a", "..x.x.x.."},
    Die{178, 173, 10, "#d62839", "#ffffff", "x.x...x.x"},
};

QPointF pipCentre(int cell) {
    return {(cell % 3 - 1) * pipStep, (cell / 3 - 1) * pipStep};
}

QString svg() {
    QString text;
    QTextStream out(&text);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << canvas << "\" height=\""
        << canvas << "\" viewBox=\"0 0 " << canvas << ' ' << canvas << "\">\n";
    for (const Die& d : dice) {
        out << "  <g transform=\"translate(" << d.x << ' ' << d.y << ") rotate(" << d.angle
            << ")\">\n";
        out << "    <rect x=\"" << -dieSize / 2 << "\" y=\"" << -dieSize / 2 << "\" width=\""
            << dieSize << "\" height=\"" << dieSize << "\" rx=\"" << cornerRadius << "\" fill=\""
            << d.body << "\" stroke=\"" << outline << "\" stroke-width=\"" << outlineWidth
            << "\"/>\n";
        for (int cell = 0; cell < 9; ++cell) {
            if (d.pips[cell] == 'x') {
                out << "    <circle cx=\"" << pipCentre(cell).x() << "\" cy=\""
                    << pipCentre(cell).y() << "\" r=\"" << pipRadius << "\" fill=\"" << d.pip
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
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / canvas, size / canvas);
    for (const Die& d : dice) {
        p.save();
        p.translate(d.x, d.y);
        p.rotate(d.angle);
        p.setPen(QPen(QColor(outline), outlineWidth));
        p.setBrush(QColor(d.body));
        p.drawRoundedRect(QRectF(-dieSize / 2, -dieSize / 2, dieSize, dieSize), cornerRadius,
                          cornerRadius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(d.pip));
        for (int cell = 0; cell < 9; ++cell) {
            if (d.pips[cell] == 'x') {
                p.drawEllipse(pipCentre(cell), pipRadius, pipRadius);
            }
        }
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
        const int size = QByteArray(argv[i]).toInt();
        const QString dir = QStringLiteral("%1x%1").arg(size);
        if (size <= 0 || !out.mkpath(dir) || !png(size).save(out.filePath(dir + "/duedadi.png"))) {
            std::fprintf(stderr, "cannot render size %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
