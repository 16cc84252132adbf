#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies the charts library of Debian's qtcharts-opensource-src, written for Qt 5, and brings it
to Qt 6 as Qt 6 ships its own: the classes in Qt's namespace rather than one of their own, and the
few calls that Qt 6 took away replaced by those it kept.
    port.py SOURCE DESTINATION
"""
import pathlib
import re
import shutil
import sys

source = pathlib.Path(sys.argv[1]) / "src" / "charts"
destination = pathlib.Path(sys.argv[2])

MARKER_SIZE = r"""
void QXYSeries::setMarkerSize(qreal size)
{
    Q_D(QXYSeries);
    if (d->m_markerSize != size) {
        d->m_markerSize = size;
        emit d->updated();
    }
}

qreal QXYSeries::markerSize() const
{
    Q_D(const QXYSeries);
    return d->m_markerSize;
}
"""

BAR_SELECTION = r"""
QColor QBarSet::selectedColor() const
{
    return d_ptr->m_selectedColor;
}

void QBarSet::setSelectedColor(const QColor &color)
{
    if (d_ptr->m_selectedColor != color) {
        d_ptr->m_selectedColor = color;
        d_ptr->setVisualsDirty(true);
        emit d_ptr->updatedBars();
    }
}

bool QBarSet::isBarSelected(int index) const
{
    return d_ptr->m_selectedBars.contains(index);
}

QList<int> QBarSet::selectedBars() const
{
    QList<int> bars = d_ptr->m_selectedBars.values();
    std::sort(bars.begin(), bars.end());
    return bars;
}

void QBarSet::selectBar(int index)
{
    if (index >= 0 && index < count() && !d_ptr->m_selectedBars.contains(index)) {
        d_ptr->m_selectedBars.insert(index);
        d_ptr->setVisualsDirty(true);
        emit d_ptr->updatedBars();
    }
}

void QBarSet::deselectBar(int index)
{
    if (d_ptr->m_selectedBars.remove(index)) {
        d_ptr->setVisualsDirty(true);
        emit d_ptr->updatedBars();
    }
}

void QBarSet::deselectAllBars()
{
    if (!d_ptr->m_selectedBars.isEmpty()) {
        d_ptr->m_selectedBars.clear();
        d_ptr->setVisualsDirty(true);
        emit d_ptr->updatedBars();
    }
}
"""

LIGHT_MARKER = r"""
void QXYSeries::setLightMarker(const QImage &lightMarker)
{
    Q_D(QXYSeries);
    if (d->m_lightMarker.cacheKey() != lightMarker.cacheKey()) {
        d->m_lightMarker = lightMarker;
        emit d->updated();
    }
}

const QImage &QXYSeries::lightMarker() const
{
    Q_D(const QXYSeries);
    return d->m_lightMarker;
}
"""

# A triangle pointing up, a square on its corner, and a picture in place of the shape.
SCATTER_MARKERS = r"""
class TriangleMarker : public QGraphicsPolygonItem
{
public:
    TriangleMarker(qreal size, QGraphicsItem *parent)
        : QGraphicsPolygonItem(QPolygonF({QPointF(size / 2, 0), QPointF(size, size), QPointF(0, size)}), parent)
    {
    }
};

class DiamondMarker : public QGraphicsPolygonItem
{
public:
    DiamondMarker(qreal size, QGraphicsItem *parent)
        : QGraphicsPolygonItem(QPolygonF({QPointF(size / 2, 0), QPointF(size, size / 2),
                                          QPointF(size / 2, size), QPointF(0, size / 2)}), parent)
    {
    }
};

class ImageMarker : public QGraphicsRectItem
{
public:
    ImageMarker(const QImage &image, qreal size, QGraphicsItem *parent)
        : QGraphicsRectItem(0, 0, size, size, parent), m_image(image)
    {
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->drawImage(rect(), m_image);
    }

private:
    QImage m_image;
};

