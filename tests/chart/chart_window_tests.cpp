// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Grafico" under a real window manager: its window belongs to the simulation screen, stays above
// it when the pupil touches that screen, comes forward on "GRAFICO", goes with the screen, and
// fills the window it is maximised in.
#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "app/screens.h"
#include "host/screenhost.h"
#include "tests/support/screens.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;

namespace {

QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(10'000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The clients as the window manager stacks them, bottom first.
QList<WId> pila() {
    const QString riga = esegui("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<WId> ids;
    const qsizetype inizio = riga.indexOf('#');
    if (inizio < 0) {
        return ids;
    }
    for (const QString& parte : riga.mid(inizio + 1).split(',', Qt::SkipEmptyParts)) {
        ids << WId(parte.trimmed().toULongLong(nullptr, 16));
    }
    return ids;
}

bool sopra(const QWidget* alto, const QWidget* basso) {
    const QList<WId> p = pila();
    return p.contains(alto->winId()) && p.contains(basso->winId()) &&
           p.indexOf(alto->winId()) > p.indexOf(basso->winId());
}

// A press of the real mouse, which the window manager sees, as a finger on a whiteboard.
void tocca(QPoint globale) {
    esegui("xdotool",
           {"mousemove", QString::number(globale.x()), QString::number(globale.y()), "click", "1"});
}

// The texts the chart's plots drew cut short, each after its plot's name.
QStringList tagliati(QWidget* finestra) {
    QStringList cut;
    for (auto* view : finestra->findChildren<QGraphicsView*>()) {
        for (QGraphicsItem* item : view->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsTextItem*>(item);
            if (t && t->isVisible() &&
                (t->toPlainText().endsWith(QStringLiteral("...")) ||
                 t->toPlainText().endsWith(QChar(0x2026)))) {
                cut << view->objectName() + QStringLiteral(": ") + t->toPlainText();
            }
        }
    }
    return cut;
}

}  // namespace

class ChartWindowTests : public QObject {
    Q_OBJECT
    support::TestHost host_;
    std::unique_ptr<toolkit::Zoom> zoom_;

    toolkit::ScreenWindow* simulazione() const { return host_->window(ScreenId::Form1); }
    toolkit::ScreenWindow* grafico() const { return host_->window(ScreenId::Grafico); }

    void premi(const char* nome) {
        auto* b = simulazione()->findChild<QAbstractButton*>(QString::fromLatin1(nome));
        QVERIFY(b);
        b->click();
    }

    // The simulation screen, a run of 1000 throws done, and its chart opened.
    void apri() {
        QVERIFY(support::open(*host_, ScreenId::Form1, support::Wait::Active));
        QTRY_VERIFY(simulazione()->isMaximized());
        simulazione()->findChild<QWidget*>("n")->setProperty("text", "1000");
        premi("Command1");
        premi("Command4");
        QVERIFY(grafico());
        QVERIFY(support::waitInFront(grafico()));
    }

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() {
        QFETCH_GLOBAL(bool, adatta);
        zoom_ = std::make_unique<toolkit::Zoom>();
        zoom_->setFitsWindow(adatta);
        host_.make(app::everyScreen(), zoom_.get());
    }
    void cleanup() {
        host_.drop();
        zoom_.reset();
    }
    void initTestCase_data() {
        QTest::addColumn<bool>("adatta");
        QTest::newRow("100 %") << false;
        QTest::newRow("--adatta") << true;
    }

    // Touched where the chart does not cover it, the screen comes to the front and takes the
    // keys; its chart stays above it, and "GRAFICO" makes it the active window again.
    void staysAboveItsScreen() {
        apri();
        QCOMPARE(grafico()->parentWidget(), simulazione());
        const QString transitoria =
            esegui("xprop", {"-id", QString::number(grafico()->winId()), "WM_TRANSIENT_FOR"});
        QVERIFY2(transitoria.contains(QString::number(simulazione()->winId(), 16)),
                 qPrintable(transitoria + QString::number(simulazione()->winId(), 16)));
        const QRect coperto = grafico()->frameGeometry();
        const QRect schermo = simulazione()->geometry();
        QPoint punto = schermo.bottomLeft() + QPoint(8, -8);
        if (coperto.contains(punto)) {
            punto = schermo.bottomRight() + QPoint(-8, -8);
        }
        QVERIFY(!coperto.contains(punto));
        tocca(punto);
        QTRY_VERIFY(simulazione()->isActiveWindow());
        QVERIFY(grafico()->isVisible());
        QTRY_VERIFY(sopra(grafico(), simulazione()));

        toolkit::ScreenWindow* prima = grafico();
        premi("Command4");
        QCOMPARE(grafico(), prima);
        QTRY_VERIFY(grafico()->isActiveWindow());
        QVERIFY(sopra(grafico(), simulazione()));
    }

    // During a long run: GRAFICO opens, the chart takes the keys and its counts move; TORNA
    // ends the run and closes the chart with the screen.
    void opensDuringARun() {
        QVERIFY(support::open(*host_, ScreenId::Form1, support::Wait::Active));
        simulazione()->findChild<QWidget*>("n")->setProperty("text", "100000000000");
        premi("Command1");
        QVERIFY(!grafico());
        premi("Command4");
        QVERIFY(grafico());
        QVERIFY(support::waitInFront(grafico()));
        QWidget* vista = grafico()->findChild<QWidget*>(QStringLiteral("grafico"));
        const auto descrizione = [vista] {
            return toolkit::asFrequencyChart(vista)->description();
        };
        const QString prima = descrizione().section('\n', 0, 0);
        QTRY_VERIFY(descrizione().section('\n', 0, 0) != prima);
        QVERIFY(descrizione().contains(QStringLiteral("su 100.000.000.000")));
        esegui("xdotool", {"key", "4"});
        QTRY_COMPARE(toolkit::asFrequencyChart(vista)->chosen(), 4);
        auto* ferma = simulazione()->findChild<QWidget*>(QStringLiteral("FERMA"));
        QVERIFY(ferma && ferma->isVisible());
        premi("Command3");
        QTRY_VERIFY(!host_->isOpen(ScreenId::Form1));
        QVERIFY(!host_->isOpen(ScreenId::Grafico));
    }

    // After a run, and on a chart closed and opened again, every label of both plots is drawn
    // whole, at the size the window takes on this screen.
    void labelsWholeAfterARunAndReopened() {
        apri();
        for (int volta = 0; volta < 3; ++volta) {
            QVERIFY(QTest::qWaitForWindowExposed(grafico()));
            // Laid out as it is before it is painted.
            for (int giro = 0; giro < 3; ++giro) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            const QStringList cut = tagliati(grafico());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'|')));
            grafico()->close();
            QTRY_VERIFY(!host_->isOpen(ScreenId::Grafico));
            premi("Command4");
            QVERIFY(grafico());
            QVERIFY(support::waitInFront(grafico()));
        }
    }

    void goesWithItsScreen_data() {
        QTest::addColumn<QString>("come");
        QTest::newRow("TORNA") << "TORNA";
        QTest::newRow("the window manager's close") << "wm";
    }

    // "TORNA", or the screen closed by the window system, closes the chart with it: nothing is
    // left over the two-dice menu to catch the taps meant for it.
    void goesWithItsScreen() {
        QFETCH(QString, come);
        apri();
        const WId id = grafico()->winId();
        if (come == QStringLiteral("TORNA")) {
            premi("Command3");
        } else {
            QProcess::execute("wmctrl", {"-i", "-c", QString::number(simulazione()->winId())});
        }
        QTRY_VERIFY(!host_->isOpen(ScreenId::Form1));
        QVERIFY(!host_->isOpen(ScreenId::Grafico));
        QTRY_VERIFY(!esegui("xprop", {"-root", "_NET_CLIENT_LIST"})
                         .contains(QStringLiteral("0x%1").arg(id, 0, 16)));
    }

    // Maximised, the plots fill the window and the buttons keep to its bottom corners.
    void maximisedItFills() {
        apri();
        toolkit::ScreenWindow* g = grafico();
        g->showMaximized();
        QTRY_VERIFY(g->isMaximized());
        QTRY_VERIFY(g->width() > 1000);
        auto* vista = g->findChild<QWidget*>(QStringLiteral("grafico"));
        const int bordo = int(std::ceil(8 * g->scale()));  // 120 twips and a pixel
        QTRY_VERIFY(g->width() - vista->geometry().right() <= bordo + 1);
        auto* chiudi = g->findChild<QAbstractButton*>(QStringLiteral("chiudi"));
        auto* cancella = g->findChild<QAbstractButton*>(QStringLiteral("cancella"));
        QVERIFY(g->width() - chiudi->geometry().right() <= bordo + 1);
        QVERIFY(g->height() - chiudi->geometry().bottom() <= bordo + 1);
        QVERIFY(cancella->geometry().left() <= bordo);
        QVERIFY(vista->geometry().bottom() < chiudi->geometry().top());
        QVERIFY(vista->height() > g->height() * 8 / 10);
        // Back to its size, back to its design.
        g->showNormal();
        QTRY_VERIFY(!g->isMaximized());
        QTRY_COMPARE(vista->size(), toolkit::pixelRect({120, 120, 11640, 6960}, g->scale()).size());
    }
};

QTEST_MAIN(ChartWindowTests)
#include "chart_window_tests.moc"
