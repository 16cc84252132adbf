// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/support/timefactor.h"
#include "toolkit/widgets/progressdialog.h"

using toolkit::ProgressDialog;

// What a screen reader hears of the progress dialog: the bar by its name, the time left on the
// cancel button, which holds the focus.
class ProgressDialogTests : public QObject {
    Q_OBJECT
  private slots:
    void theBarHasAName() {
        QWidget window;
        window.show();
        ProgressDialog progress(&window, kTesti, 0, {});
        auto* bar = window.findChild<QProgressBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->accessibleName(), QStringLiteral("Simulazione in corso"));
    }

    void theTimeLeftIsOnTheButtonAtMostOnceAMinute() {
        QWidget window;
        window.show();
        ProgressDialog progress(&window, kTesti, 0, {});
        progress.setProgress(1, 10);
        QTRY_VERIFY(progress.isShown());
        auto* annulla = window.findChild<QPushButton*>(QStringLiteral("Annulla"));
        QVERIFY(annulla);
        QCOMPARE(annulla->accessibleDescription(), QString());

        // Not at once: the first lines come before the pace is known.
        progress.setDetail(QStringLiteral("500 lanci su 10.000"));
        QCOMPARE(annulla->accessibleDescription(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            (progress.setDetail(QStringLiteral("1.000 lanci su 10.000, circa 2 minuti")),
             !annulla->accessibleDescription().isEmpty()),
            support::scaledMs(5 * ProgressDialog::kFirstSpokenMs));
        QCOMPARE(annulla->accessibleDescription(),
                 QStringLiteral("1.000 lanci su 10.000, circa 2 minuti"));
        // Within the minute the label follows, the button does not speak again.
        progress.setDetail(QStringLiteral("2.000 lanci su 10.000, circa 1 minuto"));
        QCOMPARE(annulla->accessibleDescription(),
                 QStringLiteral("1.000 lanci su 10.000, circa 2 minuti"));
        progress.setDetail({});
        QCOMPARE(annulla->accessibleDescription(),
                 QStringLiteral("1.000 lanci su 10.000, circa 2 minuti"));
    }

  private:
    static constexpr toolkit::ProgressTexts kTesti{"avanzamento", "Simulazione",
                                                   "Simulazione in corso\u2026", "Annulla"};
};

QTEST_MAIN(ProgressDialogTests)
#include "progressdialog_tests.moc"
