#include "RulesFixtures.h"

#include "rules/CNCW.h"
#include "rules/Concurso.h"
#include "rules/ContestCatalogue.h"
#include "rules/CQWWCW.h"
#include "rules/CQWWSSB.h"
#include "rules/DME.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestConcurso : public QObject
{
    Q_OBJECT

private slots:
    void WholeNumberReading_data();
    void WholeNumberReading();
    void ThreeDigitFill_data();
    void ThreeDigitFill();
    void RunningSerial_data();
    void RunningSerial();
    void ProductScore_data();
    void ProductScore();
    void SelectorListsIdentifiersCaseInsensitively();
    void FindIsExactAndCaseSensitive();
    void EveryModuleKeepsTheInterfaceInvariants();
    void ScoreListHasThreeEntriesWhateverTheInput();
    void RebuildRestoresListsAndKeepsStationData();
    void ListOperationsReplaceTheCallersList();
    void ModulesOfOneFamilyKeepTheirOwnState();
};

void TestConcurso::WholeNumberReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<qint64>("value");
    QTest::newRow("digits") << u"42"_s << true << qint64(42);
    QTest::newRow("leading zeros") << u"007"_s << true << qint64(7);
    QTest::newRow("minus") << u"-5"_s << true << qint64(-5);
    QTest::newRow("plus") << u"+5"_s << true << qint64(5);
    QTest::newRow("empty") << QString() << false << qint64(0);
    QTest::newRow("sign only") << u"-"_s << false << qint64(0);
    QTest::newRow("letters") << u"M"_s << false << qint64(0);
    QTest::newRow("trailing letter") << u"5A"_s << false << qint64(0);
    QTest::newRow("spaces") << u" 5"_s << false << qint64(0);
    QTest::newRow("decimal") << u"1.5"_s << false << qint64(0);
    QTest::newRow("too long") << u"99999999999999999999"_s << false << qint64(0);
    QTest::newRow("arabic-indic digit") << u"\u0665"_s << false << qint64(0);
}

void TestConcurso::WholeNumberReading()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(qint64, value);
    qint64 read = 0;
    QCOMPARE(Concurso::ReadWholeNumber(text, &read), reads);
    if (reads)
        QCOMPARE(read, value);
}

void TestConcurso::ThreeDigitFill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("one digit") << u"5"_s << u"005"_s;
    QTest::newRow("two digits") << u"42"_s << u"042"_s;
    QTest::newRow("four digits") << u"1234"_s << u"1234"_s;
    QTest::newRow("already padded") << u"0045"_s << u"0045"_s;
    QTest::newRow("province") << u"M"_s << u"M"_s;
    QTest::newRow("zero") << u"0"_s << u"0"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("zeros after the sign") << u"-5"_s << u"-05"_s;
}

void TestConcurso::ThreeDigitFill()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(Concurso::NumberFill(text, 3), stored);
    // The modules that use the block answer the same.
    QCOMPARE(TCNCW().NormaliseReceived(text), stored);
}

void TestConcurso::RunningSerial_data()
{
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("next");
    QTest::newRow("no QSOs") << QStringList() << u"001"_s;
    QTest::newRow("after 009") << QStringList{u"008"_s, u"009"_s} << u"010"_s;
    QTest::newRow("edited to a province") << QStringList{u"005"_s, u"M"_s} << u"001"_s;
    QTest::newRow("past 999") << QStringList{u"999"_s} << u"1000"_s;
    QTest::newRow("largest number") << QStringList{u"9223372036854775807"_s} << u"001"_s;
    QTest::newRow("only the last QSO counts") << QStringList{u"050"_s, u"003"_s} << u"004"_s;
}

void TestConcurso::RunningSerial()
{
    QFETCH(QStringList, sent);
    QFETCH(QString, next);
    TTestLog log;
    const QString bands[] = {u"20m"_s, u"40m"_s};
    for (int i = 0; i < sent.size(); ++i)
        log.Add({bands[i % 2], sent[i]});
    QCOMPARE(Concurso::RunningSerial(log), next);
}

