// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "toolkit/layout/scalable.h"

namespace toolkit {

// A single-line box with a thin flat border, in its designed colour. Disabled or read-only, its
// text keeps the normal dark colour, so that a number the class chose stays readable.
class TextBox : public QLineEdit, public Scalable {
    Q_OBJECT
  public:
    TextBox(const QColor& background, QWidget* parent);

    // A text longer than the box shows its start. Any text, typed or shown, too wide for the box
    // at its designed size is drawn smaller until it fits whole, down to half that size.
    void showText(const QString& text);
    // `whole` where it fits the box drawn no smaller than `smallestPixels` (or the designed size,
    // if smaller still), and `shorter` otherwise, `whole` then in the tooltip; weighed again at
    // every scale, until another text is shown.
    void showWholeOr(const QString& whole, const QString& shorter, double smallestPixels);
    // Boxes read down a column, as counts beside one another: those showing a choice of
    // showWholeOr show the same one, every whole text where all of them fit and every shorter one
    // where any does not, so that no long number looks smaller than a short one beside it.
    static void readAsColumn(std::span<TextBox* const> column);
    struct WholeOrShorter {
        QString whole;
        QString shorter;
    };
    // showWholeOr for several boxes at once, each column among them choosing once, after all of
    // them have their texts.
    static void showEachWholeOr(std::span<TextBox* const> boxes,
                                std::span<const WholeOrShorter> texts, double smallestPixels);
    // The whole value behind a shortened text, for the tooltip; a screen reader gets its spoken
    // form as the box's description.
    void setFullValue(const QString& full);

    // What a screen reader reads as the box's text, made from the text shown each time a reader
    // asks for it: the shown text keeps the design's digits, which a voice can misread, and a
    // reader is told of no other. Without a form, the text shown.
    void setSpokenForm(std::function<QString(const QString& shown)> form);
    QString spokenText() const;
    // The text shown, or the whole one it stands for where showWholeOr chose the shorter.
    QString wholeText() const;
    QString spokenTextOf(const QString& shown) const;
    bool hasSpokenForm() const { return bool(spokenForm_); }
    // The spoken text a reader was last told of, which becomes `now`.
    QString takeToldText(const QString& now);

    // What a screen reader says around the box's present text: `before` names it and `after`
    // follows it, until the text changes. While the box is empty the reader hears its own name
    // and `whenEmpty`.
    void setSpokenSentence(const QString& before, const QString& after);
    void setSpokenWhenEmpty(const QString& whenEmpty);

    void setScale(double scale) override;
    bool takeDesignedFont(const QFont& font) override;

    // Runs `change`, which empties or refills `boxes` at once, and tells a screen reader of each
    // box only what it ends with: at most one change of name and one of description. Emptied one
    // by one, every box would send its text, caret, selection, name and description in turn, and
    // a reader that weighs each of them falls seconds behind the key that asked for them all.
    static void changeTogether(std::span<TextBox* const> boxes,
                               const std::function<void()>& change);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void updateSpokenDescription();
    void fitText();
    void chooseWholeOrShorter();
    bool wholeFits() const;
    void showWholeOrShorter(bool whole);

    double scale_ = 1.0;
    bool designed_ = false;  // placed by its window
    QFont designedFont_;     // as the window gave it for the present scale
    QString whole_;          // and shorter_, while showWholeOr chooses between them
    QString shorter_;
    double smallestPixels_ = 0;
    std::shared_ptr<std::vector<QPointer<TextBox>>> column_;  // with itself, or none
    bool hasSentence_ = false;
    QString name_;       // its name when no sentence stands around its text
    QString spokenFor_;  // the text the sentence was made for
    QString before_;
    QString after_;
    QString whenEmpty_;
    std::function<QString(const QString&)> spokenForm_;
    QString told_;  // the spoken text a reader was last told of
};

}  // namespace toolkit
