// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plugin that loads but is not the chart this program was built for is refused in the chart's
// place, never called: another release's maker takes other arguments and ends whatever calls
// it. The probe that makes the chart as the program does is copied into a tree laid out as
// installed, beside each plugin under the chart plugin's name, on Linux and on Windows alike.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestChartPluginRefusals : public QObject {
    Q_OBJECT

  private slots:
    void refusedInItsPlace_data();
    void refusedInItsPlace();
};

void TestChartPluginRefusals::refusedInItsPlace_data() {
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("said");
    const QString altra = QStringLiteral(
        "Il grafico non è disponibile: il file che lo disegna è di un'altra versione del "
        "programma.");
    QTest::newRow("the chart") << QStringLiteral(CHART_PLUGIN) << QStringLiteral("chart");
    QTest::newRow("another interface number") << QStringLiteral(PLUGIN_OTHER_INTERFACE) << altra;
    QTest::newRow("no interface number") << QStringLiteral(PLUGIN_WITHOUT_INTERFACE) << altra;
    QTest::newRow("no chart in it")
        << QStringLiteral(PLUGIN_WITHOUT_CHART)
        << QStringLiteral(
               "Il grafico non è disponibile: il file che lo disegna non contiene il "
               "grafico.");
}

void TestChartPluginRefusals::refusedInItsPlace() {
    QFETCH(QString, plugin);
    QFETCH(QString, said);
    QTemporaryDir albero;
    QVERIFY(albero.isValid());
    const QDir bin(albero.filePath(QStringLiteral("bin")));
    QVERIFY(QDir().mkpath(bin.path()));
    const QString probe = bin.filePath(QFileInfo(QStringLiteral(CHART_PROBE)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(CHART_PROBE), probe));
    const QDir plugins(QDir::cleanPath(bin.filePath(QStringLiteral(DUEDADI_PLUGINS_FROM_BINARY))));
    QVERIFY(QDir().mkpath(plugins.path()));
    const QString posto = plugins.filePath(QFileInfo(QStringLiteral(CHART_PLUGIN)).fileName());
    QVERIFY(QFile::copy(plugin, posto));

    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(probe, {});
    QVERIFY2(p.waitForFinished(120'000), qPrintable(p.errorString()));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), said);
}

QTEST_GUILESS_MAIN(TestChartPluginRefusals)
#include "chart_plugin_refusals.moc"
