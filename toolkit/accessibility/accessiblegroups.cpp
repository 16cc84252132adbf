// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility/accessiblegroups.h"
#include "toolkit/accessibility/readonlytable.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

// Gives screen readers a tree of windows, grids, cells, groups and pictures that differs from the
// widget tree beneath it. A widget whose kGroupProperty names a group is left out of its window's
// children and reached through that group, so the downward answers (child, childCount) and the
// upward ones (parent) have to agree. A grid shown as a table adds cells and headers that have no
// QObject; the grid's interface makes them on demand, registers them with QAccessible and deletes
// them by id. Widgets are held by these extra interfaces through QPointer, so a reader that keeps
// one after the widget has gone gets empty answers. groupedRoleFor, at the end, picks the
// interface from a class name, and the static casts between interfaces rely on its choices.
QObject* groupOf(const QObject* o) {
    return o ? o->property(kGroupProperty).value<QObject*>() : nullptr;
}

// A widget's own children, less those that a group or a grid holds instead.
class UngroupedChildren : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    // A window printed on, such as the note, is described by what it shows.
    QString text(QAccessible::Text t) const override {
        // A description set on the widget itself wins; the surface's text is a fallback.
        // simplified() turns line breaks and runs of blanks into single spaces, so printed lines
        // are read as one text.
        QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && own.isEmpty()) {
            if (auto* window = qobject_cast<ScreenWindow*>(object()); window && window->surface()) {
                return window->surface()->spokenText().simplified();
            }
        }
        return own;
    }

    // The count, child() and indexOfChild() all go through shown(), so their indices agree. With
    // children A, B and C, where B has a group, the count is 2, child(1) is C, and B has index -1.
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> all = shown();
        return index >= 0 && index < all.size() ? all.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The cast is there to match the list's element type; the pointer is compared, not written
        // through.
        return int(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

  private:
    // Rebuilt on each call, so a widget that gains or loses its group is counted rightly the next
    // time. The base class's methods are named in full because a plain childCount() or child()
    // would come back here and recurse without end.
    QList<QAccessibleInterface*> shown() const {
        QList<QAccessibleInterface*> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            // A child interface without an object passes the test, since groupOf() answers null
            // for null, and stays in the list.
            if (c && !groupOf(c->object())) {
                all << c;
            }
        }
        return all;
    }
};

// A picture answers to its group when it has one, and says nothing there: the group's name says
// it. A reader names a cell by what its children are called, in no fixed order, and flat review
// would give each named picture a line of its own, the yellow die above the cyan one.
class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        // Name and description alone are silenced; other kinds of text still come from the base
        // class.
        if (groupOf(object()) && (t == QAccessible::Name || t == QAccessible::Description)) {
            return {};
        }
        return QAccessibleWidget::text(t);
    }
    // The upward half of the rule in UngroupedChildren::shown(): a picture left out there must
    // name its group as parent, or a reader going up from it would reach a window that does not
    // list it.
    QAccessibleInterface* parent() const override {
        if (QObject* group = groupOf(object())) {
            return QAccessible::queryAccessibleInterface(group);
        }
        return QAccessibleWidget::parent();
    }
};

