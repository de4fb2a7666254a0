#include "../common/CliRun.h"

#include "app/PersonalSettings.h"
#include "app/TextFile.h"
#include "log/ContestFile.h"
#include "rules/ContestCatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString FirstCategory(const QString& contestId)
{
    TContestCatalogue catalogue;
    catalogue.Build();
    QStringList categories;
    catalogue.Module(catalogue.Find(contestId))->GetCategories(categories);
    return categories.value(0);
}

// A contest file as the window writes it; edit changes its data before it is written.
bool WriteContest(const QString& path, const QString& contestId, const QString& station, bool withCategory,
                  const QList<QsoValues>& qsos,
                  const std::function<void(PersonalSettings&, ContestFileData&)>& edit = {})
{
    PersonalSettings settings;
    settings.callsign = u"EA4ZZZ/P"_s;
    settings.name = u"Pepe"_s;
    ContestFileData data;
    data.settingsLines = settings.ToLines();
    data.contestId = contestId;
    data.category = withCategory ? FirstCategory(contestId) : u"--Seleccione categoría--"_s;
    data.province = u"Madrid"_s;
    data.station = station;
    data.operators = u"EA4ZZZ"_s;
    data.band = qsos.isEmpty() ? QString() : qsos.first().band;
    data.master = u"eacalls.dta"_s;
    data.qsos = qsos;
    if (edit) {
        edit(settings, data);
        data.settingsLines = settings.ToLines();
    }
    return TextFile::WriteLines(path, data.ToLines());
}

QsoValues Qso(const QString& band, const QString& call, const QString& ownLocator, const QString& locator)
{
    return {band, u"CW"_s, u"2026-07-04"_s, u"1400"_s, call, u"001"_s, ownLocator, u"001"_s, locator};
}

} // namespace

class TestExportCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void CabrilloPerBandInLocatorContests();
    void CabrilloWholeLog();
    void EdiPerBand();
    void Adif();
    void TodayForms_data();
    void TodayForms();
    void Refusals_data();
    void Refusals();
    void UsageErrors_data();
    void UsageErrors();
    void NoOutputIsAContestFile_data();
    void NoOutputIsAContestFile();
    void TypedTextsKeepTheFileShape_data();
    void TypedTextsKeepTheFileShape();

private:
    QTemporaryDir m_dir;
    QString m_vushf;
    QString m_hf;
    QString m_noCategory;
    QString m_empty;
};

void TestExportCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_vushf = m_dir.filePath(u"vushf.tvx2"_s);
    m_hf = m_dir.filePath(u"hf.tvx2"_s);
    m_noCategory = m_dir.filePath(u"sincategoria.tvx2"_s);
    m_empty = m_dir.filePath(u"vacio.tvx2"_s);
    QVERIFY(WriteContest(m_vushf, u"Nacional de V-U-SHF"_s, u"IN80DO"_s, true,
                         {Qso(u"432"_s, u"EA1AAA"_s, u"IN80DO"_s, u"IN73DM"_s),
                          Qso(u"144"_s, u"EA2BBB"_s, u"IN80DO"_s, u"IN83FE"_s)}));
    QVERIFY(WriteContest(m_hf, u"CNCW"_s, QString(), true,
                         {Qso(u"20m"_s, u"EA1AAA"_s, QString(), QString()), Qso(u"40m"_s, u"EA2BBB"_s, QString(), QString())}));
    QVERIFY(WriteContest(m_noCategory, u"CNCW"_s, QString(), false, {Qso(u"20m"_s, u"EA1AAA"_s, QString(), QString())}));
    QVERIFY(WriteContest(m_empty, u"CNCW"_s, QString(), true, {}));
}

void TestExportCli::CabrilloPerBandInLocatorContests()
{
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir(u"salida"_s));
    const CliRun run = RunCli({u"export"_s, u"cabrillo"_s, m_vushf, u"salida/EA4ZZZ.log"_s}, out.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"salida/EA4ZZZ-144.log\nsalida/EA4ZZZ-432.log\n"_s);
    QCOMPARE(QDir(out.filePath(u"salida"_s)).entryList(QDir::Files), QStringList({u"EA4ZZZ-144.log"_s, u"EA4ZZZ-432.log"_s}));
    QStringList lines;
    QVERIFY(TextFile::ReadLines(out.filePath(u"salida/EA4ZZZ-144.log"_s), lines));
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.at(1), u"CONTEST: Nacional de V-U-SHF"_s);
    QVERIFY2(lines.at(13).startsWith(u"QSO:   144 CW 2026-07-04 1400 EA4ZZZ/P      599 001  IN80DO EA2BBB"_s),
             qPrintable(lines.at(13)));
}

