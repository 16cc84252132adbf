// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption, label, box and printed line on every screen stands out from what it is drawn on
// by at least 4.5 : 1 (WCAG 2.1 AA), under the desktop's default palette and under a dark one:
// the screens keep the light colours they were designed in. Measured on the rendered pixels.
#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QtTest>
#include <cmath>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/simulation/form1design.h"
#include "tests/support/classroom.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/colouredbutton.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/textbox.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

double luminance(QRgb rgb) {
    const auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measure {
    QRgb background = 0;
    QRgb ink = 0;
    double ratio = 0;
};

// What the text stands on is the commonest colour inside the control's border; the text's own
// colour is the pixel that stands out most from it, the core of a stroke.
Measure measure(QWidget* w, int inset) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside = image.rect().adjusted(inset, inset, -inset, -inset);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    Measure m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            m.background = it.key();
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (const double r = contrast(it.key(), m.background); r > m.ratio) {
            m.ratio = r;
            m.ink = it.key();
        }
    }
    return m;
}

QString textOf(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        return box->text();
    }
    if (auto* label = qobject_cast<toolkit::Label*>(w)) {
        return label->text();
    }
    if (auto* surface = qobject_cast<toolkit::DrawingSurface*>(w)) {
        return surface->printedLines().empty() ? QString() : QStringLiteral("stampato");
    }
    return {};
}

// How far in from a control's edge its border and bevel reach.
int insetOf(QWidget* w) {
    if (qobject_cast<toolkit::ColouredButton*>(w)) {
        return 4;
    }
    if (qobject_cast<toolkit::TextBox*>(w) || qobject_cast<toolkit::DrawingSurface*>(w)) {
        return 2;
    }
    return 0;
}

toolkit::ScreenWindow* openFilled(ScreenHost& host, ScreenId id) {
    host.show(id);
    toolkit::ScreenWindow* window = host.window(id);
    fillAsInALesson(id, window);
    return window;
}

}  // namespace

class ContrastTests : public QObject {
    Q_OBJECT
  private slots:
    void init() { host_.make(app::everyScreen()); }
    void initTestCase() {
        toolkit::installFontStandIns();
        desktopPalette_ = QApplication::palette();
        // Run under a dark desktop theme, the desktop's own palette is the dark one.
        if (qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark"))) {
            QVERIFY(qGray(desktopPalette_.color(QPalette::Window).rgb()) < 100);
        }
    }
    void cleanup() {
        host_.drop();
        QApplication::setPalette(desktopPalette_);
    }

    void everyTextStandsOut_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("dark");
        for (const ScreenId screen : host::kEveryScreen) {
            const int id = int(screen);
            QTest::addRow("Form%d, default palette", id) << id << false;
            QTest::addRow("Form%d, dark palette", id) << id << true;
        }
    }

    void everyTextStandsOut() {
        QFETCH(int, screen);
        QFETCH(bool, dark);
        if (dark) {
            QApplication::setPalette(darkDesktopPalette());
        }
        toolkit::ScreenWindow* window = openFilled(*host_, ScreenId(screen));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        int measured = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (textOf(w).trimmed().isEmpty() || !w->isVisible()) {
                continue;
            }
            const Measure m = measure(w, insetOf(w));
            ++measured;
            QVERIFY2(m.ratio >= 4.5,
                     qPrintable(QString("%1 \"%2\": %3 on %4, %5 : 1")
                                    .arg(w->objectName(), textOf(w), QColor(m.ink).name(),
                                         QColor(m.background).name())
                                    .arg(m.ratio, 0, 'f', 2)));
        }
        QVERIFY(measured > 0);
    }

    // After a run n cannot be changed, but the number the class chose keeps its full contrast.
    void theChosenNumberStaysReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void theChosenNumberStaysReadable() {
        QFETCH(bool, dark);
        if (dark) {
            QApplication::setPalette(darkDesktopPalette());
        }
        toolkit::ScreenWindow* window = openFilled(*host_, ScreenId::Form1);
        auto* n = toolkit::control<QLineEdit>(window, simulation::design::kNome("n"));
        QVERIFY(!n->isEnabled() || n->isReadOnly());
        QCOMPARE(n->text(), QStringLiteral("50"));
        const Measure m = measure(n, 2);
        QCOMPARE(m.background, qRgb(255, 255, 255));
        QVERIFY2(qGray(m.ink) < 40, qPrintable(QColor(m.ink).name()));
        QVERIFY2(m.ratio >= 15, qPrintable(QString::number(m.ratio)));
    }

  private:
    QPalette desktopPalette_;
    support::TestHost host_;
};

QTEST_MAIN(ContrastTests)
#include "contrast_tests.moc"
