#include "log/BandMode.h"
#include "log/RateHistory.h"

#include <QTest>

namespace {
const QStringList Hf{u"10m"_qs, u"15m"_qs, u"20m"_qs, u"40m"_qs, u"80m"_qs};
const QDateTime Start(QDate(2026, 12, 15), QTime(6, 0), Qt::UTC);
}

class TestBandRateClock : public QObject
{
    Q_OBJECT

private slots:
    void BandSteps_data();
    void BandSteps();
    void NextModeWraps();
    void TypedShortcuts_data();
    void TypedShortcuts();
    void RateBeforeAndAfterFirstQso();
    void RateOverTenQsos();
    void RateRoundsHalfToEven();
    void ClockText();
};

void TestBandRateClock::BandSteps_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::newRow("middle") << u"20m"_qs << u"15m"_qs << u"40m"_qs;
    QTest::newRow("first wraps up") << u"10m"_qs << u"80m"_qs << u"15m"_qs;
    QTest::newRow("last wraps down") << u"80m"_qs << u"40m"_qs << u"10m"_qs;
    QTest::newRow("unknown") << u"6m"_qs << u"80m"_qs << u"10m"_qs;
}

void TestBandRateClock::BandSteps()
{
    QFETCH(QString, current);
    QTEST(BandMode::BandUp(Hf, current), "up");
    QTEST(BandMode::BandDown(Hf, current), "down");
}

void TestBandRateClock::NextModeWraps()
{
    QCOMPARE(BandMode::NextMode({u"CW"_qs, u"SSB"_qs}, u"CW"_qs), u"SSB"_qs);
    QCOMPARE(BandMode::NextMode({u"CW"_qs, u"SSB"_qs}, u"SSB"_qs), u"CW"_qs);
    QCOMPARE(BandMode::NextMode({u"CW"_qs}, u"CW"_qs), u"CW"_qs);
    QCOMPARE(BandMode::BandUp({}, u"CW"_qs), QString());
}

void TestBandRateClock::TypedShortcuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("mode");
    QTest::newRow("40") << u"40"_qs << true << u"40m"_qs << QString();
    QTest::newRow("1.2") << u"1.2"_qs << true << u"1.2G"_qs << QString();
    QTest::newRow("144") << u"144"_qs << true << u"144"_qs << QString();
    QTest::newRow("CW") << u"CW"_qs << true << QString() << u"CW"_qs;
    QTest::newRow("call") << u"EA4ZZZ"_qs << false << QString() << QString();
    QTest::newRow("band not in contest") << u"30"_qs << false << QString() << QString();
}

void TestBandRateClock::TypedShortcuts()
{
    QFETCH(QString, text);
    const QStringList bands = Hf + QStringList{u"144"_qs, u"1.2G"_qs};
    QString band;
    QString mode;
    QTEST(BandMode::TypedShortcut(text, bands, {u"CW"_qs, u"SSB"_qs}, band, mode), "taken");
    QTEST(band, "band");
    QTEST(mode, "mode");
}

void TestBandRateClock::RateBeforeAndAfterFirstQso()
{
    RateHistory rate(Start);
    QCOMPARE(rate.Text(Start.addSecs(3600)), u"---"_qs);
    QVERIFY(!rate.Record(Start.addSecs(100)));
    QCOMPARE(rate.Text(Start.addSecs(101)), u"60 QSOs/h"_qs);
}

void TestBandRateClock::RateOverTenQsos()
{
    RateHistory rate(Start);
    for (int i = 0; i < 10; ++i)
        rate.Record(Start.addSecs(i * 300 / 9));
    QCOMPARE(rate.Figure(Start.addSecs(300)), 120);
    // An eleventh a minute later: the last ten span 300 - 33 + 60 seconds.
    QVERIFY(rate.Record(Start.addSecs(360)));
    QCOMPARE(rate.Figure(Start.addSecs(360)), qRound(36000.0 / (360 - 33)));
}

void TestBandRateClock::RateRoundsHalfToEven()
{
    RateHistory rate(Start);
    // 2 QSOs over 4800 s: 1.5 per hour rounds to 2; over 14400 s 0.5 rounds to 0.
    rate.Record(Start);
    rate.Record(Start);
    QCOMPARE(rate.Figure(Start.addSecs(4800)), 2);
    QCOMPARE(rate.Figure(Start.addSecs(14400)), 0);
    QCOMPARE(rate.Figure(Start.addSecs(2880)), 2); // 2.5 -> 2
}

void TestBandRateClock::ClockText()
{
    const QDateTime t(QDate(2005, 3, 12), QTime(8, 5, 9), Qt::UTC);
    QCOMPARE(UtcClockText(t), u"UTC: 2005-03-12 08:05:09"_qs);
    QCOMPARE(QsoDate(t), u"2005-03-12"_qs);
    QCOMPARE(QsoTime(t), u"0805"_qs);
}

QTEST_APPLESS_MAIN(TestBandRateClock)
#include "tst_bandrateclock.moc"
