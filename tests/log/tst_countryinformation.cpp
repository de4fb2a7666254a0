#include "log/CountryInformation.h"

#include <QTest>

class TestCountryInformation : public QObject
{
    Q_OBJECT

private slots:
    void Split_data();
    void Split();
};

void TestCountryInformation::Split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("spain") << u"EA4ABC,[EA],\"Spain\",14,37,EU,40.32,3.43,-1.0"_qs
                           << QStringList{u"EA4ABC"_qs, u"[EA]"_qs, u"Spain"_qs, u"14"_qs, u"37"_qs,
                                          u"EU"_qs, u"40.32"_qs, u"3.43"_qs, u"-1.0"_qs};
    QTest::newRow("blanks in name") << u"K1ABC,[K],\"United States of America\",5,8,NA,37.60,91.87,5.0"_qs
                                    << QStringList{u"K1ABC"_qs, u"[K]"_qs, u"United States of America"_qs,
                                                   u"5"_qs, u"8"_qs, u"NA"_qs, u"37.60"_qs, u"91.87"_qs,
                                                   u"5.0"_qs};
    QTest::newRow("comma in name") << u"X,[Y],\"Heard, McDonald\",1"_qs
                                   << QStringList{u"X"_qs, u"[Y]"_qs, u"Heard, McDonald"_qs, u"1"_qs};
    QTest::newRow("empty fields") << u",,"_qs << QStringList{QString(), QString(), QString()};
}

void TestCountryInformation::Split()
{
    QFETCH(QString, line);
    QTEST(SplitCountryInformation(line), "fields");
}

QTEST_APPLESS_MAIN(TestCountryInformation)
#include "tst_countryinformation.moc"
