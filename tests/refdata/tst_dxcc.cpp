#include "app/TextFile.h"
#include "refdata/DXCC.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString OldLayoutFile = QStringLiteral(TARVOX_TEST_DATA "/refdata/old_layout_cty.dat");
const QString TodaysFile = QStringLiteral(TARVOX_SOURCE_DIR "/data/wl_cty.dat");

} // namespace

class TestDXCC : public QObject
{
    Q_OBJECT

private slots:
    void normaliseCall_data();
    void normaliseCall();
    void oldLayout_data();
    void oldLayout();
    void todaysFile_data();
    void todaysFile();
    void exactCallsStayOutOfThePrefixTable();
    void starredEntitiesAndPrefixList();
    void reloadGivesTheSameTables();
    void missingFileLeavesTablesEmpty();
    void damagedRecordsAreSkipped();
};

void TestDXCC::normaliseCall_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"EA4ABC"_s << u"EA4ABC"_s;
    QTest::newRow("mobile dropped") << u"EA4ABC/M"_s << u"EA4ABC"_s;
    QTest::newRow("qrp dropped") << u"EA4ABC/QRP"_s << u"EA4ABC"_s;
    QTest::newRow("beacon dropped") << u"EA4ABC/BCN"_s << u"EA4ABC"_s;
    QTest::newRow("prefix first") << u"EA8/EA4ABC"_s << u"EA8/EA4ABC"_s;
    QTest::newRow("prefix last") << u"EA4ABC/EA8"_s << u"EA8/EA4ABC"_s;
    QTest::newRow("three pieces") << u"EA8/EA4ABC/P"_s << u"EA8/EA4ABC/P"_s;
    QTest::newRow("portable") << u"EA4ABC/P"_s << u"P/EA4ABC"_s;
    QTest::newRow("area digit") << u"W1ABC/4"_s << u"W4/W1ABC"_s;
    QTest::newRow("area digit, base without digit") << u"ABC/4"_s << u"4/ABC"_s;
    QTest::newRow("suffix digit rewrites prefix") << u"EA8/EA4ABC/6"_s << u"EA6/EA4ABC"_s;
    QTest::newRow("maritime") << u"EA4ABC/MM"_s << QString();
    QTest::newRow("aeronautical") << u"EA4ABC/AM"_s << QString();
    QTest::newRow("four pieces") << u"EA8/EA4ABC/P/QRP"_s << QString();
    QTest::newRow("long third piece") << u"EA8/EA4ABC/LH"_s << QString();
    QTest::newRow("odd third piece") << u"EA8/EA4ABC/X"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only slashes") << u"//"_s << QString();
    QTest::newRow("leading slash") << u"/EA4ABC"_s << u"EA4ABC"_s;
    QTest::newRow("trailing slash") << u"EA4ABC/"_s << u"EA4ABC"_s;
    QTest::newRow("blank separates") << u"EA4ABC P"_s << u"P/EA4ABC"_s;
}

void TestDXCC::normaliseCall()
{
    QFETCH(QString, call);
    QFETCH(QString, expected);
    QCOMPARE(TDXCC::NormaliseCall(call), expected);
}

