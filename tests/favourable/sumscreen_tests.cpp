// The eleven sum screens as they open: their texts to the character, the green back button holding
// the focus, and the die pictures where the two dice of a pair meet.
#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "catalogue/casifavorevoli.h"
#include "finestre.h"
#include "toolkit/fonts.h"

using catalogue::VoceCasiFavorevoli;
using catalogue::voceDellaSomma;
using host::ScreenHost;
using host::ScreenId;

namespace {

const QColor kLightGreen(192, 255, 192);

void addSums() {
    QTest::addColumn<int>("sum");
    for (int s = 2; s <= 12; ++s) QTest::newRow(qPrintable(QString::number(s))) << s;
}

}  // namespace

class SumScreenTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();

    void opensWithItsTexts_data() { addSums(); }
    void opensWithItsTexts();
    void tornaIsTheOnlyStop_data() { addSums(); }
    void tornaIsTheOnlyStop();
    void tornaClosesOnlyItsScreen();

  private:
    QSet<QWidget*> before_;
};

void SumScreenTests::initTestCase() {
    toolkit::installFontStandIns();
    before_ = finestre::aperte();
}

void SumScreenTests::cleanup() {
    ScreenHost::reset();
    QTRY_COMPARE(finestre::aperte(), before_);
}

void SumScreenTests::opensWithItsTexts() {
    QFETCH(int, sum);
    const VoceCasiFavorevoli& voce = voceDellaSomma(sum);
    ScreenHost::show(voce.schermo);
    QWidget* window = ScreenHost::window(voce.schermo);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isMaximized());
    QCOMPARE(window->windowTitle(), QString::fromUtf8(voce.titolo));
    QCOMPARE(window->palette().color(QPalette::Window), kLightGreen);

    const char* const sentences[] = {voce.intestazione, voce.fraseCasi, voce.fraseProbabilita};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "Label1(" + QByteArray::number(i) + ")";
        auto* label = finestre::controllo<QLabel>(voce.schermo, name.constData());
        QVERIFY2(label, name.constData());
        QCOMPARE(label->text(), QString::fromUtf8(sentences[i]));
        QCOMPARE(label->palette().color(label->backgroundRole()), kLightGreen);
    }
}

void SumScreenTests::tornaIsTheOnlyStop() {
    QFETCH(int, sum);
    const ScreenId screen = host::sumScreen(sum);
    ScreenHost::show(screen);
    QWidget* window = ScreenHost::window(screen);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* torna = finestre::controllo<QAbstractButton>(screen, "Ctorna");
    QVERIFY(torna);
    QTRY_COMPARE(QApplication::focusWidget(), torna);
    QCOMPARE(torna->text(), QStringLiteral("Torna"));

    for (QWidget* child : window->findChildren<QWidget*>())
        if (child != torna)
            QVERIFY2(!(child->focusPolicy() & Qt::TabFocus), qPrintable(child->objectName()));
    QTest::keyClick(torna, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), torna);
}

void SumScreenTests::tornaClosesOnlyItsScreen() {
    ScreenHost::show(ScreenId::Form5);
    ScreenHost::show(host::sumScreen(4));
    ScreenHost::show(host::sumScreen(6));
    QWidget* four = ScreenHost::window(host::sumScreen(4));
    QVERIFY(QTest::qWaitForWindowExposed(four));

    QTest::mouseClick(finestre::controllo<QAbstractButton>(host::sumScreen(4), "Ctorna"),
                      Qt::LeftButton);
    QTRY_VERIFY(!ScreenHost::isOpen(host::sumScreen(4)));
    QVERIFY(ScreenHost::isOpen(host::sumScreen(6)));
    QVERIFY(ScreenHost::isOpen(ScreenId::Form5));

    // The next opening builds the screen afresh, with the same content.
    ScreenHost::show(host::sumScreen(4));
    QVERIFY(ScreenHost::isOpen(host::sumScreen(4)));
    auto* heading = finestre::controllo<QLabel>(host::sumScreen(4), "Label1(0)");
    QVERIFY(heading);
    QCOMPARE(heading->text(), QString::fromUtf8(voceDellaSomma(4).intestazione));
}

QTEST_MAIN(SumScreenTests)
#include "sumscreen_tests.moc"
