// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility/accessiblesentences.h"

#include <QAccessibleWidget>

#include "toolkit/accessibility/readonlytable.h"
#include "toolkit/widgets/sentencetable.h"

namespace toolkit {
namespace {

// A table of sentences: one column, a row a cell. A reader that reads a whole row as the focus
// moves up or down then reads the one sentence, and nothing else.
class SentenceTableAccessible : public QAccessibleWidget, public ReadOnlyTable {
  public:
    explicit SentenceTableAccessible(SentenceTable* table)
        : QAccessibleWidget(table, QAccessible::Table) {}
    // The cast is unchecked: it holds because the constructor takes nothing but a SentenceTable.
    SentenceTable* table() const { return static_cast<SentenceTable*>(widget()); }

    // The result is a bare pointer, so `this` must first become the table interface. With two
    // bases that part lies at another address than the widget part, and a caller given plain
    // `this` would misread it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return table()->rowCount(); }
    // A row the table does not have comes back null and gives no child.
    QAccessibleInterface* child(int index) const override {
        SentenceRow* r = table()->row(index);
        return r ? QAccessible::queryAccessibleInterface(r) : nullptr;
    }
    // Only a row of this same table has an index here; null, another kind of object or another
    // table's row gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* r = child ? qobject_cast<const SentenceRow*>(child->object()) : nullptr;
        return r && r->table() == table() ? r->index() : -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The cell is the very interface that child() gives, so row numbers and child indexes always
    // agree.
    QAccessibleInterface* cellAt(int row, int column) const override {
        return column == 0 ? child(row) : nullptr;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return 1; }
    int rowCount() const override { return table()->rowCount(); }
};

// A row widget shown as the single cell of its table row. It keeps no place of its own: its index
// and its table are asked of the row each time.
class SentenceRowAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit SentenceRowAccessible(SentenceRow* row) : QAccessibleWidget(row, QAccessible::Cell) {}
    SentenceRow* row() const { return static_cast<SentenceRow*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    // The sentence is given as the name alone; a request for a description, value or help gets an
    // empty string.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? row()->sentence() : QString();
    }
    // Taken from the row's own table, not from the parent widget, so that going up from a cell
    // reaches the table whose child() gave it.
    QAccessibleInterface* parent() const override { return table(); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row()->index(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(row()->table());
    }
};

}  // namespace

// The casts rest on `className` naming the object's own class or a base of it, as Qt passes it to
// an interface factory. Null means the object is neither of these two.
QAccessibleInterface* sentenceTableRoleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(SentenceTable::staticMetaObject.className())) {
        return new SentenceTableAccessible(static_cast<SentenceTable*>(object));
    }
    if (className == QLatin1String(SentenceRow::staticMetaObject.className())) {
        return new SentenceRowAccessible(static_cast<SentenceRow*>(object));
    }
    return nullptr;
}

}  // namespace toolkit
