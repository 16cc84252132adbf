// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "toolkit/layout/design.h"

namespace toolkit {

class ScreenWindow;
class SentenceTable;

// One row of a sentence table: nothing to see, standing over the controls that show the row.
class SentenceRow : public QWidget {
    Q_OBJECT
  public:
    SentenceTable* table() const { return table_; }
    int index() const { return index_; }
    const QString& sentence() const { return sentence_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class SentenceTable;
    SentenceRow(SentenceTable* table, ScreenWindow* window, int index);
    SentenceTable* table_;
    int index_;
    QString sentence_;
};

// Rows of a screen that a screen reader meets as a table of one column, each row one sentence,
// in place of the boxes that show them: one stop of the Tab key, at the row last visited; Up and
// Down move by a row, Home and End (Ctrl too) to the first and the last. It draws nothing and
// lets clicks through, so the screen looks as before.
class SentenceTable : public QWidget {
    Q_OBJECT
  public:
    // One row for each place, in twips on `window`, first to last.
    SentenceTable(ScreenWindow* window, const QString& accessibleName,
                  const std::vector<TwipsRect>& rows);

    int rowCount() const { return int(rows_.size()); }
    SentenceRow* row(int index) const;
    int currentRow() const { return current_; }
    void setSentence(int row, const QString& sentence);

    // Moves the focus to `row`, within the table.
    void moveTo(int row);
    // Puts the table's stop right after `before` in the order of the Tab key.
    void followInFocusOrder(QWidget* before);

  private:
    void makeCurrent(int row);

    std::vector<SentenceRow*> rows_;
    int current_ = 0;
};

}  // namespace toolkit
