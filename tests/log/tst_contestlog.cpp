#include "FakeRules.h"

#include "log/ContestFile.h"
#include "log/ContestLog.h"
#include "log/MarkLists.h"
#include "refdata/DXCC.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QsoValues Qso(const QString& band, const QString& call, const QString& received = QStringLiteral("M"))
{
    return {band, QStringLiteral("CW"), QStringLiteral("2026-12-15"), QStringLiteral("0600"), call,
            QStringLiteral("001"), QString(), received, QString()};
}

QStringList Column(const LogGrid& grid, int column)
{
    QStringList cells;
    for (int r = 1; r <= grid.QsoCount(); ++r)
        cells << grid.At(column, r);
    return cells;
}

ContestFileData Header()
{
    ContestFileData header;
    for (int i = 0; i < 22; ++i)
        header.settingsLines << QStringLiteral("s%1").arg(i + 1);
    header.contestId = QStringLiteral("Prueba");
    header.band = QStringLiteral("20m");
    return header;
}

} // namespace

class TestContestLog : public QObject
{
    Q_OBJECT

private slots:
    void BaseCall_data();
    void BaseCall();
    void BandIndex();
    void AppendMarksDuplicatesPerBand();
    void RescanAfterDeleteAndChange();
    void FrequencyKeptAsTheFileKeepsIt();
    void Multipliers_data();
    void Multipliers();
    void Statistics();
    void ContestFileLineCounts();
    void LineBreaksInValuesNeverBreakTheFile_data();
    void LineBreaksInValuesNeverBreakTheFile();
    void BadContestFiles_data();
    void BadContestFiles();

private:
    TDXCC m_countries;
};

void TestContestLog::BaseCall_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("base");
    QTest::newRow("plain") << u"ea4zzz"_qs << u"EA4ZZZ"_qs;
    QTest::newRow("portable") << u"EA4ZZZ/P"_qs << u"EA4ZZZ"_qs;
    QTest::newRow("prefix") << u"F/EA4ZZZ"_qs << u"EA4ZZZ"_qs;
    QTest::newRow("first of equal length") << u"EA8/EA4/QRP"_qs << u"EA8"_qs;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only slashes") << u"//"_qs << QString();
}

void TestContestLog::BaseCall()
{
    QFETCH(QString, call);
    QTEST(MarkLists::BaseCall(call), "base");
}

void TestContestLog::BandIndex()
{
    QCOMPARE(MarkLists::BandIndex(u"160m"_qs), 1);
    QCOMPARE(MarkLists::BandIndex(u"10m"_qs), 9);
    QCOMPARE(MarkLists::BandIndex(u"50"_qs), 10);
    QCOMPARE(MarkLists::BandIndex(u"47G"_qs), 18);
    QCOMPARE(MarkLists::BandIndex(u"20M"_qs), 0);
    QCOMPARE(MarkLists::BandIndex(u"6m"_qs), 0);
}

void TestContestLog::AppendMarksDuplicatesPerBand()
{
    FakeRules rules;
    ContestLog log(m_countries);
    log.Begin(&rules);
    QCOMPARE(log.Grid().RowCount(), 2);
    QCOMPARE(log.Grid().At(0, 1), u"-->"_qs);

    log.Append(Qso(u"20m"_qs, u"EA4ZZZ"_qs, u"7"_qs));
    QCOMPARE(log.Grid().RowCount(), 3);
    QCOMPARE(log.Grid().At(0, 1), u"1"_qs);
    QCOMPARE(log.Grid().At(0, 2), u"-->"_qs);
    QCOMPARE(log.Grid().At(LogGrid::ReceivedColumn, 1), u"007"_qs);
    QCOMPARE(log.Grid().At(LogGrid::ScoredFirstMultColumn, 1), u"7"_qs);

    log.Append(Qso(u"20m"_qs, u"EA4ZZZ/P"_qs));
    log.Append(Qso(u"15m"_qs, u"EA4ZZZ/P"_qs));
    log.Append(Qso(u"6m"_qs, u"EA1A"_qs));
    log.Append(Qso(u"4m"_qs, u"EA1A"_qs));
    QCOMPARE(Column(log.Grid(), LogGrid::PointsColumn), (QStringList{u"1"_qs, u"DUP"_qs, u"1"_qs, u"1"_qs, u"DUP"_qs}));
    QCOMPARE(Column(log.Grid(), LogGrid::BaseCallColumn).at(1), u"EA4ZZZ"_qs);
    QVERIFY(log.IsDuplicate(u"ea4zzz"_qs, u"20m"_qs));
    QVERIFY(!log.IsDuplicate(u"EA4ZZZ"_qs, u"40m"_qs));
    QVERIFY(!log.IsDuplicate(u"E"_qs, u"20m"_qs));
}

