// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/simulation_screen/schermo.h"

#include <QAbstractButton>

#include "shell/form4.h"
#include "shell/toolkit/screenwindow.h"
#include "tests/engine/support/sorgentescriptata.h"

using host::ScreenHost;
using host::ScreenId;

namespace schermo {
namespace {

FabbricaSorgente& fabbrica() {
    static FabbricaSorgente f;
    return f;
}

}  // namespace

void usaSorgente(FabbricaSorgente f) {
    fabbrica() = std::move(f);
}

void usaLanci(const Lanci& lanci) {
    usaSorgente([lanci] {
        return std::make_unique<SorgenteScriptata>(SorgenteScriptata::valoriPerLanci(lanci));
    });
}

simulation::Form1& apri() {
    ScreenHost::show(ScreenId::Form1);
    [&] { QVERIFY(QTest::qWaitForWindowActive(finestra())); }();
    return *ScreenHost::instanceAs<simulation::Form1>(ScreenId::Form1);
}

toolkit::ScreenWindow* finestra() {
    return ScreenHost::window(ScreenId::Form1);
}

void premi(const char* pulsante) {
    auto* p = controllo<QAbstractButton>(QString::fromLatin1(pulsante));
    QVERIFY2(p, pulsante);
    QTest::mouseClick(p, Qt::LeftButton);
}

void scriviN(const QString& testo) {
    QLineEdit* n = casella("n");
    n->setFocus();
    QTest::keyClick(n, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(n, Qt::Key_Delete);
    QTest::keyClicks(n, testo);
}

void esegui(const QString& testo) {
    scriviN(testo);
    premi("Command1");
}

QString nomeConteggio(int riga) {
    return QStringLiteral("text1(%1)").arg(riga);
}
QString nomeFrequenza(int riga) {
    return QStringLiteral("Text2(%1)").arg(riga);
}

QStringList risultati() {
    QStringList testi;
    for (int riga = 0; riga < 11; ++riga) {
        testi << casella(nomeConteggio(riga))->text() << casella(nomeFrequenza(riga))->text();
    }
    return testi << casella("Text3")->text() << casella("Text4")->text();
}

qint64 sommaConteggi() {
    qint64 somma = 0;
    for (int riga = 0; riga < 11; ++riga) {
        somma += casella(nomeConteggio(riga))->text().toLongLong();
    }
    return somma;
}

void Pulizia::prima() {
    prima_ = QApplication::topLevelWidgets();
}

void Pulizia::dopo() {
    ScreenHost::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidgetList ora = QApplication::topLevelWidgets();
    std::sort(ora.begin(), ora.end());
    std::sort(prima_.begin(), prima_.end());
    QCOMPARE(ora, prima_);
}

std::vector<SuiteFactory>& suite() {
    static std::vector<SuiteFactory> tutte;
    return tutte;
}

}  // namespace schermo

// The two screens these suites open; Form1 gets the dice the running test chose.
std::unique_ptr<host::Screen> host::createScreen(ScreenId id) {
    switch (id) {
        case ScreenId::Form1:
            return std::make_unique<simulation::Form1>(
                schermo::fabbrica()(), std::make_unique<simulation::OrologioFisso>(36000.25));
        case ScreenId::Form4:
            return std::make_unique<shell::Form4>();
        default:
            return nullptr;
    }
}
