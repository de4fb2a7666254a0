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
    for (int i = 1; i <= 3; ++i)
        QVERIFY(session.AddQso(Qso(i)));
    QCOMPARE(refreshed, 3);
    QVERIFY(session.RemoveQso(2));
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines.size(), 49);
    QCOMPARE(lines.at(27), u"con refresco"_qs);
    session.Close();
    QVERIFY(!session.IsOpen());

    QVERIFY(session.Open(path));
    QCOMPARE(session.Log().Grid().QsoCount(), 2);
    QCOMPARE(session.Log().Grid().At(LogGrid::SentColumn, 2), u"3"_qs);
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

QTEST_APPLESS_MAIN(TestContestSession)
#include "tst_contestsession.moc"
