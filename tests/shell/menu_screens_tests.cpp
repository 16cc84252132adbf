// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start menu and the two-dice screen as a pupil sees them: exact captions, colours where the
// design puts them, captions wrapped inside their buttons, the keyboard doing what it should.
#include <QAbstractButton>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>

#include "app/screens.h"
#include "tests/support/screens.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

// Fetches a control as a plain QWidget, so the same helper serves labels and buttons; a test that
// needs more than QWidget offers casts the result itself.
QWidget* named(host::ScreenHost& host, ScreenId screen, const char* name) {
    return support::control<QWidget>(host, screen, name);
}

// Bands of rows holding dark pixels: the lines of text drawn inside a control.
int textLines(const QImage& image) {
    // A band is counted at its first dark row: dark rows 10 to 18 and 24 to 32 give 2. Two lines
    // of text with no light row between them would count as one.
    int lines = 0;
    bool inLine = false;
    // The outer three pixels on every side are left out, so a dark frame at the edge is not taken
    // for text. An image six pixels high or less therefore gives 0.
    for (int y = 3; y < image.height() - 3; ++y) {
        bool dark = false;
        for (int x = 3; x < image.width() - 3 && !dark; ++x) {
            dark = qGray(image.pixel(x, y)) < 100;
        }
        if (dark && !inLine) {
            ++lines;
        }
        inLine = dark;
    }
    return lines;
}

// Where Tab goes from `w`: the next widget in the chain that takes the focus by Tab.
QWidget* nextTabStop(QWidget* w) {
    // Stepping before testing keeps `w` from being its own answer at once. The focus chain is a
    // ring, so a lone tab stop is reached again and returned; at least one widget in the ring must
    // accept Tab, or the loop has no end. The focus policy alone decides, not whether the widget
    // is visible or enabled.
    do {
        w = w->nextInFocusChain();
    } while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

}  // namespace

