// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/textbox.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "toolkit/platform/lightpalette.h"
#include "toolkit/widgets/frame.h"

namespace toolkit {

namespace {

// The boxes of the change under way and the events held back for them, in the order first met.
struct HeldBack {
    std::vector<QObject*> boxes;
    std::vector<std::pair<QPointer<QObject>, QAccessible::Event>> events;
};
HeldBack* held = nullptr;
// The handler that was there before the boxes' own, which every event goes on to.
QAccessible::UpdateHandler before = nullptr;

bool heldFor(QObject* object) {
    return held && std::find(held->boxes.begin(), held->boxes.end(), object) != held->boxes.end();
}

void filterEvents(QAccessibleEvent* event);

void sendOn(QAccessibleEvent* event) {
    if (before) {
        before(event);
        return;
    }
    // Qt hands an event to the platform's bridge only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterEvents);
}

// A box without the focus keeps its caret and its selection to itself: a reader that learns of
// them late takes the box for the focus, and then no longer announces the box that really gets
// it, as n after "SCEGLI ANCORA".
void filterEvents(QAccessibleEvent* event) {
    QObject* object = event->object();
    const QAccessible::Event type = event->type();
    if (heldFor(object)) {
        const auto kept = std::pair(QPointer<QObject>(object), type);
        const bool spoken =
            type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged;
        if (spoken &&
            std::find(held->events.begin(), held->events.end(), kept) == held->events.end()) {
            held->events.push_back(kept);
        }
        return;
    }
    auto* box = qobject_cast<TextBox*>(object);
    const bool quiet =
        type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
    if (box && quiet && !box->hasFocus()) {
        return;
    }
    // A reader is told the change of the spoken text, not of the shown one.
    const bool textChange = type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
                            type == QAccessible::TextUpdated;
    if (box && textChange && box->hasSpokenForm()) {
        const QString now = box->spokenText();
        const QString before = box->takeToldText(now);
        QAccessibleTextUpdateEvent spoken(box, 0, before, now);
        sendOn(&spoken);
        return;
    }
    sendOn(event);
}

void installFilter() {
    static const bool kInstalled = [] {
        before = QAccessible::installUpdateHandler(filterEvents);
        return true;
    }();
    (void)kInstalled;
}

}  // namespace

TextBox::TextBox(const QColor& background, QWidget* parent) : QLineEdit(parent) {
    // The border's place is kept by the style sheet; the line itself is drawn on device pixels.
    // The text colour is named for every state: a style sheet would otherwise take it from the
    // desktop's palette, and a disabled box would grey it out.
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid transparent; padding: 0px 1px;"
                                 " background: %1; color: %2; }")
                      .arg(background.name(), lightPalette().color(QPalette::Text).name()));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLineEdit::textChanged, this, &TextBox::updateSpokenDescription);
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitText);
    // Any other text ends the choice between a whole and a shorter one.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (smallestPixels_ > 0 && now != whole_ && now != shorter_) {
            smallestPixels_ = 0;
            setToolTip({});
        }
    });
    installFilter();
}

void TextBox::setSpokenSentence(const QString& before, const QString& after) {
    if (!hasSentence_) {
        name_ = accessibleName();
        hasSentence_ = true;
    }
    spokenFor_ = text();
    before_ = before;
    after_ = after;
    updateSpokenDescription();
}

void TextBox::setSpokenWhenEmpty(const QString& whenEmpty) {
    whenEmpty_ = whenEmpty;
    updateSpokenDescription();
}

void TextBox::updateSpokenDescription() {
    const bool sentence = hasSentence_ && spokenFor_ == text() && !text().isEmpty();
    const QString name = sentence && !before_.isEmpty() ? before_ : name_;
    const QString description = text().isEmpty() ? whenEmpty_ : sentence ? after_ : QString();
    if (hasSentence_ && name != accessibleName()) {
        setAccessibleName(name);
    }
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
    }
}

// Reached with Tab, a line edit selects its text before a screen reader learns of the focus: the
// reader then reads the selection first and skips the box itself. The caret stays where it was.
void TextBox::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselected);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void TextBox::showText(const QString& text) {
    smallestPixels_ = 0;
    whole_.clear();
    shorter_.clear();
    setText(text);
    setCursorPosition(0);
}

void TextBox::showWholeOr(const QString& whole, const QString& shorter, double smallestPixels) {
    whole_ = whole;
    shorter_ = shorter;
    smallestPixels_ = smallestPixels;
    chooseWholeOrShorter();
}

void TextBox::readAsColumn(std::span<TextBox* const> column) {
    auto together = std::make_shared<std::vector<QPointer<TextBox>>>(column.begin(), column.end());
    for (TextBox* box : column) {
        box->column_ = together;
    }
}