void TestDXCC::oldLayout_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("includeStarred");
    QTest::addColumn<QString>("expected");

    const QString spain = u",[EA],\"Spain\",14,37,EU,40.40,3.70,-1.0"_s;
    const QString canary = u",[EA8],\"Canary Is.\",33,36,AF,28.40,15.30,0.0"_s;
    QTest::newRow("canary") << u"EA8ABC"_s << 0 << u"EA8ABC"_s + canary;
    QTest::newRow("balearic") << u"EA6ABC"_s << 0
                              << u"EA6ABC,[EA6],\"Balearic Is.\",14,37,EU,39.60,-2.65,-1.0"_s;
    QTest::newRow("spain") << u"EA4ABC"_s << 0 << u"EA4ABC"_s + spain;
    QTest::newRow("prefix first") << u"EA8/EA4ABC"_s << 0 << u"EA8/EA4ABC"_s + canary;
    QTest::newRow("prefix last") << u"EA4ABC/EA8"_s << 0 << u"EA8/EA4ABC"_s + canary;
    QTest::newRow("portable falls back to base") << u"EA4ABC/P"_s << 0 << u"EA4ABC"_s + spain;
    QTest::newRow("alternative address falls back to base") << u"EA4ABC/A"_s << 0 << u"EA4ABC"_s + spain;
    QTest::newRow("maritime") << u"EA4ABC/MM"_s << 0 << QString();
    QTest::newRow("four pieces") << u"EA8/EA4ABC/P/QRP"_s << 0 << QString();
    QTest::newRow("group override") << u"K6ABC"_s << 0
                                    << u"K6ABC,[K],\"United States\",3,6,NA,37.53,91.67,5.0"_s;
    QTest::newRow("group continuation") << u"N6ABC"_s << 0
                                        << u"N6ABC,[K],\"United States\",3,6,NA,37.53,91.67,5.0"_s;
    QTest::newRow("header zones, no leading zeros") << u"K1ABC"_s << 0
                                                    << u"K1ABC,[K],\"United States\",5,8,NA,37.53,91.67,5.0"_s;
    QTest::newRow("itu override only") << u"VE2ABC"_s << 0
                                       << u"VE2ABC,[VE],\"Canada\",5,4,NA,44.35,78.75,5.0"_s;
    QTest::newRow("overrides lose leading zeros") << u"VE3ABC"_s << 0
                                                  << u"VE3ABC,[VE],\"Canada\",4,4,NA,44.35,78.75,5.0"_s;
    QTest::newRow("area digit") << u"W1ABC/4"_s << 0
                                << u"W4/W1ABC,[K],\"United States\",5,8,NA,37.53,91.67,5.0"_s;
    QTest::newRow("full call alias is a prefix") << u"W1AW/KH6"_s << 0
                                                 << u"KH6/W1AW,[K],\"United States\",31,61,NA,37.53,91.67,5.0"_s;
    QTest::newRow("alias after multi-line group")
        << u"R0ABC"_s << 0 << u"R0ABC,[UA9],\"Asiatic Russia\",17,30,AS,55.88,-84.08,-7.0"_s;
    QTest::newRow("group member") << u"RA9SA"_s << 0
                                  << u"RA9SA,[UA9],\"Asiatic Russia\",16,30,AS,55.88,-84.08,-7.0"_s;
    QTest::newRow("alias after second group")
        << u"3H0A"_s << 0 << u"3H0A,[BY],\"China\",24,44,AS,36.00,-102.00,-8.0"_s;
    QTest::newRow("starred left out") << u"IT9ABC"_s << 0
                                      << u"IT9ABC,[I],\"Italy\",15,28,EU,42.82,-12.58,-1.0"_s;
    QTest::newRow("starred included") << u"IT9ABC"_s << 1
                                      << u"IT9ABC,[IT9],\"Sicily\",15,28,EU,37.50,-14.00,-1.0"_s;
    QTest::newRow("starred only alias") << u"IB9ABC"_s << 0
                                        << u"IB9ABC,[I],\"Italy\",15,28,EU,42.82,-12.58,-1.0"_s;
    QTest::newRow("same key: last sorting wins") << u"4U1VIC"_s << 1
                                                 << u"4U1VIC,[OE],\"Austria\",15,28,EU,47.33,-13.33,-1.0"_s;
    QTest::newRow("lower case") << u"ea4abc"_s << 0 << QString();
    QTest::newRow("odd first character") << u"-EA4ABC"_s << 0 << QString();
    QTest::newRow("no entity") << u"ZZ9ZZ"_s << 0 << QString();
}

void TestDXCC::oldLayout()
{
    QFETCH(QString, call);
    QFETCH(int, includeStarred);
    QFETCH(QString, expected);
    TDXCC dxcc;
    QVERIFY(dxcc.LoadCountryFile(OldLayoutFile, includeStarred));
    QCOMPARE(dxcc.LookupCall(call), expected);
}