class MenuScreensTests : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each data row as well as before each plain test, so no open window
    // or moved focus carries over from one row to the next.
    void init() { host_.make(app::everyScreen()); }
    void cleanup() { host_.drop(); }

    // The blanks are part of the expected values and the comparison is exact, so trimming or
    // reflowing a string here changes what is tested.
    void captionsKeepEveryBlank_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("title with seven leading blanks")
            << ScreenId::Form3 << "Label1"
            << "       Simulazione di esperimenti probabilistici";
        QTest::newRow("menu button without trailing blank") << ScreenId::Form3 << "ravemo"
                                                            << "Lancio di due dadi";
        QTest::newRow("heading with trailing blank") << ScreenId::Form4 << "Label1(0)"
                                                     << "Lancio di due dadi ";
        QTest::newRow("results with runs of blanks")
            << ScreenId::Form4 << "Label1(1)"
            << "I possibili risultati sono   2  3  4  5  6  7  8  9  10  11  12";
        // The two literals join with nothing between them; the blank after "n" at the end of the
        // first is what makes "n volte".
        QTest::newRow("apostrophe kept")
            << ScreenId::Form4 << "simulazione"
            << "Simulazione di un esperimento in cui il lancio dei due dadi viene ripetuto n "
               "volte, con n scelto dall'utente";
    }

    void captionsKeepEveryBlank() {
        QFETCH(ScreenId, screen);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        host_->show(screen);
        QWidget* w = named(*host_, screen, name.toUtf8());
        // A failed QVERIFY returns from the test, so a missing control is reported here and not
        // dereferenced below.
        QVERIFY(w);
        // Buttons are compared by their accessible name, other controls by their "text" property.
        // A control without that property yields an empty string, which fails against these
        // captions.
        const QString shown = qobject_cast<QAbstractButton*>(w) ? w->accessibleName()
                                                                : w->property("text").toString();
        QCOMPARE(shown, caption);
    }

    void coloursWhereTheDesignPutsThem_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("menu background")
            << ScreenId::Form3 << QPoint(20, 20) << QColor(255, 192, 255);
        QTest::newRow("menu button fill")
            << ScreenId::Form3 << QPoint(196, 222) << QColor(255, 128, 255);
        QTest::newRow("menu picture over the title's box")
            << ScreenId::Form3 << QPoint(345, 185) << QColor(255, 255, 255);
        QTest::newRow("two-dice background")
            << ScreenId::Form4 << QPoint(20, 300) << QColor(255, 255, 255);
        QTest::newRow("two-dice button fill")
            << ScreenId::Form4 << QPoint(108, 268) << QColor(242, 254, 207);
    }

    void coloursWhereTheDesignPutsThem() {
        QFETCH(ScreenId, screen);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        host_->show(screen);
        // The grab holds the window with its child controls painted in, so a point may lie on a
        // button or picture. Points count from the window's top left corner and match image pixels
        // at a scale factor of 1.
        const QImage image = host_->window(screen)->grab().toImage();
        // Equality is exact, so a point must lie on a flat fill, clear of smoothed text and
        // borders.
        QCOMPARE(image.pixelColor(pixel), colour);
    }

    // Both bounds are inclusive. Equal bounds demand an exact count, while 4 and 7 accept 4, 5, 6
    // or 7 lines, since the places where a caption breaks depend on the font's metrics.
    void longCaptionsWrapInsideTheirButtons_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        QTest::newRow("ravemo") << ScreenId::Form3 << "ravemo" << 2 << 2;
        QTest::newRow("Casiposs") << ScreenId::Form4 << "Casiposs" << 2 << 3;
        QTest::newRow("simulazione") << ScreenId::Form4 << "simulazione" << 4 << 7;
        QTest::newRow("ESCI") << ScreenId::Form3 << "esci" << 1 << 1;
    }

    void longCaptionsWrapInsideTheirButtons() {
        QFETCH(ScreenId, screen);
        QFETCH(QString, name);
        QFETCH(int, fewest);
        QFETCH(int, most);
        host_->show(screen);
        QWidget* button = named(*host_, screen, name.toUtf8());
        button->clearFocus();  // the focus frame is not text
        // Grabbing the button alone keeps its neighbours' text out of the count.
        const int lines = textLines(button->grab().toImage());
        QVERIFY2(lines >= fewest && lines <= most, qPrintable(QString::number(lines)));
    }

    void designedFacesStandIn() {
        host_->show(ScreenId::Form3);
        QWidget* title = named(*host_, ScreenId::Form3, "Label1");
        // pixelSize() gives -1 for a font sized in points, so this also requires the size to be
        // set in pixels.
        QCOMPARE(title->font().pixelSize(), 24);
        // QFontInfo tells which family was really matched; font().family() would merely repeat the
        // one asked for.
        QCOMPARE(QFontInfo(title->font()).family(), QString("Liberation Serif"));
        QCOMPARE(named(*host_, ScreenId::Form3, "ravemo")->font().pixelSize(), 19);
    }

    void focusOrderAndKeys() {
        host_->show(ScreenId::Form3);
        toolkit::ScreenWindow* menu = host_->window(ScreenId::Form3);
        // focusWidget() names the window's own focus child, so this holds even if the window is
        // not the active one.
        QCOMPARE(menu->focusWidget(), named(*host_, ScreenId::Form3, "ravemo"));
        // The three checks close the ring: ravemo, esci, nota and back to ravemo.
        QCOMPARE(nextTabStop(menu->focusWidget()), named(*host_, ScreenId::Form3, "esci"));
        QCOMPARE(nextTabStop(named(*host_, ScreenId::Form3, "esci")),
                 named(*host_, ScreenId::Form3, "nota"));
        QCOMPARE(nextTabStop(named(*host_, ScreenId::Form3, "nota")),
                 named(*host_, ScreenId::Form3, "ravemo"));

        // Escape has to be tried before Return: once Return has opened Form4, the check that it is
        // not open would mean nothing.
        QTest::keyClick(named(*host_, ScreenId::Form3, "ravemo"), Qt::Key_Escape);
        QVERIFY(!host_->isOpen(ScreenId::Form4));
        QTest::keyClick(named(*host_, ScreenId::Form3, "ravemo"), Qt::Key_Return);
        // Polls while events are processed, so the screen may open a little after the key press.
        QTRY_VERIFY(host_->isOpen(ScreenId::Form4));
        QCOMPARE(host_->window(ScreenId::Form4)->focusWidget(),
                 named(*host_, ScreenId::Form4, "Casiposs"));

        // Space presses the focused button, and no button is anyone's default.
        QTest::keyClick(named(*host_, ScreenId::Form4, "torna"), Qt::Key_Space);
        QTRY_VERIFY(!host_->isOpen(ScreenId::Form4));
        // An auto-default button can take Return away from the control the user meant, so both
        // flags must be off. Form4 alone was closed above, so `menu` still points to a live
        // window.
        for (QPushButton* b : menu->findChildren<QPushButton*>()) {
            QVERIFY(!b->isDefault() && !b->autoDefault());
        }
    }

  private:
    // Filled by init() and emptied by cleanup(), so it can be dereferenced only while a test runs.
    support::TestHost host_;
};

QTEST_MAIN(MenuScreensTests)
#include "menu_screens_tests.moc"