// Where a pair of a table stands: a cell of its row and its column, holding the pair as its one
// child. The pair takes the focus inside it, not the cell: a reader that reads a whole row when
// the focus moves to a cell of another row then says the pair reached, with the number of its row
// or its column when that changes. The cell names no header: the pair says both dice, and a
// header would say its die again before it.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    GridCell(PictureGrid* grid, PictureGroup* group) : grid_(grid), group_(group) {}

    // Looked up at each call rather than stored, since Qt owns the pair's interface and drops it
    // with the widget. The result is null once the group is gone, so callers test it first.
    QAccessibleInterface* pair() const {
        return group_ ? QAccessible::queryAccessibleInterface(group_.data()) : nullptr;
    }

    bool isValid() const override { return grid_ && group_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* p = pair();
        return p ? p->window() : nullptr;
    }
    // The point is in screen coordinates and is tested against the pair's own rect(), which in a
    // table is stretched to the row's height. A point just above a low pair therefore still finds
    // it.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* p = pair();
        return p && p->rect().contains(x, y) ? p : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int index) const override { return index == 0 ? pair() : nullptr; }
    int childCount() const override { return group_ ? 1 : 0; }
    // Matched by the object behind the interface, not by the interface pointer. The test on group_
    // matters: without it, a child with no object, such as a header, would equal a destroyed
    // group, null against null, and get index 0.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && group_ && child->object() == group_.data() ? 0 : -1;
    }
    // Named as its pair, for a reader that reads the table by its cells.
    QString text(QAccessible::Text t) const override {
        QAccessibleInterface* p = pair();
        return t == QAccessible::Name && p ? p->text(QAccessible::Name) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QAccessibleInterface* p = pair();
        return p ? p->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Visibility is copied from the pair so that both agree. Focus is not copied: it belongs to
    // the pair, as the class's comment explains.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (QAccessibleInterface* p = pair()) {
            s.invisible = p->state().invisible;
            s.offscreen = p->state().offscreen;
        }
        return s;
    }
    // The cast is needed because the cell has two bases. Passed as a void pointer, a bare this
    // would carry the address of the first base, and the caller would use it as a table cell.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return group_ ? group_->column() : -1; }
    int rowIndex() const override { return group_ ? group_->row() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<PictureGrid> grid_;
    QPointer<PictureGroup> group_;
};