void TestConcurso::ProductScore_data()
{
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("text");
    QTest::newRow("both multipliers") << QStringList{u"100"_s, u"7"_s, u"3"_s} << u"1000 puntos."_s;
    QTest::newRow("no second multiplier") << QStringList{u"100"_s, u"7"_s, QString()} << u"700 puntos."_s;
    QTest::newRow("no multiplier column") << QStringList{u"100"_s, QString(), QString()} << u"100 puntos."_s;
    QTest::newRow("no multiplier yet") << QStringList{u"100"_s, u"0"_s, QString()} << u"0 puntos."_s;
    QTest::newRow("no points cell") << QStringList{QString(), u"7"_s, u"3"_s} << QString();
    QTest::newRow("garbage points") << QStringList{u"x"_s, u"7"_s, QString()} << u"0 puntos."_s;
}

void TestConcurso::ProductScore()
{
    QFETCH(QStringList, totals);
    QFETCH(QString, text);
    const TStatsGrid stats = Stats({}, totals);
    QCOMPARE(Concurso::ProductScore(stats), text);
    QCOMPARE(TCQWWCW().GetScoreText(stats, u"20m"_s), text);
}

void TestConcurso::SelectorListsIdentifiersCaseInsensitively()
{
    const TContestCatalogue catalogue;
    const QStringList items = catalogue.SelectorItems();
    QCOMPARE(items.size(), 36);
    QCOMPARE(items.first(), u"--Seleccione concurso--"_s);
    QCOMPARE(catalogue.Find(items.first()), -1);
    const QStringList expected{
        u"60 Aniversario Asoral"_s, u"ALL ASIAN DX CW"_s, u"ALL ASIAN DX SSB"_s, u"ARRL-160"_s,
        u"ARRL-DX-CW"_s, u"ARRL-DX-SSB"_s, u"Atlántico"_s, u"CNCW"_s, u"Combinado de Marzo"_s,
        u"Concurso Segovia Memorial EA4QAZ"_s, u"Costa del Sol"_s, u"CQ-160-CW"_s, u"CQ-160-SSB"_s,
        u"CQ-WPX-CW"_s, u"CQ-WPX-RTTY"_s, u"CQ-WPX-SSB"_s, u"CQ-WW-CW"_s, u"CQ-WW-RTTY"_s, u"CQ-WW-SSB"_s,
        u"DME"_s, u"EA-PSK31"_s, u"EA-RTTY"_s, u"EA-TTLoc HF"_s, u"Expedición HF"_s,
        u"Expedición VHF-UHF-Microondas"_s, u"IARU Región 1 50 MHz"_s, u"IARU Región 1 UHF-Microondas"_s,
        u"IARU Región 1 VHF"_s, u"Mediterraneo"_s, u"Nacional de FM"_s, u"Nacional de V-U-SHF"_s,
        u"QSL VHF"_s, u"S.M. El Rey De España CW"_s, u"S.M. El Rey De España SSB"_s,
        u"Sant Sadurní Capital del País del Cava SSB"_s};
    QCOMPARE(items.mid(1), expected);
}

void TestConcurso::FindIsExactAndCaseSensitive()
{
    const TContestCatalogue catalogue;
    QCOMPARE(catalogue.Count(), 35);
    QCOMPARE(catalogue.Find(u"CQ-WW-CW"_s), 20);
    QCOMPARE(catalogue.Module(20)->GetContestId(), u"CQ-WW-CW"_s);
    QCOMPARE(catalogue.Find(u"cq-ww-cw"_s), -1);
    QCOMPARE(catalogue.Find(u"CQ-WW-CW "_s), -1);
    QCOMPARE(catalogue.Find(u"CQ-WW"_s), -1);
    QCOMPARE(catalogue.Find(QString()), -1);
    QCOMPARE(catalogue.Find(u"Atlántico"_s), 1);
    QCOMPARE(catalogue.Find(u"60 Aniversario Asoral"_s), 35);
    QCOMPARE(catalogue.Module(0), nullptr);
    QCOMPARE(catalogue.Module(36), nullptr);
    // Every module is found at its own position: identifiers are unique.
    for (int position = 1; position <= catalogue.Count(); ++position)
        QCOMPARE(catalogue.Find(catalogue.Module(position)->GetContestId()), position);
}

