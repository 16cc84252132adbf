// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The way in to "Eventi": one more button on the two-dice screen, which is otherwise the screen it
// was, pixel for pixel, against a picture of it taken before the button came.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include <algorithm>

#include "app/screens.h"
#include "host/screenhost.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;

namespace {

// The designed place of the new button.
const QRect kPulsante = toolkit::pixelRect({1560, 7680, 3735, 1305});

// Where the picture is not compared on this platform: nowhere on Debian, where it was taken. A
// Windows build draws its glyphs with Qt's own FreeType, fully hinted, where Debian's asks
// fontconfig and hints them lightly, so that every caption differs in its pixels and in the
// spacing of its letters: there the picture is compared outside the captions, which lie inside the
// labels and inside the buttons' three-pixel edges, and each caption is only checked to be drawn.
// The new button may differ anywhere.
QList<QRect> areeDeiTesti(QWidget* finestra) {
    QList<QRect> aree;
#ifdef Q_OS_WIN
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        const QRect r(w->mapTo(finestra, QPoint()), w->size());
        if (r.intersects(kPulsante)) {
            continue;
        }
        if (qobject_cast<QLabel*>(w)) {
            aree.append(r);
        } else if (qobject_cast<QAbstractButton*>(w)) {
            aree.append(r.adjusted(3, 3, -3, -3));
        }
    }
#else
    Q_UNUSED(finestra);
#endif
    return aree;
}

bool haInchiostro(const QImage& immagine, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(immagine.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

QWidget* tabDopo(QWidget* w) {
    do {
        w = w->nextInFocusChain();
    } while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

}  // namespace

class DueDadiTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { host_.make(app::everyScreen()); }
    void cleanup() { host_.drop(); }

    void unchangedOutsideTheNewButton() {
        toolkit::ScreenWindow* w = support::open(*host_, ScreenId::Form4);
        QVERIFY(w);
        const QImage prima(QStringLiteral(DUEDADI_RIFERIMENTO));
        QVERIFY(!prima.isNull());
        const QImage ora = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage riferimento = prima.convertToFormat(QImage::Format_RGB32);
        const QRect confronto = QRect(QPoint(), ora.size()) & QRect(QPoint(), riferimento.size());
        // At least the whole design, and all of the new button.
        QVERIFY(confronto.contains(toolkit::pixelRect({0, 0, 10890, 7395})));
        QVERIFY(confronto.contains(kPulsante));
        const QList<QRect> testi = areeDeiTesti(w);
        for (const QRect& testo : testi) {
            QVERIFY(haInchiostro(ora, testo) && haInchiostro(riferimento, testo));
        }
        int diversi = 0;
        int dentro = 0;
        for (int y = confronto.top(); y <= confronto.bottom(); ++y) {
            for (int x = confronto.left(); x <= confronto.right(); ++x) {
                if (ora.pixel(x, y) == riferimento.pixel(x, y) ||
                    std::any_of(testi.begin(), testi.end(),
                                [x, y](const QRect& testo) { return testo.contains(x, y); })) {
                    continue;
                }
                if (kPulsante.contains(x, y)) {
                    ++dentro;
                } else {
                    ++diversi;
                }
            }
        }
        QCOMPARE(diversi, 0);
        QVERIFY(dentro > 0);
        QCOMPARE(w->findChild<QWidget*>("eventi")->geometry(), kPulsante);
        // Painted as its neighbours are.
        QCOMPARE(ora.pixel(kPulsante.center().x(), kPulsante.top() + 4), qRgb(242, 254, 207));
    }

    // After the simulation, before "Torna".
    void lastButOneInTheFocusOrder() {
        QVERIFY(support::open(*host_, ScreenId::Form4));
        QWidget* w = host_->window(ScreenId::Form4)->findChild<QWidget*>("simulazione");
        QCOMPARE(tabDopo(w)->objectName(), QStringLiteral("eventi"));
        QCOMPARE(tabDopo(tabDopo(w))->objectName(), QStringLiteral("torna"));
        QCOMPARE(host_->window(ScreenId::Form4)->focusWidget()->objectName(),
                 QStringLiteral("Casiposs"));
    }

    void opensEventiAndBack_data() {
        QTest::addColumn<int>("tasto");  // 0 for the mouse
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void opensEventiAndBack() {
        QFETCH(int, tasto);
        toolkit::ScreenWindow* dueDadi = support::open(*host_, ScreenId::Form4);
        QVERIFY(dueDadi);
        for (int volta = 0; volta < 2; ++volta) {
            auto* eventi = dueDadi->findChild<QAbstractButton*>("eventi");
            QCOMPARE(eventi->accessibleName(),
                     QStringLiteral("Scegli tu un evento e calcola la sua probabilità"));
            if (tasto == 0) {
                QTest::mouseClick(eventi, Qt::LeftButton);
            } else {
                eventi->setFocus();
                QTest::keyClick(eventi, Qt::Key(tasto));
            }
            QTRY_VERIFY(host_->isOpen(ScreenId::Eventi));
            toolkit::ScreenWindow* w = host_->window(ScreenId::Eventi);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(w->isMaximized());
            QCOMPARE(w->windowTitle(), QStringLiteral("Eventi"));
            QTest::mouseClick(w->findChild<QAbstractButton*>("Ctorna"), Qt::LeftButton);
            QTRY_VERIFY(!host_->isOpen(ScreenId::Eventi));
            QVERIFY(host_->isOpen(ScreenId::Form4));
        }
    }

  private:
    support::TestHost host_;
};

QTEST_MAIN(DueDadiTests)
#include "due_dadi_tests.moc"
