// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "toolkit/layout/design.h"
#include "toolkit/layout/scalable.h"

namespace toolkit {

// A surface that text is printed on at a text cursor given in twips, as a line printer would:
// each print draws one line without a background and moves the cursor to the start of the next.
// What was printed is kept, so that it is drawn again when the window is uncovered.
class DrawingSurface : public QWidget, public Scalable {
    Q_OBJECT
  public:
    enum class Border { None, Single };

    struct PrintedLine {
        QPointF at;  // twips from the top-left corner of the drawing area
        QString text;
        QString spoken;  // what a screen reader reads for it, line by line
    };

    DrawingSurface(QWidget* parent, Border border);

    void setBackground(const QColor& colour);
    void setPrintFont(const FontSpec& font);

    void clear();
    void setTextCursor(QPointF twips) { cursor_ = twips; }
    QPointF textCursor() const { return cursor_; }
    // `spoken`, when given, is what a screen reader reads in place of the printed line.
    void print(const QString& line = {}, const QString& spoken = {});

    const std::vector<PrintedLine>& printedLines() const { return lines_; }
    // The printed lines as a screen reader reads them, one a line, and the one it stands on,
    // which the arrow keys move.
    QString spokenText() const;
    int readingLine() const { return readingLine_; }
    // Where printed line `index` stands on the surface, in its own pixels, as large as its text.
    QRect lineRect(int index) const;
    double lineHeightTwips() const;

    void setScale(double scale) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Border border_;
    FontSpec font_;
    QPointF cursor_;
    std::vector<PrintedLine> lines_;
    double scale_ = 1.0;
    int readingLine_ = 0;
};

}  // namespace toolkit
