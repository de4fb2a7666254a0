#include "refdata/ProvinceRaster.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A raster with a few chosen cells, the rest empty.
QByteArray FixtureRaster()
{
    QByteArray cells(ProvinceRaster::FileSize, '\0');
    const auto put = [&cells](const QString& locator, std::initializer_list<int> areas) {
        int column = 0;
        int row = 0;
        QVERIFY(ProvinceRaster::CellOf(locator, column, row));
        int k = 0;
        for (const int area : areas)
            cells[(row * ProvinceRaster::Columns + column) * 3 + k++] = static_cast<char>(area);
    };
    put(u"IN80EK"_s, {28});
    put(u"JN11CJ"_s, {53, 8});
    put(u"IN82QA"_s, {26, 42, 9});
    put(u"IN81AN"_s, {9});
    put(u"IN70AA"_s, {0, 5}); // a second area without a first counts for nothing
    put(u"IN71AA"_s, {0, 0, 0});
    return cells;
}

} // namespace

class TestProvinceRaster : public QObject
{
    Q_OBJECT

private slots:
    void cellGeometry_data();
    void cellGeometry();
    void lookup_data();
    void lookup();
    void emptyCellAfterAFind();
    void rules50MHz_data();
    void rules50MHz();
    void badFiles_data();
    void badFiles();
    void embeddedRaster_data();
    void embeddedRaster();
};

void TestProvinceRaster::cellGeometry_data()
{
    QTest::addColumn<QString>("locator");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("south-west corner") << u"IL17AA"_s << true << 0 << 0;
    QTest::newRow("north-east corner") << u"JN23KX"_s << true << 274 << 407;
    QTest::newRow("west of 18 W") << u"IL07XA"_s << false << 0 << 0;
    QTest::newRow("south of 27 N") << u"IL16AX"_s << false << 0 << 0;
    QTest::newRow("east of the last column") << u"JN23LX"_s << false << 0 << 0;
    QTest::newRow("north of 44 N") << u"IN84AA"_s << false << 0 << 0;
    QTest::newRow("far away") << u"AA00AA"_s << false << 0 << 0;
    QTest::newRow("madrid") << u"IN80EK"_s << true << (7 * 24 + 4) << (2 * 240 - 7 * 24 + 10);
}

void TestProvinceRaster::cellGeometry()
{
    QFETCH(QString, locator);
    QFETCH(bool, inside);
    QFETCH(int, column);
    QFETCH(int, row);
    int c = -1;
    int r = -1;
    QCOMPARE(ProvinceRaster::CellOf(locator, c, r), inside);
    if (inside) {
        QCOMPARE(c, column);
        QCOMPARE(r, row);
    }
}

void TestProvinceRaster::lookup_data()
{
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("provinces");
    QTest::addColumn<QString>("note");
    const QString limited = u"( Área limitada en 50 MHz )"_s;
    QTest::newRow("madrid") << u"IN80EK"_s << u"Madrid"_s << limited;
    QTest::newRow("sea then province") << u"JN11CJ"_s << u"Mediterráneo - Barcelona"_s << QString();
    QTest::newRow("three areas, one limited") << u"IN82QA"_s << u"La Rioja - Soria - Burgos"_s << limited;
    QTest::newRow("burgos south of 42") << u"IN81AN"_s << u"Burgos"_s << limited;
    QTest::newRow("gap in the cell") << u"IN70AA"_s << u"???"_s << QString();
    QTest::newRow("empty cell") << u"IN71AA"_s << u"???"_s << QString();
    QTest::newRow("outside") << u"HN80EK"_s << u"Desconocido"_s << QString();
    QTest::newRow("invalid") << u"IN80EY"_s << u"Locator no válido"_s << QString();
    QTest::newRow("lower case") << u"in80ek"_s << u"Locator no válido"_s << QString();
    QTest::newRow("empty text") << QString() << u"Locator no válido"_s << QString();
}

void TestProvinceRaster::lookup()
{
    QFETCH(QString, locator);
    QFETCH(QString, provinces);
    QFETCH(QString, note);
    ProvinceRaster raster;
    QVERIFY(raster.LoadBytes(FixtureRaster()));
    const ProvinceRaster::Search search = raster.Lookup(locator);
    QCOMPARE(search.provinces, provinces);
    QCOMPARE(search.note, note);
}

void TestProvinceRaster::emptyCellAfterAFind()
{
    ProvinceRaster raster;
    QVERIFY(raster.LoadBytes(FixtureRaster()));
    QCOMPARE(raster.Lookup(u"IN80EK"_s).provinces, u"Madrid"_s);
    const ProvinceRaster::Search search = raster.Lookup(u"IN71AA"_s);
    QCOMPARE(search.provinces, u"???"_s);
    QVERIFY(search.note.isEmpty());
    QVERIFY(!search.found);
}

