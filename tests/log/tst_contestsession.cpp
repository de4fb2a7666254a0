#include "FakeRules.h"

#include "app/TextFile.h"
#include "log/ContestSession.h"
#include "refdata/DXCC.h"
#include "rules/ContestCatalogue.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QsoValues Qso(int n)
{
    return {QStringLiteral("20m"), QStringLiteral("CW"), QStringLiteral("2026-12-15"), QStringLiteral("0600"),
            QStringLiteral("EA%1ABC").arg(n % 10), QString::number(n), QString(), QStringLiteral("5"), QString()};
}

ContestFileData Header()
{
    ContestFileData header;
    header.settingsLines = PersonalSettings().ToLines();
    header.category = QStringLiteral("Monooperador");
    header.province = QStringLiteral("Madrid");
    header.band = QStringLiteral("20m");
    return header;
}

} // namespace

class TestContestSession : public QObject
{
    Q_OBJECT

private slots:
    void CreateWriteAndReopen();
    void UnknownContestOpensNothing();
    void FailedWriteKeepsTheQsoAndRetries();
    void KilledWriterNeverLeavesADamagedFile();
    void HandEditedFiles_data();
    void HandEditedFiles();
    void SpecialFilesAreRefusedAtOnce_data();
    void SpecialFilesAreRefusedAtOnce();
    void CountryFileThatIsNotAFileIsRefused_data();
    void CountryFileThatIsNotAFileIsRefused();
};

void TestContestSession::CreateWriteAndReopen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cqww.tvx2"_qs);
    TContestCatalogue catalogue;
    catalogue.Build();
    TDXCC countries;
    ContestSession session(catalogue, countries, dir.path() + u'/');
    TConcurso* rules = catalogue.Module(catalogue.Find(u"CQ-WW-CW"_qs));
    QVERIFY(rules);
    ContestFileData header = Header();
    header.category = u"no existe"_qs;
    header.band = u"6m"_qs;
    QVERIFY(session.Create(path, rules, header, PersonalSettings(), {}));
    QCOMPARE(session.Header().category, u"--Seleccione categoría--"_qs);
    QCOMPARE(session.Header().band, u"10m"_qs);
    QCOMPARE(session.ProvinceCode(), u"M"_qs);
    QStringList lines;
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines.size(), 31);
    QCOMPARE(lines.at(22), u"CQ-WW-CW"_qs);

    int refreshed = 0;
    session.SetHeaderRefresher([&refreshed](ContestFileData& h) {
        ++refreshed;
        h.comments = u"con refresco"_qs;
    });
    // The operator keeps the log private: logging must not open it up.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(session.AddQso(Qso(i)));
    QCOMPARE(refreshed, 4);
    QVERIFY(session.RemoveQso(2));
    QsoValues changed = Qso(7);
    changed.call = u"EA7ÑÑ/P"_qs;
    QVERIFY(session.ReplaceQso(2, changed));
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines.size(), 58);
    QCOMPARE(lines.at(27), u"con refresco"_qs);
    struct stat status;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &status) == 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
    // What was written piecemeal is what a whole rewrite of the log gives.
    QCOMPARE(lines, ContestFile::Lines(session.Header(), session.Log().Grid()));
    session.Close();
    QVERIFY(!session.IsOpen());

    QVERIFY(session.Open(path));
    QCOMPARE(session.Log().Grid().QsoCount(), 3);
    QCOMPARE(session.Log().Grid().At(LogGrid::SentColumn, 2), u"7"_qs);
    QCOMPARE(session.Log().Grid().At(LogGrid::CallColumn, 2), u"EA7ÑÑ/P"_qs);
    QCOMPARE(session.Log().Grid().At(LogGrid::SentColumn, 3), u"4"_qs);
}

void TestContestSession::UnknownContestOpensNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"x.tvx2"_qs);
    ContestFileData header = Header();
    header.contestId = u"Concurso inventado"_qs;
    QVERIFY(TextFile::WriteLines(path, header.ToLines()));
    TContestCatalogue catalogue;
    catalogue.Build();
    TDXCC countries;
    ContestSession session(catalogue, countries, dir.path() + u'/');
    QString error;
    QVERIFY(!session.Open(path, &error));
    QCOMPARE(error, u"Concurso desconocido"_qs);
    QVERIFY(!session.IsOpen());
}

