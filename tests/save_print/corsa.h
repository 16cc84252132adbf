// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QLocale>
#include <QProcess>
#include <QtTest>
#include <array>
#include <memory>
#include <utility>

#include "engine/statosimulazione.h"
#include "screens/simulation/resoconto.h"
#include "tests/engine/support/sorgentescriptata.h"

// A run of scripted throws through the engine, and the texts that the simulation screen writes
// for it in its boxes: what a saved or printed run must carry, number for number.
namespace corsa {

using namespace engine;
using namespace simulation;

using Lanci = QList<std::pair<int, int>>;

// Every one of the 36 cases once, then a few sevens and twos, so that no two sums share a count.
inline Lanci lanciDiProva() {
    Lanci lanci;
    for (int primo = 1; primo <= 6; ++primo) {
        for (int secondo = 1; secondo <= 6; ++secondo) {
            lanci << std::pair{primo, secondo};
        }
    }
    lanci << std::pair{3, 4} << std::pair{1, 1} << std::pair{6, 5} << std::pair{2, 6};
    return lanci;
}

// The sum s among the first k throws of `lanci`, repeated from the first after the last.
inline quint64 volteDellaSomma(const Lanci& lanci, quint64 k, int s) {
    quint64 nelGiro = 0;
    quint64 nelResto = 0;
    const quint64 giri = k / quint64(lanci.size());
    const quint64 resto = k % quint64(lanci.size());
    for (qsizetype i = 0; i < lanci.size(); ++i) {
        if (lanci[i].first + lanci[i].second == s) {
            ++nelGiro;
            nelResto += quint64(i) < resto ? 1 : 0;
        }
    }
    return giri * nelGiro + nelResto;
}

struct Corsa {
    Resoconto resoconto;
    std::array<QString, 11> volte;  // the sum s at s - 2
    std::array<QString, 11> frequenze;
    QString media;
    QString sqm;
};

// n throws of `lanci`, complete, made on 25 December 2026 at 17:58:03.
inline Corsa corsaScriptata(quint64 n, int sommaScelta = 7, const Lanci& lanci = lanciDiProva()) {
    StatoSimulazione stato(
        std::make_unique<SorgenteScriptata>(SorgenteScriptata::valoriPerLanci(lanci)),
        std::make_unique<OrologioFisso>(1.0));
    const QLocale locale(QLocale::Italian, QLocale::Italy);
    StatoSimulazione::Avvio avvio = stato.avviaEsecuzione(QString::number(n), {}, locale);
    Corsa c;
    if (!avvio.esecuzione) {
        qWarning("the scripted run was refused");
        return c;
    }
    avvio.esecuzione->attendiFine();
    stato.concludiEsecuzione(
        *avvio.esecuzione, {},
        [&c](PostoTesto posto, const QString& testo) {
            switch (posto.tipo) {
                case PostoTesto::Tipo::Conteggio:
                    c.volte[std::size_t(posto.somma - 2)] = testo;
                    break;
                case PostoTesto::Tipo::FrequenzaRelativa:
                    c.frequenze[std::size_t(posto.somma - 2)] = testo;
                    break;
                case PostoTesto::Tipo::Media:
                    c.media = testo;
                    break;
                case PostoTesto::Tipo::Sqm:
                    c.sqm = testo;
                    break;
            }
        },
        locale);
    c.resoconto.risultati = avvio.esecuzione->risultati();
    c.resoconto.sommaScelta = sommaScelta;
    c.resoconto.quando = QDateTime(QDate(2026, 12, 25), QTime(17, 58, 3));
    c.resoconto.fine = FineCorsa::Completa;
    return c;
}

// The same throws ended as `fine` says: a run cut short counts as one of ten million asked.
inline Corsa corsaTerminata(quint64 fatti, int sommaScelta, FineCorsa fine) {
    Corsa c = corsaScriptata(fatti, sommaScelta);
    if (fine != FineCorsa::Completa) {
        c.resoconto.risultati.lanciTotali = 10'000'000;
        c.resoconto.fine = fine;
    }
    return c;
}

// Even counts over the 36 pairs for `k` throws, the remainder to the first pairs, and `piu` more
// of the pair (3, 4): a run too long to throw in a test, its sum 7 a little off its theory.
inline ConteggiCoppie conteggiUniformi(quint64 k, quint64 piu = 0) {
    ConteggiCoppie c;
    const quint64 base = k >= piu ? k - piu : 0;
    for (std::size_t i = 0; i < ConteggiCoppie::kCelle; ++i) {
        c.celle[i] = base / ConteggiCoppie::kCelle + (i < base % ConteggiCoppie::kCelle ? 1 : 0);
    }
    c.aggiungi(3, 4, k - base);
    return c;
}

// A run of `totali` throws asked, `fatti` made and ended as `fine` says, with the checkpoints the
// engine keeps up to `fatti`, made of even counts: for a page of counts no test can throw.
inline Corsa corsaSintetica(quint64 fatti, quint64 totali, FineCorsa fine, int sommaScelta = 7) {
    Corsa c;
    RisultatiLanci& r = c.resoconto.risultati;
    r.lanciFatti = fatti;
    r.lanciTotali = totali;
    r.conteggi = conteggiUniformi(fatti, fatti / 1000);
    for (const quint64 k : lanciDeiPuntiDiControllo(totali)) {
        if (k <= fatti) {
            r.punti.push_back({k, conteggiUniformi(k, k / 50)});
        }
    }
    c.resoconto.sommaScelta = sommaScelta;
    c.resoconto.quando = QDateTime(QDate(2026, 12, 25), QTime(17, 58, 3));
    c.resoconto.fine = fine;
    return c;
}

// Runs a tool to its end; its standard output, or a failure that says what it wrote.
inline QByteArray esegui(const QString& programma, const QStringList& argomenti,
                         int millisecondi = 120'000) {
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(millisecondi) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        qWarning("%s failed: %s", qUtf8Printable(programma),
                 processo.readAllStandardError().constData());
        return {};
    }
    return processo.readAllStandardOutput();
}

}  // namespace corsa