void TestConcurso::EveryModuleKeepsTheInterfaceInvariants()
{
    const TContestCatalogue catalogue;
    const QStringList bandLabels{u"160m"_s, u"80m"_s, u"40m"_s, u"30m"_s, u"20m"_s, u"17m"_s,
                                 u"15m"_s,  u"12m"_s, u"10m"_s, u"50"_s,  u"144"_s, u"432"_s,
                                 u"1.2G"_s, u"2.3G"_s, u"5.7G"_s, u"10G"_s, u"24G"_s, u"47G"_s};
    const QStringList modeLabels{u"CW"_s, u"SSB"_s, u"FM"_s, u"RTTY"_s, u"PSK"_s};
    for (int position = 1; position <= catalogue.Count(); ++position) {
        const TConcurso& module = *catalogue.Module(position);
        const QString id = module.GetContestId();
        QStringList categories, cabrillo, overlays, edi, bands, modes, titles;
        module.GetCategories(categories);
        module.GetCabrilloCategories(cabrillo);
        module.GetCabrilloOverlays(overlays);
        module.GetEdiSections(edi);
        module.GetBands(bands);
        module.GetModes(modes);
        module.GetLogColumns(titles);
        QVERIFY2(!categories.isEmpty(), qPrintable(id));
        QVERIFY2(cabrillo.size() == categories.size() && overlays.size() == categories.size()
                     && edi.size() == categories.size(),
                 qPrintable(id));
        QVERIFY2(categories.size() == QSet<QString>(categories.begin(), categories.end()).size(), qPrintable(id));
        QVERIFY2(titles.size() == 7, qPrintable(id));
        QVERIFY2(!bands.isEmpty() && bands.size() <= 9, qPrintable(id));
        QVERIFY2(!modes.isEmpty() && modes.size() <= 5, qPrintable(id));
        for (const QString& band : bands)
            QVERIFY2(bandLabels.contains(band), qPrintable(id + u": "_s + band));
        for (const QString& mode : modes)
            QVERIFY2(modeLabels.contains(mode), qPrintable(id + u": "_s + mode));
        const QString label = module.GetStationFieldLabel();
        QVERIFY2(label.isEmpty() || label.endsWith(u':'), qPrintable(id));
        // A locator contest needs the station field for the own locator.
        QVERIFY2(!module.UsesLocator() || label == u"Locator:"_s, qPrintable(id));
        QVERIFY2(module.CountsStarredEntities() <= 1, qPrintable(id));
        QVERIFY2(module.FirstMultPerBand() == module.SecondMultPerBand(), qPrintable(id));
        QVERIFY2(module.GetMailSubject().endsWith(u' '), qPrintable(id));
        const bool expedition = id.contains(u"Expedición"_s);
        QVERIFY2(module.GetSubmissionAddress().isEmpty() == expedition, qPrintable(id));
        QVERIFY2(expedition || module.GetSubmissionAddress().contains(u'@'), qPrintable(id));
    }
}

void TestConcurso::ScoreListHasThreeEntriesWhateverTheInput()
{
    const TContestCatalogue catalogue;
    const QStringList noCountry;
    struct Input
    {
        QString band, mode, call, sent, ownLocator, received, receivedLocator;
        QStringList country;
    };
    const QList<Input> inputs{
        {},
        {u"20m"_s, u"CW"_s, QString(), QString(), QString(), QString(), QString(), noCountry},
        {u"20m"_s, u"SSB"_s, u"EA4ABC"_s, u"M"_s, u"IN80DO"_s, u"TO"_s, u"IN70AA"_s,
         Country(u"EA4ABC"_s, u"[EA]"_s, u"EU"_s)},
        {u"144"_s, u"FM"_s, u"//"_s, u"DX"_s, u"X"_s, u"5A"_s, u"X"_s, QStringList{u"short"_s}},
        {u"bogus"_s, u"bogus"_s, u"W1/A/B/C/D/E/F/G/H/I/J"_s, u"-1"_s, u"in80do"_s, u"-"_s, u"IN80"_s,
         Country(u"W1ABC"_s, u"[K]"_s, u"NA"_s)},
    };
    for (const bool withStation : {false, true}) {
        TContestCatalogue fresh;
        for (int position = 1; position <= fresh.Count(); ++position) {
            TConcurso& module = *fresh.Module(position);
            if (withStation)
                module.SetStation(u"M"_s, u"IN80DO"_s, OwnEA4());
            for (const Input& input : inputs) {
                QStringList score{u"stale"_s, u"stale"_s, u"stale"_s, u"stale"_s};
                QStringList country = input.country;
                module.ScoreQso(score, input.band, input.mode, input.call, input.sent, input.ownLocator,
                                input.received, input.receivedLocator, country);
                QVERIFY2(score.size() == 3, qPrintable(module.GetContestId()));
                QVERIFY2(score[0].isEmpty() || Concurso::ReadWholeNumber(score[0]), qPrintable(module.GetContestId()));
            }
        }
    }
}

