// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as it starts, ending as soon as its first window has been painted; built once as
// the program is (the chart screen's instance made, its plugin not loaded), once with Qt Charts
// linked in and loaded at start, and once as an empty Qt window, so that scripts/bench-avvio.sh
// can time the three side by side.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#if defined(AVVIO_PROGRAMMA)
#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/simulation/grafico.h"
#include "toolkit/layout/fonts.h"
#endif
#if defined(AVVIO_CON_GRAFICI)
#include <QChart>
#endif

namespace {

// Quits once the first window's first paint has been handled and flushed.
class PrimoDisegno : public QObject {
  public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType() &&
            static_cast<QWidget*>(oggetto)->isWindow() && !visto_) {
            visto_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    bool visto_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrimoDisegno primo;
    app.installEventFilter(&primo);
#if defined(AVVIO_CON_GRAFICI)
    // As if the chart's code were in the program: Qt Charts loaded before the first window.
    const void* volatile caricato = &QChart::staticMetaObject;
    (void)caricato;
#endif
#if defined(AVVIO_PROGRAMMA)
    toolkit::installFontStandIns();
    host::ScreenHost schermi(app::everyScreen());
    simulation::Grafico grafico(schermi);
    return schermi.start();
#else
    QWidget finestra;
    finestra.showMaximized();
    return QApplication::exec();
#endif
}