void TestDXCC::todaysFile_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("zones");
    QTest::addColumn<int>("starred");

    QTest::newRow("EF6 prefix is Balearic") << u"EF6ABC"_s << u"[EA6]"_s << u"14,37"_s << 0;
    QTest::newRow("exact EF6 is Spain") << u"EF6"_s << u"[EA]"_s << u"14,37"_s << 0;
    QTest::newRow("exact call with portable") << u"EA5AER/P"_s << u"[EA]"_s << u"14,37"_s << 0;
    QTest::newRow("same call, not portable") << u"EA6LU"_s << u"[EA6]"_s << u"14,37"_s << 0;
    QTest::newRow("exact portable under Balearic") << u"EA3HZX/P"_s << u"[EA6]"_s << u"14,37"_s << 0;
    QTest::newRow("exact call with area digit") << u"EA6QB/1"_s << u"[EA]"_s << u"14,37"_s << 0;
    QTest::newRow("exact call is not a prefix") << u"EF6A"_s << u"[EA6]"_s << u"14,37"_s << 0;
    QTest::newRow("canary") << u"EA8ABC"_s << u"[EA8]"_s << u"33,36"_s << 0;
    QTest::newRow("ceuta") << u"EA9ABC"_s << u"[EA9]"_s << u"33,37"_s << 0;
    QTest::newRow("usa header zones") << u"K1ABC"_s << u"[K]"_s << u"5,8"_s << 0;
    QTest::newRow("sicily left out") << u"IT9ABC"_s << u"[I]"_s << u"15,28"_s << 0;
    QTest::newRow("asiatic russia") << u"R0ABC"_s << u"[UA9]"_s << u"18,32"_s << 0;
    // An exact call listed under a starred entity and again under its parent: the first
    // entity that lists it wins when starred entities count.
    QTest::newRow("4U1VIC starred") << u"4U1VIC"_s << u"[4U1V]"_s << u"15,28"_s << 1;
    QTest::newRow("4U1VIC not starred") << u"4U1VIC"_s << u"[OE]"_s << u"15,28"_s << 0;
    QTest::newRow("C7A starred") << u"C7A"_s << u"[4U1V]"_s << u"15,28"_s << 1;
    QTest::newRow("sicily starred") << u"IT9ABC"_s << u"[IT9]"_s << u"15,28"_s << 1;
}

void TestDXCC::todaysFile()
{
    QFETCH(QString, call);
    QFETCH(QString, prefix);
    QFETCH(QString, zones);
    QFETCH(int, starred);
    TDXCC dxcc;
    QVERIFY(dxcc.LoadCountryFile(TodaysFile, starred));
    const QStringList fields = dxcc.LookupCall(call).split(u',');
    QCOMPARE(fields.size(), 9);
    QCOMPARE(fields[1], prefix);
    QCOMPARE(fields[3] + u',' + fields[4], zones);
}

void TestDXCC::exactCallsStayOutOfThePrefixTable()
{
    // An exact call under one entity must not capture longer calls of another.
    TDXCC dxcc;
    dxcc.LoadCountryLines({u"Spain: 14: 37: EU: 40.32: 3.43: -1.0: EA:"_s,
                           u"    EA,EF,=EF6(99)[98];"_s,
                           u"Balearic Islands: 14: 37: EU: 39.60: -2.95: -1.0: EA6:"_s,
                           u"    EA6,EF6;"_s},
                          0);
    QCOMPARE(dxcc.LookupCall(u"EF6"_s), u"EF6,[EA],\"Spain\",99,98,EU,40.32,3.43,-1.0"_s);
    QCOMPARE(dxcc.LookupCall(u"EF6ABC"_s), u"EF6ABC,[EA6],\"Balearic Islands\",14,37,EU,39.60,-2.95,-1.0"_s);
    QCOMPARE(dxcc.ExactCallCount(), 1);
    QCOMPARE(dxcc.PrefixEntryCount(), 4);

    // Today's overrides of position, continent and offset.
    dxcc.LoadCountryLines({u"Asiatic Russia: 17: 30: AS: 55.88: -84.08: -7.0: UA9:"_s,
                           u"    UA9,=R9XX(18)[31]<60.00/-90.00>{EU}~-8.0~;"_s},
                          0);
    QCOMPARE(dxcc.LookupCall(u"R9XX"_s), u"R9XX,[UA9],\"Asiatic Russia\",18,31,EU,60.00,-90.00,-8.0"_s);
}