void TestExportCli::CabrilloWholeLog()
{
    QTemporaryDir out;
    const QString output = out.filePath(u"EA4ZZZ.log"_s);
    const CliRun run = RunCli({u"export"_s, u"cabrillo"_s, m_hf, output});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, output + u'\n');
    QStringList lines;
    QVERIFY(TextFile::ReadLines(output, lines));
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.at(2), u"CALLSIGN: EA4ZZZ/P"_s);
}

void TestExportCli::EdiPerBand()
{
    QTemporaryDir out;
    const CliRun run = RunCli({u"export"_s, u"edi"_s, m_vushf, out.filePath(u"EA4ZZZ.edi"_s)});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out.filePath(u"EA4ZZZ-144.edi"_s) + u'\n' + out.filePath(u"EA4ZZZ-432.edi"_s) + u'\n');
    QStringList lines;
    QVERIFY(TextFile::ReadLines(out.filePath(u"EA4ZZZ-432.edi"_s), lines));
    QCOMPARE(lines.size(), 41);
    QCOMPARE(lines.at(4), u"PWWLo=IN80DO"_s);
    QVERIFY2(lines.at(40).startsWith(u"260704;1400;EA1AAA;2;599;001;599;001;;IN73DM;"_s), qPrintable(lines.at(40)));
}

void TestExportCli::Adif()
{
    QTemporaryDir out;
    const QString output = out.filePath(u"EA4ZZZ.adi"_s);
    const CliRun run = RunCli({u"export"_s, u"adif"_s, m_noCategory, output});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, output + u'\n');
    QStringList lines;
    QVERIFY(TextFile::ReadLines(output, lines));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(2), u"Concurso: CNCW"_s);
}

void TestExportCli::TodayForms_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("source");   // "vushf", "hf" or "sincategoria"
    QTest::addColumn<QStringList>("files"); // written, in order
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("cabrillo3 per band")
        << u"cabrillo3"_s << u"vushf"_s << QStringList{u"EA4ZZZ-144.log"_s, u"EA4ZZZ-432.log"_s} << QString()
        << u"START-OF-LOG: 3.0"_s;
    QTest::newRow("cabrillo3 of a URE HF contest says where the log goes")
        << u"cabrillo3"_s << u"hf"_s << QStringList{u"EA4ZZZ.log"_s}
        << u"Este concurso recibe las listas en su página web:\nhttps://concursos.ure.es/en/logs/\n"_s
        << u"START-OF-LOG: 3.0"_s;
    QTest::newRow("adif3 needs no category")
        << u"adif3"_s << u"sincategoria"_s << QStringList{u"EA4ZZZ.log"_s} << QString()
        << u"ADIF 3 creado por Corvena para Linux (Tarvox) V 2.7"_s;
}

// The new forms, beside the designed ones, from the command line.
void TestExportCli::TodayForms()
{
    QFETCH(QString, format);
    QFETCH(QString, source);
    QFETCH(QStringList, files);
    QFETCH(QString, err);
    QFETCH(QString, firstLine);
    QTemporaryDir out;
    const CliRun run = RunCli({u"export"_s, format, m_dir.filePath(source + u".tvx2"_s), out.filePath(u"EA4ZZZ.log"_s)});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, err);
    QString printed;
    for (const QString& name : files)
        printed += out.filePath(name) + u'\n';
    QCOMPARE(run.out, printed);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), files);
    QStringList lines;
    QVERIFY(TextFile::ReadLines(out.filePath(files.first()), lines));
    QCOMPARE(lines.first(), firstLine);
}

void TestExportCli::Refusals_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("cabrillo without QSOs") << u"cabrillo"_s << u"vacio"_s << u"No hay QSOs para exportar\n"_s;
    QTest::newRow("edi without QSOs") << u"edi"_s << u"vacio"_s << u"No hay QSOs para exportar\n"_s;
    QTest::newRow("adif without QSOs") << u"adif"_s << u"vacio"_s << u"¡No hay QSOs para exportar!\n"_s;
    QTest::newRow("cabrillo without category") << u"cabrillo"_s << u"sincategoria"_s << u"¡Falta categoría!\n"_s;
    QTest::newRow("edi without category") << u"edi"_s << u"sincategoria"_s << u"¡Falta categoría!\n"_s;
    QTest::newRow("edi in an HF contest")
        << u"edi"_s << u"hf"_s << u"El formato EDI solo se utiliza en concursos de VHF\n"_s;
    QTest::newRow("missing contest file") << u"cabrillo"_s << u"no-existe"_s << QString();
    QTest::newRow("cabrillo3 without QSOs") << u"cabrillo3"_s << u"vacio"_s << u"No hay QSOs para exportar\n"_s;
    QTest::newRow("cabrillo3 without category") << u"cabrillo3"_s << u"sincategoria"_s << u"¡Falta categoría!\n"_s;
    QTest::newRow("adif3 without QSOs") << u"adif3"_s << u"vacio"_s << u"¡No hay QSOs para exportar!\n"_s;
}