QT_END_NAMESPACE
"""

CREATE_MARKER = r"""        if (!m_series->lightMarker().isNull()) {
            item = new ImageMarker(m_series->lightMarker(), m_size, this);
            item->setPos(-m_size / 2, -m_size / 2);
            m_items.addToGroup(item);
            continue;
        }

        switch (m_shape) {
        case QScatterSeries::MarkerShapeTriangle:
            item = new TriangleMarker(m_size, this);
            item->setPos(-m_size / 2, -m_size / 2);
            break;
        case QScatterSeries::MarkerShapeRotatedRectangle:
            item = new DiamondMarker(m_size, this);
            item->setPos(-m_size / 2, -m_size / 2);
            break;"""

# Every file: (pattern, replacement), applied in order.
everywhere = [
    (r"#define QT_CHARTS_NAMESPACE QtCharts\n", ""),
    (r"\bQT_CHARTS_BEGIN_NAMESPACE\b", "QT_BEGIN_NAMESPACE"),
    (r"\bQT_CHARTS_END_NAMESPACE\b", "QT_END_NAMESPACE"),
    (r"\bQT_CHARTS_USE_NAMESPACE\b", "QT_USE_NAMESPACE"),
    (r"\bQT_CHARTS_NAMESPACE::", "::"),
    (r"\bQtCharts::", "::"),
]
# One file: its own replacements, after those above.
per_file = {
    # Every header that names a class of QtCore's sees QObject, which Qt 6's headers no longer
    # bring in through QtGlobal.
    "qchartglobal.h": [(r"#include <QtCore/QtGlobal>\n",
                        "#include <QtCore/QtGlobal>\n#include <QtCore/QObject>\n")],
    # QVector is QList in Qt 6: the two overloads would be one.
    # The list overload only handed its points to the vector one, which now is the list one.
    "xychart/qxyseries.cpp": [(r"\nvoid QXYSeries::replace\(QList<QPointF> points\)\n\{[^}]*\}\n", "\n"),
                              (r"\nvoid QXYSeries::replace\(QVector<QPointF> points\)\n",
                               "\nvoid QXYSeries::replace(QList<QPointF> points)\n"),
                              (r"\nQT_END_NAMESPACE\n", lambda m: MARKER_SIZE + LIGHT_MARKER + "\nQT_END_NAMESPACE\n")],
    # The calls the program makes that this library had not yet: a size for the points of a line,
    # and bars picked out in a colour of their own. A line's point is drawn with the marker size
    # as its radius, as Qt 6's own library draws it (its default, 1.5 pen widths, is one too).
    "xychart/qxyseries.h": [(r"\n    void replace\(QVector<QPointF> points\);", ""),
                            (r"(\n    bool pointsVisible\(\) const;)",
                             r"\1\n    void setMarkerSize(qreal size);\n    qreal markerSize() const;"
                             r"\n    void setLightMarker(const QImage &lightMarker);\n    const QImage &lightMarker() const;"),
                            (r"(#include <QtGui/QPen>)", r"\1\n#include <QtGui/QImage>")],
    "xychart/qxyseries_p.h": [(r"(\n    bool m_pointsVisible;)", r"\1\n    qreal m_markerSize = -1;\n    QImage m_lightMarker;")],
    "linechart/linechartitem.cpp": [(r"qreal ptSize = m_linePen.width\(\) \* 1.5;",
                                     "const qreal markerSize = m_series->markerSize();\n"
                                     "        qreal ptSize = markerSize > 0 ? markerSize : m_linePen.width() * 1.5;")],
    "scatterchart/qscatterseries.h": [(r"MarkerShapeRectangle\n", "MarkerShapeRectangle,\n        MarkerShapeRotatedRectangle,\n        MarkerShapeTriangle\n")],
    "scatterchart/scatterchartitem_p.h": [
        (r"(#include <QtWidgets/QGraphicsEllipseItem>)",
         r"\1\n#include <QtWidgets/QGraphicsPolygonItem>\n#include <QtGui/QImage>\n#include <QtGui/QPainter>"),
        (r"(\n    int m_size;)", r"\1\n    qint64 m_lightMarkerKey = 0;"),
        (r"\nQT_END_NAMESPACE\n", lambda m: SCATTER_MARKERS)],
    "scatterchart/scatterchartitem.cpp": [
        (r"        switch \(m_shape\) \{", lambda m: CREATE_MARKER),
        (r"(\|\| m_shape != m_series->markerShape\(\))",
         r"\1\n                    || m_lightMarkerKey != m_series->lightMarker().cacheKey()"),
        (r"(\n    m_shape = m_series->markerShape\(\);)",
         r"\1\n    m_lightMarkerKey = m_series->lightMarker().cacheKey();")],
    "barchart/qbarset.h": [(r"(\n    void setLabelColor\(QColor color\);)",
                            r"\1\n\n    QColor selectedColor() const;\n    void setSelectedColor(const QColor &color);"
                            r"\n    bool isBarSelected(int index) const;\n    QList<int> selectedBars() const;"
                            r"\n    void selectBar(int index);"
                            r"\n    void deselectBar(int index);\n    void deselectAllBars();")],
    "barchart/qbarset_p.h": [(r"(#include <QtCore/QMap>)", r"\1\n#include <QtCore/QSet>"),
                             (r"(\n    bool m_labelsDirty;)", r"\1\n    QColor m_selectedColor;\n    QSet<int> m_selectedBars;")],
    "barchart/qbarset.cpp": [(r"\nQT_END_NAMESPACE\n", lambda m: BAR_SELECTION + "\nQT_END_NAMESPACE\n")],
    "barchart/abstractbarchartitem.cpp": [
        (r"bar->setBrush\(barSetP->m_brush\);",
         "QBrush brush = barSetP->m_brush;\n"
         "                    if (barSetP->m_selectedColor.isValid() && barSetP->m_selectedBars.contains(bar->index()))\n"
         "                        brush.setColor(barSetP->m_selectedColor);\n"
         "                    bar->setBrush(brush);")],
}

# Qt 6's moc wants the type of every pointer property complete: the header that declares it is
# named to moc with Q_MOC_INCLUDE.
declared_in = {"QAbstractItemModel": "QtCore/qabstractitemmodel.h"}
for path in source.rglob("*.h"):
    for name in re.findall(r"^class (?:Q_CHARTS_EXPORT |Q_CHARTS_PRIVATE_EXPORT )?(\w+)\s*(?::|$)",
                           path.read_text(encoding="utf-8"), re.M):
        declared_in.setdefault(name, ("private/" if path.name.endswith("_p.h") else "QtCharts/") + path.name)


def include_property_types(text):
    if "Q_OBJECT" not in text:
        return text
    own = set(re.findall(r"^class (?:\w+ )?(\w+)", text, re.M))
    needed = []
    for name in re.findall(r"Q_PROPERTY\(\s*(?:const\s+)?(?:::)?(\w+)\s*\*", text):
        if name in declared_in and name not in own and declared_in[name] not in needed:
            needed.append(declared_in[name])
    if not needed:
        return text
    lines = "".join("\n    Q_MOC_INCLUDE(<%s>)" % header for header in needed)
    return text.replace("Q_OBJECT", "Q_OBJECT" + lines, 1)


if destination.exists():
    shutil.rmtree(destination)
for path in sorted(source.rglob("*")):
    relative = path.relative_to(source)
    target = destination / relative
    if path.is_dir():
        target.mkdir(parents=True, exist_ok=True)
        continue
    target.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix not in (".h", ".cpp"):
        shutil.copy2(path, target)
        continue
    text = path.read_text(encoding="utf-8")
    for pattern, replacement in everywhere + per_file.get(str(relative), []):
        text = re.sub(pattern, replacement, text)
    if path.suffix == ".h":
        text = include_property_types(text)
    target.write_text(text, encoding="utf-8")
