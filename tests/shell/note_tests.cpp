// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The note prints an empty line and the credits at each press, below what is already there, and
// starts again at the top of a fresh window after it was closed.
#include <QAbstractButton>

#include "app/screens.h"
#include "screens/menu/form17.h"
#include "tests/support/screens.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

void press(host::ScreenHost& host, ScreenId screen, const char* name) {
    QTest::mouseClick(support::control<QAbstractButton>(host, screen, name), Qt::LeftButton);
}

toolkit::DrawingSurface* noteSurface(const host::ScreenHost& host) {
    return host.window(ScreenId::Form17)->surface();
}

// The line each printed text stands on, counted from 0 at the top.
QList<int> linesPrinted(const host::ScreenHost& host) {
    QList<int> lines;
    const double height = noteSurface(host)->lineHeightTwips();
    for (const auto& printed : noteSurface(host)->printedLines()) {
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
    void init() {
        host_.make(app::everyScreen());
        host_->show(ScreenId::Form3);
    }
    void cleanup() { host_.drop(); }

    void creditLinesHaveTheirForm() {
        for (const char* riga : menu::righeNota) {
            const QString line = QString::fromUtf8(riga);
            QVERIFY2(line.startsWith("  ") && line.at(2) != ' ', riga);
            QVERIFY2(line.size() >= 53 && line.size() <= 62, riga);
        }
    }

    void eachPressPrintsOneCopyBelowTheLast() {
        press(*host_, ScreenId::Form3, "nota");
        toolkit::ScreenWindow* note = host_->window(ScreenId::Form17);
        QVERIFY(!note->isMaximized());
        QCOMPARE(note->size(), QSize(312, 213));
        QCOMPARE(linesPrinted(*host_), QList<int>({1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(noteSurface(*host_)->printedLines().front().text,
                 QString::fromUtf8(menu::righeNota.front()));

        press(*host_, ScreenId::Form3, "nota");
        QCOMPARE(host_->window(ScreenId::Form17), note);
        QCOMPARE(linesPrinted(*host_),
                 QList<int>({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}));
    }

    void closingStartsAgainAtTheTop() {
        press(*host_, ScreenId::Form3, "nota");
        press(*host_, ScreenId::Form3, "nota");
        press(*host_, ScreenId::Form17, "Command1");
        QVERIFY(!host_->isOpen(ScreenId::Form17));
        press(*host_, ScreenId::Form3, "nota");
        QCOMPARE(linesPrinted(*host_), QList<int>({1, 2, 3, 4, 5, 6, 7}));
    }

    // The second copy runs behind the button, which stays on top of it.
    void theButtonStaysOverPrintedText() {
        press(*host_, ScreenId::Form3, "nota");
        press(*host_, ScreenId::Form3, "nota");
        toolkit::ScreenWindow* note = host_->window(ScreenId::Form17);
        auto* button = note->findChild<QAbstractButton*>("Command1");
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

  private:
    support::TestHost host_;
};

QTEST_MAIN(NoteTests)
#include "note_tests.moc"