void TestExportCli::Refusals()
{
    QFETCH(QString, format);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir out;
    const CliRun run = RunCli({u"export"_s, format, m_dir.filePath(file + u".tvx2"_s), out.filePath(u"EA4ZZZ.x"_s)});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    if (message.isEmpty())
        QVERIFY(!run.err.isEmpty());
    else
        QCOMPARE(run.err, message);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
}

void TestExportCli::UsageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no arguments") << QStringList{u"export"_s};
    QTest::newRow("unknown format") << QStringList{u"export"_s, u"csv"_s, u"a.tvx2"_s, u"b"_s};
    QTest::newRow("format in capitals") << QStringList{u"export"_s, u"ADIF"_s, u"a.tvx2"_s, u"b"_s};
    QTest::newRow("no output") << QStringList{u"export"_s, u"adif"_s, u"a.tvx2"_s};
    QTest::newRow("extra argument") << QStringList{u"export"_s, u"adif"_s, u"a.tvx2"_s, u"b"_s, u"c"_s};
    QTest::newRow("cabrillo 3.0 spelt otherwise") << QStringList{u"export"_s, u"cabrillo30"_s, u"a.tvx2"_s, u"b"_s};
}

void TestExportCli::UsageErrors()
{
    QFETCH(QStringList, args);
    const CliRun run = RunCli(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.startsWith(u"Uso: tarvox-cli"_s));
}

void TestExportCli::NoOutputIsAContestFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("source");      // "vushf" or "hf"
    QTest::addColumn<QString>("contestName"); // the contest file given
    QTest::addColumn<QString>("output");      // as given
    QTest::addColumn<bool>("link");           // output is a link to the contest file
    QTest::addColumn<QString>("refused");     // the file the refusal names
    QTest::newRow("adif over the contest file")
        << u"adif"_s << u"hf"_s << u"c.tvx2"_s << u"c.tvx2"_s << false << u"c.tvx2"_s;
    QTest::newRow("cabrillo over the contest file spelt otherwise")
        << u"cabrillo"_s << u"hf"_s << u"c.tvx2"_s << u"sub/../c.tvx2"_s << false << u"sub/../c.tvx2"_s;
    QTest::newRow("adif over a link to the contest file")
        << u"adif"_s << u"hf"_s << u"c.tvx2"_s << u"enlace.adi"_s << true << u"enlace.adi"_s;
    QTest::newRow("adif as a new contest file")
        << u"adif"_s << u"hf"_s << u"c.tvx2"_s << u"otro.Tvx2"_s << false << u"otro.Tvx2"_s;
    QTest::newRow("edi named as a contest file")
        << u"edi"_s << u"vushf"_s << u"c.tvx2"_s << u"EA4ZZZ.tvx2"_s << false << u"EA4ZZZ.tvx2"_s;
    QTest::newRow("cabrillo band file is the contest file")
        << u"cabrillo"_s << u"vushf"_s << u"EA4ZZZ-432.log"_s << u"EA4ZZZ.log"_s << false << u"EA4ZZZ-432.log"_s;
    QTest::newRow("edi band file is the contest file")
        << u"edi"_s << u"vushf"_s << u"EA4ZZZ-144.edi"_s << u"EA4ZZZ.edi"_s << false << u"EA4ZZZ-144.edi"_s;
    QTest::newRow("adif3 over the contest file")
        << u"adif3"_s << u"hf"_s << u"c.tvx2"_s << u"c.tvx2"_s << false << u"c.tvx2"_s;
    QTest::newRow("cabrillo3 band file is the contest file")
        << u"cabrillo3"_s << u"vushf"_s << u"EA4ZZZ-432.log"_s << u"EA4ZZZ.log"_s << false << u"EA4ZZZ-432.log"_s;
    QTest::newRow("cabrillo3 as a new contest file")
        << u"cabrillo3"_s << u"hf"_s << u"c.tvx2"_s << u"x.TVX2"_s << false << u"x.TVX2"_s;
}

