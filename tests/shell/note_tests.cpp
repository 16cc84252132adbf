// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The note prints an empty line and the credits at each press, below what is already there, and
// starts again at the top of a fresh window after it was closed.
#include <QAbstractButton>

#include "shell/form17.h"
#include "shell/toolkit/drawingsurface.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"
#include "tests/shell/suites.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

void press(ScreenId screen, const char* name) {
    QTest::mouseClick(toolkit::control<QAbstractButton>(ScreenHost::window(screen), name),
                      Qt::LeftButton);
}

toolkit::DrawingSurface* noteSurface() {
    return ScreenHost::window(ScreenId::Form17)->surface();
}

// The line each printed text stands on, counted from 0 at the top.
QList<int> linesPrinted() {
    QList<int> lines;
    const double height = noteSurface()->lineHeightTwips();
    for (const auto& printed : noteSurface()->printedLines()) {
        if (printed.at.x() != 0) {
            return {};
        }
        lines << qRound(printed.at.y() / height);
    }
    return lines;
}

}  // namespace

class NoteTests : public QObject {
    Q_OBJECT
  private slots:
    void init() { ScreenHost::show(ScreenId::Form3); }
    void cleanup() { closeEveryScreen(); }

    void creditLinesHaveTheirForm() {
        for (const char* riga : shell::Form17::righeNota) {
            const QString line = QString::fromUtf8(riga);
            QVERIFY2(line.startsWith("  ") && line.at(2) != ' ', riga);
            QVERIFY2(line.size() >= 53 && line.size() <= 62, riga);
        }
    }

    void eachPressPrintsOneCopyBelowTheLast() {
        press(ScreenId::Form3, "nota");
        toolkit::ScreenWindow* note = ScreenHost::window(ScreenId::Form17);
        QVERIFY(!note->isMaximized());
        QCOMPARE(note->size(), QSize(312, 213));
        QCOMPARE(linesPrinted(), QList<int>({1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(noteSurface()->printedLines().front().text,
                 QString::fromUtf8(shell::Form17::righeNota.front()));

        press(ScreenId::Form3, "nota");
        QCOMPARE(ScreenHost::window(ScreenId::Form17), note);
        QCOMPARE(linesPrinted(), QList<int>({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}));
    }

    void closingStartsAgainAtTheTop() {
        press(ScreenId::Form3, "nota");
        press(ScreenId::Form3, "nota");
        press(ScreenId::Form17, "Command1");
        QVERIFY(!ScreenHost::isOpen(ScreenId::Form17));
        press(ScreenId::Form3, "nota");
        QCOMPARE(linesPrinted(), QList<int>({1, 2, 3, 4, 5, 6, 7}));
    }

    // The second copy runs behind the button, which stays on top of it.
    void theButtonStaysOverPrintedText() {
        press(ScreenId::Form3, "nota");
        press(ScreenId::Form3, "nota");
        toolkit::ScreenWindow* note = ScreenHost::window(ScreenId::Form17);
        auto* button = toolkit::control<QAbstractButton>(note, "Command1");
        const QImage image = note->grab().toImage();
        const QColor fill = button->palette().color(QPalette::Button);
        for (int x = button->x() + 4; x < button->x() + 12; ++x) {
            QCOMPARE(image.pixelColor(x, button->y() + 4), fill);
        }
        // ...while the printed text is really there, in the window's text colour.
        bool inked = false;
        for (int y = 0; y < button->y() && !inked; ++y) {
            for (int x = 0; x < note->width() && !inked; ++x) {
                inked = qGray(image.pixel(x, y)) < 80;
            }
        }
        QVERIFY(inked);
    }
};

static RegisterSuite<NoteTests> registered;
#include "note_tests.moc"
