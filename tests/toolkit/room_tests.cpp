// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window opened over a screen goes: whole on the screen, off what must stay in sight.
#include <QtTest>

#include "toolkit/layout/room.h"

using toolkit::RoomRequest;

Q_DECLARE_METATYPE(RoomRequest)

namespace {

const QMargins kFrame(4, 24, 4, 4);
const QSize kChart(792, 520);

// The simulation screen at `scale` in the top left corner: its progress and stop button, and the
// column of result boxes.
RoomRequest overSimulation(QRect area, double scale, double wanted) {
    const auto at = [scale](int x, int y, int w, int h) {
        return QRectF(x * scale, y * scale, w * scale, h * scale).toAlignedRect();
    };
    return {area, kChart, kFrame, wanted, {at(16, 308, 297, 177)}, {at(488, 88, 257, 401)}};
}

}  // namespace

class RoomTests : public QObject {
    Q_OBJECT
  private slots:
    void staysOnTheScreenAndOffWhatIsKept_data() {
        QTest::addColumn<RoomRequest>("request");
        QTest::addColumn<bool>("resultsInSight");
        QTest::addColumn<double>("scale");
        const QRect lim(0, 0, 1920, 1080);
        QTest::newRow("projector, adatta") << overSimulation(lim, 1.9, 1.9) << true << 1.07;
        QTest::newRow("projector, 300 %") << overSimulation(lim, 1.9, 3.0) << true << 1.07;
        QTest::newRow("1366 x 768") << overSimulation({0, 0, 1366, 768}, 1.0, 1.0) << true << 0.78;
        // Beside the results the chart would be under three quarters: it covers them instead.
        QTest::newRow("1024 x 768") << overSimulation({0, 0, 1024, 768}, 1.0, 1.0) << false << 0.89;
        QTest::newRow("1024 x 768, 300 %")
            << overSimulation({0, 0, 1024, 768}, 1.29, 3.0) << false << 0.77;
        QTest::newRow("nothing kept, too large for the screen")
            << RoomRequest{{0, 30, 1024, 738}, kChart, kFrame, 3.0, {}, {}} << true << 1.28;
        // Nothing to keep but the screen beneath: beside it only at full size, else over it.
        RoomRequest intero{{0, 0, 1280, 1024}, kChart, kFrame, 1.0, {}, {QRect(0, 0, 792, 553)}};
        intero.shrinkBeside = false;
        QTest::newRow("no run, 1280 x 1024: whole over the screen") << intero << false << 1.0;
        RoomRequest accanto = intero;
        accanto.area = {0, 0, 1920, 1080};
        QTest::newRow("no run, 1920 x 1080: whole beside the screen") << accanto << true << 1.0;
        QTest::newRow("room to spare: as the zoom asks")
            << RoomRequest{lim, kChart, kFrame, 1.0, {QRect(0, 0, 800, 1080)}, {}} << true << 1.0;
    }

    void staysOnTheScreenAndOffWhatIsKept() {
        QFETCH(RoomRequest, request);
        QFETCH(bool, resultsInSight);
        QFETCH(double, scale);
        const toolkit::Room room = toolkit::roomFor(request);
        const QRect outer = room.client.marginsAdded(request.frame);
        const QString where = QString("%1 x %2 at %3, %4, scale %5")
                                  .arg(outer.width())
                                  .arg(outer.height())
                                  .arg(outer.x())
                                  .arg(outer.y())
                                  .arg(room.scale);
        QVERIFY2(request.area.contains(outer), qPrintable(where));
        QVERIFY2(std::abs(room.scale - scale) < 0.01, qPrintable(where));
        QVERIFY2(room.scale <= request.wanted, qPrintable(where));
        // Its contents drawn at that scale fill the client area.
        QVERIFY(std::abs(room.client.width() - kChart.width() * room.scale) <= 1);
        QVERIFY(std::abs(room.client.height() - kChart.height() * room.scale) <= 1);
        for (const QRect& kept : request.always) {
            QVERIFY2(!kept.intersects(outer), qPrintable(where));
        }
        for (const QRect& kept : request.ifRoom) {
            QCOMPARE(!kept.intersects(outer), resultsInSight);
        }
    }
};

QTEST_MAIN(RoomTests)
#include "room_tests.moc"
