// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "toolkit/layout/design.h"
#include "toolkit/widgets/gridwalk.h"

namespace toolkit {

// On a picture, the group it belongs to; on a group, its grid.
inline constexpr const char* kGroupProperty = "toolkit.group";

class PictureElement;
class PictureGrid;
class ScreenWindow;

// Pictures that a screen reader meets as one thing, under one name, such as the two dice of a
// throw; the pictures stay its children there. It draws nothing and lets clicks through, so the
// screen looks as before; it stands where its pictures stand.
class PictureGroup : public QWidget {
    Q_OBJECT
  public:
    PictureGroup(ScreenWindow* window, const std::vector<PictureElement*>& members,
                 const QString& accessibleName);

    const std::vector<QPointer<PictureElement>>& members() const { return members_; }
    PictureGrid* grid() const { return grid_; }
    int row() const { return row_; }
    int column() const { return column_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class PictureGrid;
    TwipsRect place_;
    std::vector<QPointer<PictureElement>> members_;
    PictureGrid* grid_ = nullptr;
    int row_ = 0;
    int column_ = 0;
};

// Groups in rows and columns, in reading order. The grid is one stop of the Tab key, at the group
// last visited. With headers it is read as a table, each group a cell under its row's and its
// column's header: the arrow keys move among the cells, Home and End to the ends of a row, Ctrl +
// Home and Ctrl + End to the first and the last cell. Without, it is a list: every arrow moves to
// the next or the previous group in reading order, Home and End to the first and the last.
class PictureGrid : public QWidget {
    Q_OBJECT
  public:
    explicit PictureGrid(ScreenWindow* window);

    void add(PictureGroup* group, int row, int column);
    void setHeaders(const QStringList& rows, const QStringList& columns);

    int rowCount() const;
    int columnCount() const;
    PictureGroup* at(int row, int column) const;
    const std::vector<PictureGroup*>& groups() const { return groups_; }
    const QStringList& rowHeaders() const { return rowHeaders_; }
    const QStringList& columnHeaders() const { return columnHeaders_; }
    bool isTable() const { return !rowHeaders_.isEmpty() || !columnHeaders_.isEmpty(); }

    // Moves the focus from `from` where `key` leads (see gridWalk); false where it stays.
    bool walk(PictureGroup* from, GridKey key);
    // Makes `group` the grid's stop of Tab and gives it the focus, as a click on it does.
    void focusGroup(PictureGroup* group, Qt::FocusReason reason);
    // Where `group` stands in reading order, or -1.
    int indexOf(const PictureGroup* group) const;

  private:
    void makeCurrent(PictureGroup* group);
    void fitAround(PictureGroup* group);

    ScreenWindow* window_;
    TwipsRect place_;
    std::vector<PictureGroup*> groups_;  // in reading order
    QStringList rowHeaders_;
    QStringList columnHeaders_;
};

}  // namespace toolkit