void TextBox::showEachWholeOr(std::span<TextBox* const> boxes,
                              std::span<const WholeOrShorter> texts, double smallestPixels) {
    const std::size_t n = std::min(boxes.size(), texts.size());
    for (std::size_t i = 0; i < n; ++i) {
        boxes[i]->whole_ = texts[i].whole;
        boxes[i]->shorter_ = texts[i].shorter;
        boxes[i]->smallestPixels_ = smallestPixels;
    }
    // A box of a column chooses for the whole column: once for each.
    std::vector<const void*> columns;
    for (std::size_t i = 0; i < n; ++i) {
        if (const void* column = boxes[i]->column_.get()) {
            if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
                continue;
            }
            columns.push_back(column);
        }
        boxes[i]->chooseWholeOrShorter();
    }
}

void TextBox::chooseWholeOrShorter() {
    if (!column_) {
        showWholeOrShorter(wholeFits());
        return;
    }
    // Only the boxes that show a choice now: an emptied one, or one with another text, has none.
    std::vector<TextBox*> choosing;
    for (const QPointer<TextBox>& box : *column_) {
        if (box && box->smallestPixels_ > 0) {
            choosing.push_back(box);
        }
    }
    const bool whole = std::all_of(choosing.begin(), choosing.end(),
                                   [](TextBox* box) { return box->wholeFits(); });
    for (TextBox* box : choosing) {
        box->showWholeOrShorter(whole);
    }
}

bool TextBox::wholeFits() const {
    QFont smallest = designed_ ? designedFont_ : font();
    const double designed = QFontInfo(smallest).pixelSize();
    if (designed > smallestPixels_) {
        smallest.setPixelSize(int(std::ceil(smallestPixels_)));
    }
    return QFontMetricsF(smallest).horizontalAdvance(whole_) <= width() - 8.0;
}

void TextBox::showWholeOrShorter(bool whole) {
    const QString& shown = whole ? whole_ : shorter_;
    const double keep = smallestPixels_;
    if (text() != shown) {
        setText(shown);
        setCursorPosition(0);
    }
    smallestPixels_ = keep;
    // A shorter form that is every digit anyway, as for a small count, needs no tooltip.
    setToolTip(shown == whole_ ? QString() : whole_);
}

void TextBox::setFullValue(const QString& full) {
    setToolTip(full);
    setAccessibleDescription(spokenTextOf(full));
}

void TextBox::setSpokenForm(std::function<QString(const QString& shown)> form) {
    spokenForm_ = std::move(form);
    told_ = spokenText();
}

QString TextBox::spokenTextOf(const QString& shown) const {
    return spokenForm_ && !shown.isEmpty() ? spokenForm_(shown) : shown;
}

QString TextBox::spokenText() const {
    return spokenTextOf(wholeText());
}

QString TextBox::wholeText() const {
    return !text().isEmpty() && text() == shorter_ ? whole_ : text();
}

QString TextBox::takeToldText(const QString& now) {
    return std::exchange(told_, now);
}

void TextBox::changeTogether(std::span<TextBox* const> boxes, const std::function<void()>& change) {
    installFilter();
    if (held) {  // already inside one: its end speaks for this one too
        held->boxes.insert(held->boxes.end(), boxes.begin(), boxes.end());
        change();
        return;
    }
    HeldBack mine;
    mine.boxes.assign(boxes.begin(), boxes.end());
    held = &mine;
    change();
    held = nullptr;
    for (const auto& [box, type] : mine.events) {
        if (box) {  // a box the change deleted says nothing
            QAccessibleEvent event(box.data(), type);
            QAccessible::updateAccessibility(&event);
        }
    }
}

bool TextBox::takeDesignedFont(const QFont& font) {
    designedFont_ = font;
    designed_ = true;
    setFont(font);
    return true;
}

void TextBox::setScale(double scale) {
    scale_ = scale;
    if (!designed_) {
        designedFont_ = font();
        designed_ = true;
    }
    if (smallestPixels_ > 0) {
        chooseWholeOrShorter();
    }
    fitText();
    update();
}

// The room is the box less its border, padding and the line edit's own margin, one pixel each
// side and two for the caret's margin.
void TextBox::fitText() {
    if (!designed_) {
        return;
    }
    const double room = width() - 8.0;
    QFont f = designedFont_;
    const double wide = QFontMetricsF(f).horizontalAdvance(text());
    if (room > 0 && wide > room) {
        const double share = std::max(0.5, room / wide);
        if (f.pixelSize() > 0) {
            f.setPixelSize(std::max(1, int(std::floor(f.pixelSize() * share))));
        } else {
            f.setPointSizeF(f.pointSizeF() * share);
        }
    }
    if (f != font()) {
        setFont(f);
    }
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawFrameRing(painter, rect(), 0, Qt::black, Qt::black, scale_);
}

}  // namespace toolkit