// Refused with nothing written: the contest file keeps its bytes, the folder its files.
void TestExportCli::NoOutputIsAContestFile()
{
    QFETCH(QString, format);
    QFETCH(QString, source);
    QFETCH(QString, contestName);
    QFETCH(QString, output);
    QFETCH(bool, link);
    QFETCH(QString, refused);
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir(u"sub"_s));
    const QString contestFile = out.filePath(contestName);
    QVERIFY(QFile::copy(source == u"hf" ? m_hf : m_vushf, contestFile));
    if (link)
        QVERIFY(QFile::link(contestFile, out.filePath(output)));
    QByteArray before;
    QVERIFY(TextFile::ReadBytes(contestFile, before));
    const QStringList files = QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    const CliRun run = RunCli({u"export"_s, format, contestFile, out.filePath(output)});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, u"No se puede exportar sobre %1: es un fichero de concurso. Elija otro nombre.\n"_s.arg(
                          out.filePath(refused)));
    QByteArray after;
    QVERIFY(TextFile::ReadBytes(contestFile, after));
    QCOMPARE(after, before);
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), files);
}

void TestExportCli::TypedTextsKeepTheFileShape_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal"); // "" when the export goes on
    const QList<std::pair<const char*, QString>> values{
        {"tab", u"X\tY"_s},          {"semicolon", u"X;Y"_s},         {"quotes", u"\"X\" 'Y'"_s},
        {"spaces", u"  X  Y  "_s},    {"shell", u"$(rm -rf ~)"_s},    {"parent folders", u"../../x"_s},
        {"euro sign", u"100 €"_s},    {"10000 characters", QString(10000, u'W')},
        {"section opener", u"[QSORecords;9]"_s},
    };
    for (const QString format : {u"cabrillo"_s, u"edi"_s, u"adif"_s}) {
        for (const QString field : {u"callsign"_s, u"name"_s, u"comments"_s, u"call"_s, u"received"_s}) {
            for (const auto& [name, value] : values) {
                QString refusal;
                const bool qsoCell = field == u"call" || field == u"received";
                if (format == u"edi" && qsoCell && value.contains(u';')) {
                    refusal = u"El texto de \"%1\" del QSO 1 tiene \";\", que en el fichero EDI separa los campos. "
                              u"Corríjalo y vuelva a exportar.\n"_s.arg(field == u"call" ? u"Indicativo"_s : u"Recibido"_s);
                } else if (format == u"edi" && field == u"comments" && value.startsWith(u'[')) {
                    refusal = u"El texto de \"Comentarios\" empieza por \"[\", que en el fichero EDI abre una sección. "
                              u"Corríjalo y vuelva a exportar.\n"_s;
                }
                QTest::addRow("%s, %s, %s", qPrintable(format), qPrintable(field), name)
                    << format << field << value << refusal;
            }
        }
    }
}

// The same number of lines as with plain texts, no tab in a Cabrillo file, and every
// file in the output folder; a text EDI cannot hold is refused with nothing written.
void TestExportCli::TypedTextsKeepTheFileShape()
{
    QFETCH(QString, format);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    QTemporaryDir out;
    const QString contestFile = out.filePath(u"c.tvx2"_s);
    const bool vhf = format != u"cabrillo";
    QVERIFY(WriteContest(contestFile, vhf ? u"Nacional de V-U-SHF"_s : u"CNCW"_s, u"IN80DO"_s, true,
                         {Qso(u"144"_s, u"EA1AAA"_s, vhf ? u"IN80DO"_s : QString(), u"IN73DM"_s)},
                         [&](PersonalSettings& settings, ContestFileData& data) {
                             if (field == u"callsign")
                                 settings.callsign = value;
                             else if (field == u"name")
                                 settings.name = value;
                             else if (field == u"comments")
                                 data.comments = value;
                             else if (field == u"call")
                                 data.qsos[0].call = value;
                             else
                                 data.qsos[0].received = value;
                         }));
    QVERIFY(QDir(out.path()).mkdir(u"salida"_s));
    const QString output = out.filePath(u"salida/EA4ZZZ.x"_s);
    const CliRun run = RunCli({u"export"_s, format, contestFile, output});
    const QStringList written = QDir(out.filePath(u"salida"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({u"c.tvx2"_s, u"salida"_s}));
    if (!refusal.isEmpty()) {
        QCOMPARE(run.err, refusal);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(written, QStringList());
        return;
    }
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(written.size(), 1);
    QByteArray bytes;
    QVERIFY(TextFile::ReadBytes(out.filePath(u"salida/"_s + written.first()), bytes));
    const int expectedLines = format == u"cabrillo" ? 15 : format == u"edi" ? 41 : 6;
    QCOMPARE(bytes.count("\r\n"), expectedLines);
    QCOMPARE(TextFile::DecodeLines(bytes).size(), expectedLines);
    if (format == u"cabrillo")
        QVERIFY(!bytes.contains('\t'));
}

QTEST_APPLESS_MAIN(TestExportCli)
#include "tst_export_cli.moc"