void TestContestSession::FailedWriteKeepsTheQsoAndRetries()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"concursos"_qs);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u"/prueba.tvx2"_qs;
    TContestCatalogue catalogue;
    TDXCC countries;
    FakeRules rules;
    ContestSession session(catalogue, countries, folder + u'/');
    QVERIFY(session.Create(path, &rules, Header(), PersonalSettings(), {}));

    // A folder where the file should be: no rights can write over it.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QString error;
    QVERIFY(!session.AddQso(Qso(1), &error));
    QVERIFY(error.contains(u"prueba.tvx2"_qs));
    QCOMPARE(session.Log().Grid().QsoCount(), 1);

    QVERIFY(QDir().rmdir(path));
    QVERIFY(session.AddQso(Qso(2), &error));
    ContestFileData read;
    QVERIFY(ContestFile::Read(path, read));
    QCOMPARE(read.qsos.size(), 2);
}

// A writer killed at any instant leaves a whole file holding every QSO it reported as
// written (and at most the one it was writing).
void TestContestSession::KilledWriterNeverLeavesADamagedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"crash.tvx2"_qs);
    auto* random = QRandomGenerator::global();
    for (int round = 0; round < 40; ++round) {
        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(fds[0]);
            TContestCatalogue catalogue;
            TDXCC countries;
            FakeRules rules;
            ContestSession session(catalogue, countries, dir.path() + u'/');
            int logged = 0;
            ContestFileData previous;
            if (ContestFile::Read(path, previous))
                logged = static_cast<int>(previous.qsos.size());
            ContestFileData header = Header();
            header.qsos = previous.qsos;
            // Reopen what is there and keep adding to it.
            session.Create(path, &rules, header, PersonalSettings(), {});
            for (;;) {
                if (session.AddQso(Qso(++logged))) {
                    const int n = logged;
                    if (::write(fds[1], &n, sizeof n) != sizeof n)
                        ::_exit(2);
                }
            }
        }
        ::close(fds[1]);
        QThread::usleep(random->bounded(2000, 30000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        int reported = -1;
        int n = 0;
        while (::read(fds[0], &n, sizeof n) == sizeof n)
            reported = n;
        ::close(fds[0]);

        if (reported < 0 && !QFile::exists(path))
            continue; // killed before its first write
        ContestFileData read;
        QString error;
        QVERIFY2(ContestFile::Read(path, read, &error), qPrintable(error));
        if (reported >= 0) {
            QVERIFY2(read.qsos.size() >= reported && read.qsos.size() <= reported + 1,
                     qPrintable(u"%1 QSOs in the file, %2 reported"_qs.arg(read.qsos.size()).arg(reported)));
        }
    }
    QStringList leftovers = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    leftovers.removeAll(u"crash.tvx2"_qs);
    // A killed writer may leave its unfinished temporary file; never a damaged contest file.
    for (const QString& name : leftovers)
        QVERIFY2(name.startsWith(u".crash.tvx2.tmp-"_qs), qPrintable(name));
}

void TestContestSession::HandEditedFiles_data()
{
    QTest::addColumn<int>("line");           // 1-based line replaced, 0: none
    QTest::addColumn<QString>("text");       // its new text
    QTest::addColumn<QByteArray>("encoding"); // "1252", "utf-8", "utf-8 bom"
    QTest::addColumn<QString>("refusal");    // empty: the file opens

    QTest::newRow("utf-8 with byte-order mark") << 0 << QString() << QByteArray("utf-8 bom") << QString();
    QTest::newRow("utf-8 with accents") << 2 << u"José Núñez"_qs << QByteArray("utf-8") << QString();
    QTest::newRow("utf-8 mark and accents") << 28 << u"Estación €"_qs << QByteArray("utf-8 bom") << QString();
    QTest::newRow("1252 with accents") << 2 << u"José Núñez"_qs << QByteArray("1252") << QString();
    QTest::newRow("letters 1252 cannot hold") << 28 << u"Łódź"_qs << QByteArray("utf-8")
                                              << u"la línea 28 tiene caracteres que no se pueden guardar"_qs;
    QTest::newRow("control character in a call") << 36 << u"EA4\u0001ABC"_qs << QByteArray("1252")
                                                 << u"no es un fichero de texto (línea 36)"_qs;
    QTest::newRow("NUL in the header") << 3 << u"C/ Mayor\u0000"_qs << QByteArray("1252")
                                       << u"no es un fichero de texto (línea 3)"_qs;
    QTest::newRow("line separator in utf-8") << 40 << u"5\u2028"_qs << QByteArray("utf-8")
                                             << u"no es un fichero de texto (línea 40)"_qs;
}