void TestConcurso::RebuildRestoresListsAndKeepsStationData()
{
    TContestCatalogue catalogue;
    const int position = catalogue.Find(u"CNCW"_s);
    catalogue.Module(position)->SetStation(u"BU"_s, QString(), OwnEA4());
    TTestLog log;
    QCOMPARE(catalogue.Module(position)->GetSentExchange(u"20m"_s, u"CW"_s, log), u"BU"_s);

    catalogue.Build();
    TConcurso& module = *catalogue.Module(position);
    QStringList bands;
    module.GetBands(bands);
    QCOMPARE(bands, (QStringList{u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s}));
    // The previous contest's station data stay until the next SetStation.
    QCOMPARE(module.GetSentExchange(u"20m"_s, u"CW"_s, log), u"BU"_s);
    module.SetStation(u"DX"_s, QString(), {});
    QCOMPARE(module.GetSentExchange(u"20m"_s, u"CW"_s, log), u"DX"_s);

    // State is per class: any instance, and a virtually constructed one, shares it.
    const std::unique_ptr<TConcurso> again = module.Create();
    QCOMPARE(again->GetContestId(), u"CNCW"_s);
    QCOMPARE(again->GetSentExchange(u"20m"_s, u"CW"_s, log), u"DX"_s);
    // Other modules' state is their own.
    TDME dme;
    dme.SetStation(u"M"_s, u"28079"_s, {});
    QCOMPARE(dme.GetSentExchange(u"20m"_s, u"SSB"_s, log), u"28079"_s);
    QCOMPARE(module.GetSentExchange(u"20m"_s, u"CW"_s, log), u"DX"_s);
}

void TestConcurso::ListOperationsReplaceTheCallersList()
{
    QStringList list{u"old"_s, u"entries"_s};
    TCNCW().GetModes(list);
    QCOMPARE(list, QStringList{u"CW"_s});
    TCNCW().GetLogColumns(list);
    QCOMPARE(list, (QStringList{u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Prov."_s, u"Dist."_s}));
}

void TestConcurso::ModulesOfOneFamilyKeepTheirOwnState()
{
    // Two modules over the same family base: the state belongs to the module class, not
    // to the base they share.
    TCQWWCW cw;
    TCQWWSSB ssb;
    cw.SetStation(u"M"_s, u"14"_s, {});
    ssb.SetStation(u"B"_s, u"33"_s, {});
    const std::unique_ptr<TConcurso> cwAgain = cw.Create();
    QVERIFY(dynamic_cast<TCQWWCW*>(cwAgain.get()));
    QCOMPARE(cwAgain->GetContestId(), u"CQ-WW-CW"_s);
    TTestLog log;
    QCOMPARE(cwAgain->GetSentExchange(u"20m"_s, u"CW"_s, log), u"14"_s);
    QCOMPARE(ssb.GetSentExchange(u"20m"_s, u"SSB"_s, log), u"33"_s);
    QCOMPARE(ssb.Create()->GetContestId(), u"CQ-WW-SSB"_s);
    QStringList modes;
    cwAgain->GetModes(modes);
    QCOMPARE(modes, QStringList{u"CW"_s});
    ssb.GetModes(modes);
    QCOMPARE(modes, QStringList{u"SSB"_s});
}

QTEST_APPLESS_MAIN(TestConcurso)
#include "tst_concurso.moc"
