// Where the minimized window's icon goes.

#include <QTest>

#include "IconPlacement.h"

class IconPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void iconIsCentredTruncatingTowardZero_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("36 x 36") << 36 << 36 << 2 << 2;
        QTest::newRow("odd leftover rounds up") << 37 << 35 << 3 << 2;
        QTest::newRow("one pixel narrower") << 31 << 32 << 0 << 0;
        QTest::newRow("two pixels narrower") << 30 << 32 << 0 << 0;
        QTest::newRow("three pixels narrower") << 29 << 29 << -1 << -1;
        QTest::newRow("empty area") << 0 << 0 << -15 << -15;
    }
    void iconIsCentredTruncatingTowardZero() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, x);
        QFETCH(int, y);
        const IconPoint origin = IconOrigin(width, height, 32, 32);
        QCOMPARE(origin.x, x);
        QCOMPARE(origin.y, y);
    }
};

QTEST_APPLESS_MAIN(IconPlacementTest)
#include "IconPlacementTest.moc"
