#include "refdata/Locator.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLocator : public QObject
{
    Q_OBJECT

private slots:
    void isValidLocator_data();
    void isValidLocator();
    void roundTrip_data();
    void roundTrip();
    void greatCircle_data();
    void greatCircle();
    void bearingHint_data();
    void bearingHint();
};

void TestLocator::isValidLocator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("madrid") << u"IN80EK"_s << true;
    QTest::newRow("highest") << u"RR99XX"_s << true;
    QTest::newRow("lowest") << u"AA00AA"_s << true;
    QTest::newRow("lower case") << u"in80ek"_s << false;
    QTest::newRow("five characters") << u"IN80E"_s << false;
    QTest::newRow("seven characters") << u"IN80EKA"_s << false;
    QTest::newRow("field beyond R") << u"IS80EK"_s << false;
    QTest::newRow("subsquare beyond X") << u"IN80EY"_s << false;
    QTest::newRow("letter for digit") << u"INA0EK"_s << false;
    QTest::newRow("digit for subsquare") << u"IN8000"_s << false;
    QTest::newRow("blank") << u"IN80 K"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("accented") << u"ÍN80EK"_s << false;
}

void TestLocator::isValidLocator()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(Locator::IsValidLocator(text), valid);
}

void TestLocator::roundTrip_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<double>("centreLatitude");
    QTest::addColumn<double>("centreLongitude");

    QTest::newRow("madrid") << 40.0 + 26.0 / 60 << -(3.0 + 37.0 / 60) << u"IN80EK"_s << 40.4375 << -3.625;
    QTest::newRow("map click 177,50") << 40.0 << -3.0 << u"IN80MA"_s << 40.0 + 0.5 / 24 << -3.0 + 0.5 / 12;
    QTest::newRow("south-west corner") << -90.0 << -180.0 << u"AA00AA"_s << -90.0 + 0.5 / 24 << -180.0 + 0.5 / 12;
    QTest::newRow("southern, western") << -33.9 << -70.6 << u"FF46QC"_s << -34.0 + 2.5 / 24 << -70.625;
}

void TestLocator::roundTrip()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, locator);
    QFETCH(double, centreLatitude);
    QFETCH(double, centreLongitude);
    QCOMPARE(Locator::LatLongToLocator(latitude, longitude), locator);
    QCOMPARE(Locator::LocatorLatitude(locator), centreLatitude);
    QCOMPARE(Locator::LocatorLongitude(locator), centreLongitude);
    // The centre of a subsquare lies in that subsquare.
    QCOMPARE(Locator::LatLongToLocator(centreLatitude, centreLongitude), locator);
}

void TestLocator::greatCircle_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("bearing");

    QTest::newRow("spain to canary") << 40.40 << 3.70 << 28.40 << 15.30 << 1702 << 222;
    QTest::newRow("identical") << 40.40 << 3.70 << 40.40 << 3.70 << 0 << 0;
    // Rounding leaves coincident points a hair apart; south of the equator that read 180.
    QTest::newRow("identical, south (QF01OM)") << -33.52083 << -151.04167 << -33.52083 << -151.04167 << 0 << 0;
    QTest::newRow("identical, far south") << -77.85 << -166.67 << -77.85 << -166.67 << 0 << 0;
    QTest::newRow("due north") << 0.0 << 0.0 << 10.0 << 0.0 << 1111 << 0;
    QTest::newRow("along the equator, east (west-positive longitudes)") << 0.0 << 0.0 << 0.0 << -10.0 << 1111 << 90;
    QTest::newRow("along the equator, west") << 0.0 << 0.0 << 0.0 << 10.0 << 1111 << 270;
    QTest::newRow("nearly antipodal") << 0.0 << 0.0 << 0.0 << 179.0 << 19891 << 270;
    QTest::newRow("to the pole") << 40.0 << 3.0 << 90.0 << 0.0 << 5556 << 0;
}

void TestLocator::greatCircle()
{
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(int, distance);
    QFETCH(int, bearing);
    QCOMPARE(Locator::GreatCircleDistance(lat1, lon1, lat2, lon2), distance);
    const int b = Locator::GreatCircleBearing(lat1, lon1, lat2, lon2);
    QVERIFY(b >= 0 && b <= 359);
    QCOMPARE(b, bearing);
}

void TestLocator::bearingHint_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");

    QTest::newRow("four characters read as the middle of the square") << u"IN80EK"_qs << u"IN80"_qs << u"80°"_qs;
    QTest::newRow("five characters") << u"IN80EK"_qs << u"IN80E"_qs << u"0°"_qs;
    QTest::newRow("six characters") << u"IN80EK"_qs << u"JN11CJ"_qs << u"75°"_qs;
    QTest::newRow("south-west, truncated") << u"IN80EK"_qs << u"IL28GC"_qs << u"221°"_qs;
    QTest::newRow("blanks around") << u"IN80EK"_qs << u" JN11CJ "_qs << u"75°"_qs;
    QTest::newRow("three characters") << u"IN80EK"_qs << u"IN8"_qs << QString();
    QTest::newRow("empty") << u"IN80EK"_qs << QString() << QString();
    QTest::newRow("not a locator") << u"IN80EK"_qs << u"IN80EY"_qs << u"incorrecto"_qs;
    QTest::newRow("lower case") << u"IN80EK"_qs << u"in80ek"_qs << u"incorrecto"_qs;
    QTest::newRow("bad station locator") << u"IN80E"_qs << u"JN11CJ"_qs << u"incorrecto"_qs;
    QTest::newRow("no station locator") << QString() << u"JN11"_qs << u"incorrecto"_qs;
}

void TestLocator::bearingHint()
{
    QFETCH(QString, station);
    QFETCH(QString, typed);
    QTEST(Locator::BearingHint(station, typed), "hint");
}

QTEST_APPLESS_MAIN(TestLocator)
#include "tst_locator.moc"