void TestContestLog::FrequencyKeptAsTheFileKeepsIt()
{
    FakeRules rules;
    ContestLog log(m_countries);
    log.Begin(&rules);
    QsoValues worked = Qso(u"20m"_qs, u"EA1AAA"_qs);
    worked.frequency = u"14025.3"_qs;
    log.Append(worked);
    // Beside an own locator the file has no room for it: the log does not keep it either,
    // so a QSO exports the same before and after the file is opened again.
    QsoValues located = Qso(u"20m"_qs, u"EA1BBB"_qs);
    located.ownLocator = u"IN80DO"_qs;
    located.frequency = u"14025.3"_qs;
    log.Append(located);
    QCOMPARE(Column(log.Grid(), LogGrid::FrequencyColumn), (QStringList{u"14025.3"_qs, QString()}));
    QCOMPARE(log.Grid().Values(1).frequency, u"14025.3"_qs);
    // Rescoring (a change) keeps it with the values.
    log.Replace(1, log.Grid().Values(1));
    QCOMPARE(log.Grid().At(LogGrid::FrequencyColumn, 1), u"14025.3"_qs);
}

void TestContestLog::RescanAfterDeleteAndChange()
{
    FakeRules rules;
    ContestLog log(m_countries);
    log.Begin(&rules);
    log.Append(Qso(u"20m"_qs, u"EA1A"_qs));
    log.Append(Qso(u"20m"_qs, u"EA2B"_qs));
    log.Append(Qso(u"20m"_qs, u"EA1A"_qs));
    QCOMPARE(Column(log.Grid(), LogGrid::PointsColumn), (QStringList{u"1"_qs, u"1"_qs, u"DUP"_qs}));

    log.Remove(1);
    QCOMPARE(log.Grid().QsoCount(), 2);
    QCOMPARE(Column(log.Grid(), LogGrid::NumberColumn), (QStringList{u"1"_qs, u"2"_qs}));
    QCOMPARE(Column(log.Grid(), LogGrid::CallColumn), (QStringList{u"EA2B"_qs, u"EA1A"_qs}));
    QCOMPARE(Column(log.Grid(), LogGrid::PointsColumn), (QStringList{u"1"_qs, u"1"_qs}));
    QCOMPARE(log.Grid().At(0, 3), u"-->"_qs);

    log.Replace(2, Qso(u"20m"_qs, u"EA2B"_qs, u"X"_qs));
    QCOMPARE(Column(log.Grid(), LogGrid::PointsColumn), (QStringList{u"1"_qs, u"DUP"_qs}));
    QCOMPARE(Column(log.Grid(), LogGrid::FirstMultColumn), (QStringList{u"M"_qs, u"X"_qs}));
}

void TestContestLog::Multipliers_data()
{
    QTest::addColumn<bool>("perBand");
    QTest::addColumn<QStringList>("firstMults");
    QTest::addColumn<int>("firstCount20m");
    // M first on 40m, again on 20m; N first on 20m by a duplicate QSO.
    QTest::newRow("per band") << true << QStringList{u"M"_qs, u"M"_qs, QString(), u"N"_qs} << 2;
    QTest::newRow("per contest") << false << QStringList{u"M"_qs, QString(), QString(), u"N"_qs} << 0;
}

