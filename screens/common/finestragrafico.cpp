// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/finestragrafico.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

#include "screens/common/graficodesign.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/chart/chartdesign.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/colouredbutton.h"

namespace common {
namespace {

// Looks at what the keys and the clicks on the chart chose once the chart has handled them; after
// Ctrl + C, the chart's own copy, lets the screen add to it.
class AscoltaGrafico : public QObject {
  public:
    AscoltaGrafico(QObject* grafico, std::function<void()> scelta, std::function<void()> copiato,
                   std::function<void()> chiesta)
        : QObject(grafico),
          scelta_(std::move(scelta)),
          copiato_(std::move(copiato)),
          chiesta_(std::move(chiesta)) {}

    bool eventFilter(QObject* /*grafico*/, QEvent* event) override {
        // The chart's copy is a shortcut: the chart sees only the override that comes first.
        if (copiato_ && event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            QTimer::singleShot(0, this, copiato_);
        } else if (event->type() == QEvent::KeyPress && invio(static_cast<QKeyEvent*>(event))) {
            chiesta_();
            return true;
        } else if (event->type() == QEvent::KeyPress ||
                   event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, scelta_);
        }
        return false;
    }

  private:
    static bool invio(const QKeyEvent* tasto) {
        const bool semplice = (tasto->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        return semplice && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter);
    }

    std::function<void()> scelta_;
    std::function<void()> copiato_;
    std::function<void()> chiesta_;  // Enter: the whole description, which is long to hear
};

// Esc whichever control of the window has the focus, taken before any shortcut: the owner's Esc,
// which stops a run, would otherwise answer in this window too and neither would act.
class PrendeEsc : public QObject {
  public:
    PrendeEsc(QObject* finestra, std::function<void()> esc)
        : QObject(finestra), esc_(std::move(esc)) {}

    bool eventFilter(QObject* /*finestra*/, QEvent* event) override {
        const bool esc =
            (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (!esc) {
            return false;
        }
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            QTimer::singleShot(0, this, esc_);
        }
        return true;
    }

  private:
    std::function<void()> esc_;
};

// The rows over the plot they tell of, each a line of its own: the bars over the upper half of
// the chart, the checkpoints over the lower.
std::vector<toolkit::TwipsRect> postiRighe(const toolkit::TwipsRect& g, int barre,
                                           std::size_t tappe) {
    const int meta = g.height / 2;
    std::vector<toolkit::TwipsRect> posti;
    for (int i = 0; i < barre; ++i) {
        posti.push_back({g.left, g.top + meta * i / barre, g.width, meta / barre});
    }
    const int n = int(tappe);
    for (int k = 0; k < n; ++k) {
        posti.push_back({g.left, g.top + meta + meta * k / n, g.width, meta / n});
    }
    return posti;
}

void mostraTabella(toolkit::SentenceTable* tabella, bool mostrata) {
    tabella->setVisible(mostrata);
    for (int r = 0; r < tabella->rowCount(); ++r) {
        tabella->row(r)->setVisible(mostrata);
    }
}

}  // namespace

toolkit::ScreenWindow* FinestraGrafico::costruisci(const Progetto& progetto,
                                                   toolkit::ScreenWindow* sopra,
                                                   Risposte risposte) {
    toolkit::ScreenWindow* finestra = toolkit::buildScreen(progetto.schermo);
    if (sopra) {
        finestra->setOwner(sopra);
    }
    grafico_ = toolkit::addFrequencyChart(finestra, progetto.grafico);
    finestra->setStretching(progetto.nomeGrafico);
    toolkit::applyFocusOrder(finestra, progetto.ordineFuoco);
    posto_ = progetto.grafico.place;
    risposte_ = std::move(risposte);
    if (auto* vista = dynamic_cast<QObject*>(grafico_)) {
        auto detta = std::make_shared<int>(grafico_->chosen());
        vista->installEventFilter(new AscoltaGrafico(
            vista, [this, detta] { diciScelta(detta.get()); }, risposte_.copiato,
            [this] { diciTutto(); }));
    }
    // Esc, whichever of its controls has the focus (none of them takes the key): the owner's first,
    // to stop a run going on; otherwise it closes the window, as every window that is not a
    // designed screen.
    finestra->installEventFilter(new PrendeEsc(finestra, [this] { esc(); }));
    finestra_ = finestra;
    tabelle_.clear();
    tabella_ = nullptr;
    interruttore_ = progetto.scarto;
    toolkit::onClick(finestra, progetto.scarto, [this] {
        mostraScarto(!scarto_);
        toolkit::announce(
            finestra_, QString::fromUtf8(scarto_ ? kMostraScarto.detto : kMostraFrequenza.detto));
    });
    mostraScarto(scarto_);
    return finestra;
}

