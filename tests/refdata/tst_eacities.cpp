#include "refdata/EACities.h"
#include "refdata/Locator.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEACities : public QObject
{
    Q_OBJECT

private slots:
    void areaNames_data();
    void areaNames();
    void provinceList();
    void embeddedTable();
    void municipalitiesPerProvince_data();
    void municipalitiesPerProvince();
    void nameOrderAndLineLayout();
    void oddRowsAreShownAsStored();
};

void TestEACities::areaNames_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::newRow("first") << 1 << u"Álava"_s << u"(01) Álava"_s;
    QTest::newRow("madrid") << 28 << u"Madrid"_s << u"(28) Madrid"_s;
    QTest::newRow("long name") << 38 << u"Santa Cruz de Tenerife"_s << u"(38) Santa Cruz de Tenerife"_s;
    QTest::newRow("last province") << 52 << u"Melilla"_s << u"(52) Melilla"_s;
    QTest::newRow("first area") << 53 << u"Mediterráneo"_s << u"     Mediterráneo"_s;
    QTest::newRow("portugal") << 54 << u"Portugal"_s << u"     Portugal"_s;
    QTest::newRow("last area") << 62 << u"Isla de Alborán"_s << u"     Isla de Alborán"_s;
    QTest::newRow("zero") << 0 << QString() << QString();
    QTest::newRow("past the end") << 63 << QString() << QString();
    QTest::newRow("negative") << -1 << QString() << QString();
}

void TestEACities::areaNames()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QCOMPARE(TEACities::GetAreaName(number), name);
    QCOMPARE(TEACities::AreaEntry(number), entry);
}

void TestEACities::provinceList()
{
    const TEACities cities;
    const QStringList list = cities.GetProvinceList();
    QCOMPARE(list.size(), 52);
    QCOMPARE(list.first(), u"(01) Álava"_s);
    QCOMPARE(list[19], u"(20) Guipuzcoa"_s);
    QCOMPARE(list.last(), u"(52) Melilla"_s);
}

void TestEACities::embeddedTable()
{
    const TEACities cities;
    QVERIFY2(cities.LoadError().isEmpty(), qPrintable(cities.LoadError()));
    const QList<TEACities::Municipality>& all = cities.AllMunicipalities();
    // Today's list (IGN, 2023) is newer than the 8,107 rows of the older table.
    QVERIFY(all.size() > 8100);
    QCOMPARE(all.first().code, u"01001"_s);
    QCOMPARE(all.first().name, u"Alegría-Dulantzi"_s);
    QCOMPARE(all.last().code, u"52001"_s);
    QSet<QString> codes;
    for (const TEACities::Municipality& m : all) {
        QVERIFY2(Locator::IsValidLocator(m.locator), qPrintable(m.code));
        const int province = m.code.left(2).toInt();
        QVERIFY2(province >= 1 && province <= 52, qPrintable(m.code));
        QVERIFY(!codes.contains(m.code));
        codes.insert(m.code);
    }
}

void TestEACities::municipalitiesPerProvince_data()
{
    QTest::addColumn<int>("provinceIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("member");
    QTest::newRow("burgos, the largest") << 8 << 371 << u"09001\tAbajas"_s;
    QTest::newRow("ceuta") << 50 << 1 << u"51001\tCeuta"_s;
    QTest::newRow("melilla") << 51 << 1 << u"52001\tMelilla"_s;
    QTest::newRow("barcelona") << 7 << 311 << u"08041\tCanovelles"_s;
    QTest::newRow("las palmas") << 34 << 34 << u"35001\tAgaete"_s;
    QTest::newRow("before the first") << -1 << 0 << QString();
    QTest::newRow("past the last") << 52 << 0 << QString();
}

void TestEACities::municipalitiesPerProvince()
{
    QFETCH(int, provinceIndex);
    QFETCH(int, count);
    QFETCH(QString, member);
    TEACities cities;
    const QStringList& lines = cities.GetMunicipalities(provinceIndex);
    QCOMPARE(lines.size(), count);
    QCOMPARE(cities.MunicipalitiesOf(provinceIndex).size(), count);
    if (member.isEmpty())
        return;
    const QStringList parts = member.split(u'\t');
    bool found = false;
    for (const TEACities::Municipality& m : cities.MunicipalitiesOf(provinceIndex))
        found = found || (m.code == parts[0] && m.name == parts[1]);
    QVERIFY(found);
}

void TestEACities::nameOrderAndLineLayout()
{
    TEACities cities;
    const QStringList lines = cities.GetMunicipalities(0);
    for (const QString& line : lines)
        QCOMPARE(line.size(), 120);
    // Name order, not code order: Álava's list does not begin with 01001.
    const TEACities::Municipality first = TEACities::ParseMunicipalityLine(lines.first());
    QVERIFY(first.code != u"01001"_s);
    QCOMPARE(first.code.left(2), u"01"_s);
    QVERIFY(Locator::IsValidLocator(first.locator));
    QCOMPARE(lines.first().mid(100, 10), first.code + u"     "_s);

    // Spanish order: accented initials among their letter, case ignored.
    cities.LoadMunicipalityLines({u"26003\tzarratón\tIN82OL"_s, u"26001\tÁbalos\tIN82SN"_s,
                                  u"26002\tAgoncillo\tIN92AK"_s, u"26004\tÑoño\tIN82AA"_s,
                                  u"26005\tNalda\tIN82AA"_s});
    QStringList names;
    for (const TEACities::Municipality& m : cities.MunicipalitiesOf(25))
        names.append(m.name);
    QCOMPARE(names, (QStringList{u"Ábalos"_s, u"Agoncillo"_s, u"Nalda"_s, u"Ñoño"_s, u"zarratón"_s}));
    // The table itself stays in code order.
    QCOMPARE(cities.AllMunicipalities().first().code, u"26001"_s);
}

void TestEACities::oddRowsAreShownAsStored()
{
    TEACities cities;
    cities.LoadMunicipalityLines({u"09001\tAbajas\tIN82A"_s,        // five characters
                                  u"09002\tAdrada de Haza\tIN81AB?"_s, // seven
                                  u"garbage"_s, u"9003\tShort code\tIN82AA"_s, u"09004\t\tIN82AA"_s,
                                  u"0900X\tLetter\tIN82AA"_s, u""_s});
    const QStringList& lines = cities.GetMunicipalities(8);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(TEACities::ParseMunicipalityLine(lines[0]).locator, u"IN82A"_s);
    QCOMPARE(TEACities::ParseMunicipalityLine(lines[1]).locator, u"IN81AB?"_s);

    QString error;
    QVERIFY(!cities.LoadMunicipalities(u"/nonexistent/municipios.txt"_s, &error));
    QVERIFY(error.contains(u"municipios.txt"_s));
    QVERIFY(cities.GetMunicipalities(8).isEmpty());
}

QTEST_APPLESS_MAIN(TestEACities)
#include "tst_eacities.moc"