void TestContestLog::Multipliers()
{
    QFETCH(bool, perBand);
    FakeRules rules;
    rules.perBand = perBand;
    ContestLog log(m_countries);
    log.Begin(&rules);
    log.Append(Qso(u"40m"_qs, u"EA1A"_qs, u"M"_qs));
    log.Append(Qso(u"20m"_qs, u"EA2B"_qs, u"M"_qs));
    log.Append(Qso(u"20m"_qs, u"EA3C"_qs, u"M"_qs));
    log.Append(Qso(u"20m"_qs, u"EA3C"_qs, u"N"_qs));
    QTEST(Column(log.Grid(), LogGrid::FirstMultColumn), "firstMults");
    QCOMPARE(log.Grid().At(LogGrid::PointsColumn, 4), u"DUP"_qs);
    QTEST(log.Marks().FirstMultCount(MarkLists::BandIndex(u"20m"_qs)), "firstCount20m");
    // Per contest, everything sits in the list of the contest's first band.
    log.RefreshStatistics();
    QCOMPARE(log.Statistics().cells[TStatsGrid::FirstMultColumn][TStatsGrid::TotalRow], perBand ? u"3"_qs : u"2"_qs);
}

void TestContestLog::Statistics()
{
    FakeRules rules;
    rules.titles[5] = QString(); // no first-multiplier column
    ContestLog log(m_countries);
    log.Begin(&rules);
    const auto& cells = log.Statistics().cells;
    QCOMPARE(cells[1][0], u"Q"_qs);
    QCOMPARE(cells[2][0], u"Pts"_qs);
    QCOMPARE(cells[3][0], QString());
    QCOMPARE(cells[4][0], u"Letra"_qs);
    QCOMPARE(cells[0][1], u"10m"_qs);
    QCOMPARE(cells[0][4], QString());

    for (const QString& call : {u"EA1A"_qs, u"EA1A"_qs, u"EA2B"_qs, u"FA2B"_qs, u"EA2B"_qs})
        log.Append(Qso(u"20m"_qs, call));
    log.Append(Qso(u"40m"_qs, u"EA1A"_qs));
    log.RefreshStatistics();
    QCOMPARE(cells[1][2], u"5"_qs);
    QCOMPARE(cells[2][2], u"3"_qs);
    QCOMPARE(cells[3][2], QString());
    QCOMPARE(cells[4][2], u"2"_qs);
    QCOMPARE(cells[1][1], u"0"_qs);
    QCOMPARE(cells[0][10], u"Total:"_qs);
    QCOMPARE(cells[1][10], u"6"_qs);
    QCOMPARE(cells[2][10], u"4"_qs);
    QCOMPARE(cells[3][10], QString());
    QCOMPARE(cells[4][10], u"3"_qs);
    QCOMPARE(rules.GetScoreText(log.Statistics(), u"20m"_qs), u"4 puntos."_qs);
}

void TestContestLog::ContestFileLineCounts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"prueba.tvx2"_qs);
    FakeRules rules;
    ContestLog log(m_countries);
    log.Begin(&rules);
    QVERIFY(ContestFile::Write(path, Header(), log.Grid()));
    ContestFileData read;
    QVERIFY(ContestFile::Read(path, read));
    QCOMPARE(read.ToLines().size(), 31);
    QCOMPARE(read.ToLines().last(), u"=== QSO DATA ==="_qs);

    for (const QString& call : {u"EA1A"_qs, u"EA2B"_qs, u"EA3C"_qs})
        log.Append(Qso(u"20m"_qs, call, u"7"_qs));
    QVERIFY(ContestFile::Write(path, Header(), log.Grid()));
    QVERIFY(ContestFile::Read(path, read));
    QCOMPARE(read.ToLines().size(), 58);
    QCOMPARE(read.qsos.size(), 3);
    QCOMPARE(read.qsos.at(1), log.Grid().Values(2));
    QCOMPARE(read.qsos.at(1).received, u"007"_qs);
    QCOMPARE(read.settingsLines.at(21), u"s22"_qs);

    log.Remove(2);
    QVERIFY(ContestFile::Write(path, Header(), log.Grid()));
    QVERIFY(ContestFile::Read(path, read));
    QCOMPARE(read.ToLines().size(), 49);
}