// An editor may save the file as UTF-8 and with its byte-order mark; what opens must be
// exactly what is written back, and the mark must never become part of a value.
void TestContestSession::HandEditedFiles()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"editado.tvx2"_qs);
    ContestFileData header = Header();
    header.settingsLines[0] = u"EA4ABC"_qs;
    header.contestId = u"CQ-WW-CW"_qs;
    header.qsos = {Qso(1), Qso(2)};
    for (QsoValues& qso : header.qsos)
        qso.received = u"05"_qs; // as CQ WW writes a zone
    QStringList lines = header.ToLines();
    if (line > 0)
        lines[line - 1] = text;
    const QString joined = lines.join(u"\r\n"_qs) + u"\r\n"_qs;
    QByteArray bytes = encoding == "1252" ? joined.toLatin1() : joined.toUtf8();
    if (encoding == "utf-8 bom")
        bytes.prepend("\xef\xbb\xbf");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TContestCatalogue catalogue;
    catalogue.Build();
    TDXCC countries;
    ContestSession session(catalogue, countries, dir.path() + u'/');
    QString error;
    const bool opened = session.Open(path, &error);
    if (!refusal.isEmpty()) {
        QVERIFY(!opened);
        QVERIFY2(error.contains(refusal), qPrintable(error));
        QVERIFY(error.contains(u"editado.tvx2"_qs));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        return;
    }
    QVERIFY2(opened, qPrintable(error));
    QCOMPARE(session.Settings().callsign, u"EA4ABC"_qs);
    QCOMPARE(session.Log().Grid().At(LogGrid::BandColumn, 1), u"20m"_qs);
    if (line == 2)
        QCOMPARE(session.Settings().name, text);
    QVERIFY(session.Write(&error));
    QStringList written;
    QVERIFY(TextFile::ReadLines(path, written));
    // Settings, comments and QSOs as they were; the selectors' lines may be normalised.
    QCOMPARE(written.mid(0, 22), lines.mid(0, 22));
    QCOMPARE(written.at(27), lines.at(27));
    QCOMPARE(written.mid(31), lines.mid(31));
}

void TestContestSession::SpecialFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << u"fifo"_qs << u"es una tubería"_qs;
    QTest::newRow("/dev/zero") << u"zero"_qs << u"es un dispositivo"_qs;
    QTest::newRow("folder") << u"folder"_qs << u"es una carpeta"_qs;
}

void TestContestSession::SpecialFilesAreRefusedAtOnce()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(u"concurso.tvx2"_qs);
    if (kind == u"fifo")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == u"zero")
        path = u"/dev/zero"_qs;
    else
        QVERIFY(QDir().mkdir(path));
    TContestCatalogue catalogue;
    catalogue.Build();
    TDXCC countries;
    ContestSession session(catalogue, countries, dir.path() + u'/');
    QString error;
    QVERIFY(!session.Open(path, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QFETCH(QString, reason);
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!session.IsOpen());
}

void TestContestSession::CountryFileThatIsNotAFileIsRefused_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << true << u"tubería"_qs;
    QTest::newRow("folder") << false << u"carpeta"_qs;
}

void TestContestSession::CountryFileThatIsNotAFileIsRefused()
{
    // Neither a hang on the FIFO nor a silent fall-back that would hide the fault: the
    // contest is not opened, and the message says what is there.
    QFETCH(bool, fifo);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QString own = folder + u"wl_cty.dat"_qs;
    QVERIFY(fifo ? ::mkfifo(QFile::encodeName(own).constData(), 0600) == 0 : QDir().mkdir(own));
    QCOMPARE(ContestSession::CountryFilePath(folder), own);

    TContestCatalogue catalogue;
    catalogue.Build();
    TDXCC countries;
    ContestSession session(catalogue, countries, folder);
    TConcurso* rules = catalogue.Module(catalogue.Find(u"CQ-WW-CW"_qs));
    QString error;
    QVERIFY(!session.Create(folder + u"cqww.tvx2"_qs, rules, Header(), PersonalSettings(), {}, &error));
    QVERIFY(!session.IsOpen());
    QVERIFY2(error.contains(u"wl_cty.dat"_qs) && error.contains(reason), qPrintable(error));
    QVERIFY(!QFile::exists(folder + u"cqww.tvx2"_qs));
}

QTEST_APPLESS_MAIN(TestContestSession)
#include "tst_contestsession.moc"