void TestProvinceRaster::rules50MHz_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("madrid never") << 28 << 40.4 << -3.6 << false;
    QTest::newRow("avila never") << 5 << 40.6 << -4.7 << false;
    QTest::newRow("burgos at 42") << 9 << 42.0 << -3.7 << true;
    QTest::newRow("burgos below 42") << 9 << 41.99 << -3.7 << false;
    QTest::newRow("valladolid below 42") << 47 << 41.6 << -4.7 << false;
    QTest::newRow("salamanca at 5 40 W") << 37 << 40.9 << -5.666666666 << true;
    QTest::newRow("salamanca east of 5 40 W") << 37 << 40.9 << -5.6 << false;
    QTest::newRow("zamora west") << 49 << 41.5 << -6.2 << true;
    QTest::newRow("soria at 2 30 W") << 42 << 41.7 << -2.5 << true;
    QTest::newRow("soria west of 2 30 W") << 42 << 41.7 << -2.6 << false;
    QTest::newRow("cuenca east") << 16 << 40.0 << -2.0 << true;
    QTest::newRow("barcelona always") << 8 << 41.4 << 2.2 << true;
    QTest::newRow("sea always") << 53 << 40.0 << 1.0 << true;
    QTest::newRow("none") << 0 << 40.0 << -3.0 << true;
}

void TestProvinceRaster::rules50MHz()
{
    QFETCH(int, area);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, allowed);
    QCOMPARE(ProvinceRaster::Allows50MHz(area, latitude, longitude), allowed);
}

void TestProvinceRaster::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte short") << QByteArray(ProvinceRaster::FileSize - 1, '\0');
    QTest::newRow("one byte long") << QByteArray(ProvinceRaster::FileSize + 1, '\0');
    QByteArray high(ProvinceRaster::FileSize, '\0');
    high[1234] = static_cast<char>(63);
    QTest::newRow("area beyond 62") << high;
    QByteArray top(ProvinceRaster::FileSize, '\0');
    top[99] = static_cast<char>(0xff);
    QTest::newRow("byte 255") << top;
}

void TestProvinceRaster::badFiles()
{
    QFETCH(QByteArray, bytes);
    ProvinceRaster raster;
    QString error;
    QVERIFY(!raster.LoadBytes(bytes, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!raster.IsLoaded());
    QCOMPARE(raster.Lookup(u"IN80EK"_s).provinces, u"Desconocido"_s);
}

void TestProvinceRaster::embeddedRaster_data()
{
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("provinces");
    QTest::addColumn<bool>("limited");
    // Our cells are sampled from today's boundaries, so a cell may list one more
    // neighbour than the older table did; each holds the areas the reference names.
    QTest::newRow("madrid") << u"IN80EK"_s << u"Madrid"_s << true;
    QTest::newRow("barcelona coast") << u"JN11CJ"_s << u"Mediterráneo|Barcelona"_s << false;
    QTest::newRow("la rioja and soria") << u"IN82QA"_s << u"La Rioja|Soria"_s << true;
    QTest::newRow("atlantic") << u"IL18QK"_s << u"Atlántico"_s << false;
    QTest::newRow("ceuta") << u"IM75IV"_s << u"Ceuta"_s << false;
    QTest::newRow("cantabrian sea") << u"IN73XM"_s << u"Cantábrico"_s << false;
    QTest::newRow("pontevedra") << u"IN52PE"_s << u"Pontevedra"_s << false;
    QTest::newRow("burgos north of 42") << u"IN82AA"_s << u"Burgos"_s << false;
    QTest::newRow("salamanca west") << u"IN71AA"_s << u"Salamanca"_s << false;
    QTest::newRow("salamanca east") << u"IN71FA"_s << u"Salamanca"_s << true;
    QTest::newRow("columbretes") << u"JM09IV"_s << u"Islas Columbretes"_s << false;
    QTest::newRow("alboran") << u"IM85LW"_s << u"Isla de Alborán"_s << false;
    QTest::newRow("portugal") << u"IM58JR"_s << u"Portugal"_s << false;
    QTest::newRow("andorra") << u"JN02SM"_s << u"Andorra"_s << false;
    QTest::newRow("france") << u"JN03AS"_s << u"Francia"_s << false;
    QTest::newRow("morocco") << u"IM63AA"_s << u"África"_s << false;
}

void TestProvinceRaster::embeddedRaster()
{
    QFETCH(QString, locator);
    QFETCH(QString, provinces);
    QFETCH(bool, limited);
    const ProvinceRaster raster;
    QVERIFY2(raster.IsLoaded(), qPrintable(raster.LoadError()));
    const ProvinceRaster::Search search = raster.Lookup(locator);
    QVERIFY(search.found);
    const QStringList found = search.provinces.split(u" - "_s);
    for (const QString& name : provinces.split(u'|'))
        QVERIFY2(found.contains(name), qPrintable(search.provinces));
    QCOMPARE(!search.note.isEmpty(), limited);
}

QTEST_APPLESS_MAIN(TestProvinceRaster)
#include "tst_provinceraster.moc"