void TestContestLog::LineBreaksInValuesNeverBreakTheFile_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("cr lf") << u"Tx 100 W\r\nAntena"_qs << u"Tx 100 W  Antena"_qs;
    QTest::newRow("lf") << u"a\nb"_qs << u"a b"_qs;
    QTest::newRow("cr") << u"a\rb"_qs << u"a b"_qs;
    QTest::newRow("nul") << QStringLiteral("a%1b").arg(QChar(0)) << u"a b"_qs;
    QTest::newRow("line separators") << u"a\u2028b\u0085c"_qs << u"a b c"_qs;
}

// Whatever a caller hands the writer, each value stays on its own line: the file opens
// again with every later line where it was, the breaks written as blanks.
void TestContestLog::LineBreaksInValuesNeverBreakTheFile()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"prueba.tvx2"_qs);
    FakeRules rules;
    ContestLog log(m_countries);
    log.Begin(&rules);
    log.Append(Qso(u"20m"_qs, u"EA1A"_qs, u"7"_qs));
    ContestFileData header = Header();
    header.settingsLines[1] = value;
    header.comments = value;
    header.operators = value;
    QVERIFY(ContestFile::Write(path, header, log.Grid()));

    ContestFileData read;
    QString error;
    QVERIFY2(ContestFile::Read(path, read, &error), qPrintable(error));
    QCOMPARE(read.ToLines().size(), 31 + 9);
    QCOMPARE(read.settingsLines.at(1), written);
    QCOMPARE(read.settingsLines.at(2), u"s3"_qs);
    QCOMPARE(read.comments, written);
    QCOMPARE(read.operators, written);
    QCOMPARE(read.band, u"20m"_qs);
    QCOMPARE(read.qsos.size(), 1);
    QCOMPARE(read.qsos.first().call, u"EA1A"_qs);
}

void TestContestLog::BadContestFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray header = Header().ToLines().join(u"\r\n"_qs).toLatin1() + "\r\n";
    QTest::newRow("empty") << QByteArray() << u"falta la línea 1"_qs;
    QTest::newRow("30 lines") << header.left(header.indexOf("=== QSO")) << u"falta la línea 31"_qs;
    QTest::newRow("no marker") << QByteArray(header).replace("=== QSO DATA ===", "QSOs") << u"línea 31"_qs;
    QTest::newRow("partial qso") << header + "20m\r\nCW\r\n2026-12-15\r\n" << u"línea 32"_qs;
    QTest::newRow("second qso partial")
        << header + QByteArray("20m\r\nCW\r\nd\r\nt\r\nEA1A\r\n1\r\n\r\n5\r\n\r\n").repeated(1) + "20m\r\n"
        << u"línea 41"_qs;
    QTest::newRow("binary") << header + QByteArray("\x00\x01\x02", 3) << u"no es un fichero de texto"_qs;
}

void TestContestLog::BadContestFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"roto.tvx2"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ContestFileData data = Header();
    QString error;
    QVERIFY(!ContestFile::Read(path, data, &error));
    QVERIFY2(error.contains(u"roto.tvx2"_qs) && error.contains(reason), qPrintable(error));
    QCOMPARE(data.contestId, u"Prueba"_qs);
    QFile check(path);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), bytes);
}

QTEST_APPLESS_MAIN(TestContestLog)
#include "tst_contestlog.moc"