void FinestraGrafico::mostraScarto(bool scarto) {
    scarto_ = scarto;
    if (aperta()) {
        grafico_->showGap(scarto);
    }
    aggiornaInterruttore();
}

// Named for what a press shows next, as its caption.
void FinestraGrafico::aggiornaInterruttore() {
    if (!finestra_ || !interruttore_) {
        return;
    }
    auto* bottone = toolkit::control<toolkit::ColouredButton>(finestra_, *interruttore_);
    if (!bottone) {
        return;
    }
    const Vista& prossima = scarto_ ? kMostraFrequenza : kMostraScarto;
    bottone->setText(QString::fromUtf8(prossima.didascalia));
    bottone->setAccessibleDescription(QString::fromUtf8(prossima.descrizione));
}

bool FinestraGrafico::copia() {
    if (!aperta()) {
        return false;
    }
    grafico_->copyToClipboard();
    return true;
}

void FinestraGrafico::chiudi() {
    if (finestra_) {
        finestra_->close();
    }
}

// Its lines one sentence after another, as a reader asked for them.
void FinestraGrafico::diciTutto() {
    if (aperta()) {
        toolkit::announce(finestra_,
                          grafico_->description().split(u'\n').join(QStringLiteral(". ")));
    }
}

void FinestraGrafico::esc() {
    if (!esc_ || !esc_()) {
        chiudi();
    }
}

void FinestraGrafico::diciScelta(int* detta) {
    if (!aperta() || grafico_->chosen() == *detta) {
        return;
    }
    *detta = grafico_->chosen();
    risposte_.scelta();
}

// The table for `tappe` checkpoints, made the first time so many are met, one Tab stop after the
// chart. It draws nothing: the window looks as it did without it.
toolkit::SentenceTable* FinestraGrafico::tabellaPer(int barre, std::size_t tappe) {
    QPointer<toolkit::SentenceTable>& tabella = tabelle_[tappe];
    if (!tabella) {
        tabella = new toolkit::SentenceTable(finestra_, QStringLiteral("il grafico in tabella"),
                                             postiRighe(posto_, barre, tappe));
        tabella->setObjectName(QStringLiteral("tabellaGrafico"));
        for (int r = 0; r < tabella->rowCount(); ++r) {
            tabella->row(r)->setObjectName(QStringLiteral("tabellaGrafico(%1)").arg(r));
        }
        tabella->followInFocusOrder(toolkit::widgetOf(grafico_));
        mostraTabella(tabella, false);
    }
    return tabella;
}

void FinestraGrafico::mostraRighe(const std::vector<QString>& barre,
                                  const std::vector<QString>& tappe) {
    if (!aperta()) {
        return;
    }
    const int n = int(barre.size());
    toolkit::SentenceTable* tabella = tabellaPer(n, tappe.size());
    for (int i = 0; i < n; ++i) {
        tabella->setSentence(i, barre[std::size_t(i)]);
    }
    for (std::size_t k = 0; k < tappe.size(); ++k) {
        tabella->setSentence(n + int(k), tappe[k]);
    }
    if (tabella == tabella_) {
        return;
    }
    toolkit::SentenceTable* prima = tabella_;
    tabella_ = tabella;
    mostraTabella(tabella, true);
    if (!prima) {
        return;
    }
    const auto* fuoco = qobject_cast<toolkit::SentenceRow*>(finestra_->focusWidget());
    if (fuoco && fuoco->table() == prima) {
        tabella->moveTo(std::min(fuoco->index(), tabella->rowCount() - 1));
        tabella->row(tabella->currentRow())->setFocus(Qt::OtherFocusReason);
    }
    mostraTabella(prima, false);
}

}  // namespace common