void TestDXCC::starredEntitiesAndPrefixList()
{
    TDXCC dxcc;
    QVERIFY(dxcc.LoadCountryFile(OldLayoutFile, 0));
    QStringList prefixes{u"first"_s};
    dxcc.GetEntityPrefixes(prefixes);
    QCOMPARE(prefixes, (QStringList{u"first"_s, u"BY"_s, u"EA"_s, u"EA6"_s, u"EA8"_s, u"I"_s, u"K"_s,
                                    u"OE"_s, u"UA"_s, u"UA9"_s, u"VE"_s}));
    QVERIFY(dxcc.LoadCountryFile(OldLayoutFile, 1));
    prefixes.clear();
    dxcc.GetEntityPrefixes(prefixes);
    QVERIFY(prefixes.contains(u"IT9"_s));
    QVERIFY(prefixes.contains(u"4U1V"_s));
    QCOMPARE(prefixes.size(), 12);

    // Today's file: 346 entities, 6 of them starred.
    QVERIFY(dxcc.LoadCountryFile(TodaysFile, 0));
    QCOMPARE(dxcc.EntityCount(), 340);
    QVERIFY(dxcc.LoadCountryFile(TodaysFile, 1));
    QCOMPARE(dxcc.EntityCount(), 346);
}

void TestDXCC::reloadGivesTheSameTables()
{
    TDXCC once;
    QVERIFY(once.LoadCountryFile(TodaysFile, 0));
    TDXCC twice;
    QVERIFY(twice.LoadCountryFile(TodaysFile, 1));
    QVERIFY(twice.LoadCountryFile(TodaysFile, 0));
    QCOMPARE(twice.PrefixEntryCount(), once.PrefixEntryCount());
    QCOMPARE(twice.ExactCallCount(), once.ExactCallCount());
    QStringList a, b;
    once.GetEntityPrefixes(a);
    twice.GetEntityPrefixes(b);
    QCOMPARE(a, b);
    for (const QString& call : {u"EA8ABC"_s, u"IT9ABC"_s, u"4U1VIC"_s, u"EF6"_s})
        QCOMPARE(twice.LookupCall(call), once.LookupCall(call));
}

void TestDXCC::missingFileLeavesTablesEmpty()
{
    TDXCC dxcc;
    QVERIFY(dxcc.LoadCountryFile(OldLayoutFile, 0));
    QString error;
    QVERIFY(!dxcc.LoadCountryFile(u"/nonexistent/wl_cty.dat"_s, 0, &error));
    QVERIFY(error.contains(u"wl_cty.dat"_s));
    QVERIFY(error.contains(u"no existe"_s));
    QCOMPARE(dxcc.LookupCall(u"EA4ABC"_s), QString());
    QCOMPARE(dxcc.PrefixEntryCount(), 0);
}

void TestDXCC::damagedRecordsAreSkipped()
{
    TDXCC dxcc;
    dxcc.LoadCountryLines({u"    EA,EB;"_s,                       // aliases before any header
                           u"Broken: 14: 37: EU"_s,                // too few fields
                           u"    ZZ;"_s,
                           u"#    K6: K6(3"_s,                     // unclosed override, unclosed group
                           u""_s,
                           u"Spain: 14: 37: EU: 40.32: 3.43: -1.0: EA:"_s,
                           u"    EA,,EB;"_s},                      // an empty alias ends the list
                          0);
    QVERIFY(dxcc.LookupCall(u"ZZ1A"_s).isEmpty());
    QVERIFY(dxcc.LookupCall(u"EA4ABC"_s).startsWith(u"EA4ABC,[EA],"_s));
    QVERIFY(dxcc.LookupCall(u"EB4ABC"_s).isEmpty());
}

QTEST_APPLESS_MAIN(TestDXCC)
#include "tst_dxcc.moc"