class GridAccessible : public QAccessibleWidget, public ReadOnlyTable {
  public:
    explicit GridAccessible(PictureGrid* grid)
        : QAccessibleWidget(grid, grid->isTable() ? QAccessible::Table : QAccessible::List) {}
    ~GridAccessible() override {
        for (QAccessible::Id id : cells_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    PictureGrid* grid() const { return static_cast<PictureGrid*>(widget()); }

    QAccessible::Role role() const override {
        return grid()->isTable() ? QAccessible::Table : QAccessible::List;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // A list must not offer the table interface, or a reader would look for rows and cells in
        // it.
        if (type == QAccessible::TableInterface && grid()->isTable()) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    // A table's children are its cells, a list's its groups.
    int childCount() const override { return int(grid()->groups().size()); }
    // The index follows the order of groups(), not row times columns plus column: a place of the
    // table without a group takes no index.
    QAccessibleInterface* child(int index) const override {
        const auto& groups = grid()->groups();
        return index >= 0 && index < int(groups.size()) ? placeOf(groups.at(std::size_t(index)))
                                                        : nullptr;
    }
    // Compares interface pointers, which works because placeOf() returns the same cell for the
    // same group each time. In a table, the pair itself is not found here, as its parent is the
    // cell.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child && this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }

    // Where a group answers to its grid: its cell in a table, the group itself in a list.
    QAccessibleInterface* placeOf(PictureGroup* group) const {
        // cellAt() passes on what the grid holds at a place, and null there becomes a null cell.
        if (!group) {
            return nullptr;
        }
        if (!grid()->isTable()) {
            return QAccessible::queryAccessibleInterface(group);
        }
        // One cell for each group, made when first asked for. Making a new one at each call would
        // leave indexOfChild() without a match and let registered cells pile up.
        if (!cells_.contains(group)) {
            cells_.insert(group,
                          QAccessible::registerAccessibleInterface(new GridCell(grid(), group)));
        }
        return QAccessible::accessibleInterface(cells_.value(group));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return placeOf(grid()->at(row, column));
    }
    QString columnDescription(int column) const override {
        // A column without a header text gets an empty description. As in HeaderCell, the index
        // has to be zero or more.
        return column < grid()->columnHeaders().size() ? grid()->columnHeaders().at(column)
                                                       : QString();
    }
    QString rowDescription(int row) const override {
        return row < grid()->rowHeaders().size() ? grid()->rowHeaders().at(row) : QString();
    }
    int columnCount() const override { return grid()->columnCount(); }
    int rowCount() const override { return grid()->rowCount(); }

  private:
    // Mutable because the const placeOf() fills it. The group pointer serves as a key and is not
    // followed from here; the cell keeps its own guarded pointer.
    mutable QHash<const PictureGroup*, QAccessible::Id> cells_;
};

// A pair: in a table, a picture of the throw in its cell; in a list, an item that tells where it
// stands, which a reader does not say of its own.
class GroupAccessible : public QAccessibleWidget {
  public:
    explicit GroupAccessible(PictureGroup* group) : QAccessibleWidget(group, roleOf(group)) {}

    // Static because the constructor needs the role before the base class is built, when group()
    // cannot be used yet.
    static QAccessible::Role roleOf(const PictureGroup* g) {
        if (!g->grid()) {
            return QAccessible::Grouping;
        }
        return g->grid()->isTable() ? QAccessible::Graphic : QAccessible::ListItem;
    }
    PictureGroup* group() const { return static_cast<PictureGroup*>(widget()); }
    GridAccessible* gridInterface() const {
        return group()->grid() ? static_cast<GridAccessible*>(
                                     QAccessible::queryAccessibleInterface(group()->grid()))
                               : nullptr;
    }

    QAccessible::Role role() const override { return roleOf(group()); }
    // In a table, as high as its row: flat review reads as one line the pairs whose middles lie
    // within a few pixels, and the design sets a few of them higher than the rest of their row.
    QRect rect() const override {
        // This rectangle is in screen coordinates, while geometry() below is relative to the
        // parent widget. The two are not mixed: only differences between geometries are carried
        // over.
        QRect r = QAccessibleWidget::rect();
        PictureGrid* grid = group()->grid();
        if (!grid || !grid->isTable()) {
            return r;
        }
        const QRect own = group()->geometry();
        int top = own.top();
        int bottom = own.bottom();
        for (const PictureGroup* g : grid->groups()) {
            if (g->row() == group()->row()) {
                top = std::min(top, g->geometry().top());
                bottom = std::max(bottom, g->geometry().bottom());
            }
        }
        // setTop and setBottom move one edge and leave the other, so the rectangle grows. If this
        // pair spans 110 to 149 and a neighbour in its row 100 to 139, the row spans 100 to 149:
        // the top goes up by 10 and the bottom stays.
        r.setTop(r.top() - (own.top() - top));
        r.setBottom(r.bottom() + (bottom - own.bottom()));
        return r;
    }
    QString text(QAccessible::Text t) const override {
        PictureGrid* grid = group()->grid();
        // The place is counted from one: the third of twelve groups reads "3 di 12". This replaces
        // any description set on the widget; in a table the headers tell the place instead.
        if (t == QAccessible::Description && grid && !grid->isTable()) {
            return QStringLiteral("%1 di %2")
                .arg(grid->indexOf(group()) + 1)
                .arg(grid->groups().size());
        }
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override {
        // Must mirror GridAccessible::child(): in a table the way up passes through the cell, in a
        // list it goes straight to the grid. A group without a grid keeps its widget's parent.
        if (GridAccessible* grid = gridInterface()) {
            return group()->grid()->isTable() ? grid->placeOf(group()) : grid;
        }
        return QAccessibleWidget::parent();
    }
    int childCount() const override { return int(group()->members().size()); }
    // Pictures come from the group's member list, not from its child widgets, so they need not be
    // children of the group's widget. The order is that of members().
    QAccessibleInterface* child(int index) const override {
        const auto& members = group()->members();
        return index >= 0 && index < int(members.size())
                   ? QAccessible::queryAccessibleInterface(members.at(std::size_t(index)).data())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& members = group()->members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (child && members[i].data() == child->object()) {
                return int(i);
            }
        }
        return -1;
    }
};

}  // namespace

QAccessibleInterface* groupedRoleFor(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (className == QLatin1String(ScreenWindow::staticMetaObject.className())) {
        return new UngroupedChildren(widget, QAccessible::Window);
    }
    if (className == QLatin1String(PictureElement::staticMetaObject.className())) {
        return new PictureAccessible(widget);
    }
    if (className == QLatin1String(PictureGroup::staticMetaObject.className())) {
        return new GroupAccessible(static_cast<PictureGroup*>(widget));
    }
    if (className == QLatin1String(PictureGrid::staticMetaObject.className())) {
        return new GridAccessible(static_cast<PictureGrid*>(widget));
    }
    return nullptr;
}

}  // namespace toolkit
