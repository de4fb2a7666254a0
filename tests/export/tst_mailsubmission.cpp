#include "ExportFixtures.h"

#include "app/TextFile.h"
#include "export/MailSubmission.h"
#include "export/XdgEmail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void AddQso(ExportFixture& fixture, const QString& band)
{
    fixture.Add(band, u"CW"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"001"_s, u"IN73DM"_s);
}

QStringList Names(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// Files and folders left in a folder.
QStringList Leftovers(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestMailSubmission : public QObject
{
    Q_OBJECT

private slots:
    void Refusals();
    void AttachmentsPerContestFamily_data();
    void AttachmentsPerContestFamily();
    void MailedFilesAreTheExports();
    void XdgEmailGetsTheMessageAndNoFileIsLeft();
    void WithoutXdgEmailNothingIsSentAndFilesGo();
    void UnwritableTemporaryFolderIsReported();
    void XdgEmailArgumentsReadAsNoOption_data();
    void XdgEmailArgumentsReadAsNoOption();
    void UnwritableTextIsRefusedBeforeAnyFile();
};

void TestMailSubmission::Refusals()
{
    ExportFixture fixture;
    ExportContest contest = fixture.Contest();
    QCOMPARE(MailSubmission::Refusal(contest), u"¡No hay QSOs para enviar!"_s);
    AddQso(fixture, u"20m"_s);
    contest.category = u"--Seleccione categoría--"_s;
    QCOMPARE(MailSubmission::Refusal(contest), u"¡Falta categoría!"_s);
    contest.category = u"Monooperador"_s;
    QCOMPARE(MailSubmission::Refusal(contest), QString());
    // A contest without an address refuses first, even with QSOs and a category.
    fixture.rules.address.clear();
    QCOMPARE(MailSubmission::Refusal(contest), u"No hay ninguna dirección de correo para este concurso/expedición"_s);
}

void TestMailSubmission::AttachmentsPerContestFamily_data()
{
    QTest::addColumn<bool>("cabrillo");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QStringList>("attachments");
    QTest::newRow("Cabrillo, HF only: the whole log")
        << true << QStringList{u"20m"_s, u"40m"_s, u"20m"_s} << QStringList{u"EA4ZZZ.log"_s};
    QTest::newRow("Cabrillo, 144 only") << true << QStringList{u"144"_s} << QStringList{u"EA4ZZZ-144.log"_s};
    QTest::newRow("Cabrillo, V-U-SHF bands in fixed order")
        << true << QStringList{u"10G"_s, u"144"_s, u"1.2G"_s}
        << QStringList{u"EA4ZZZ-144.log"_s, u"EA4ZZZ-12.log"_s, u"EA4ZZZ-10.log"_s};
    QTest::newRow("EDI, one file per band")
        << false << QStringList{u"432"_s, u"50"_s, u"432"_s} << QStringList{u"EA4ZZZ-50.edi"_s, u"EA4ZZZ-432.edi"_s};
    QTest::newRow("EDI, no listed band: nothing attached") << false << QStringList{u"20m"_s} << QStringList();
}

void TestMailSubmission::AttachmentsPerContestFamily()
{
    QFETCH(bool, cabrillo);
    QFETCH(QStringList, bands);
    QFETCH(QStringList, attachments);
    ExportFixture fixture;
    fixture.rules.cabrillo = cabrillo;
    fixture.rules.locator = !cabrillo;
    for (const QString& band : bands)
        AddQso(fixture, band);
    ExportContest contest = fixture.Contest();
    contest.callsign = u"ea4zzz/p"_s;
    QTemporaryDir temp;
    MailSubmission submission(temp.path());
    QString error;
    QVERIFY2(submission.Prepare(contest, &error), qPrintable(error));
    QCOMPARE(Names(submission.Message().attachments), attachments);
    QCOMPARE(submission.Message().subject, u"PRUEBA Log de EA4ZZZ"_s);
    QCOMPARE(submission.Message().address, u"logs@example.org"_s);
    QString expected = u"Se han procesado los siguientes ficheros: \r"_s;
    for (const QString& name : attachments)
        expected += u'\r' + name;
    QCOMPARE(submission.ResultText(), expected);
    for (const QString& path : submission.Message().attachments)
        QVERIFY(QFileInfo(path).isFile());
    submission.RemoveFiles();
    QCOMPARE(Leftovers(temp.path()), QStringList());
}

void TestMailSubmission::MailedFilesAreTheExports()
{
    ExportFixture fixture;
    AddQso(fixture, u"144"_s);
    AddQso(fixture, u"20m"_s);
    QTemporaryDir temp;
    MailSubmission submission(temp.path());
    QVERIFY(submission.Prepare(fixture.Contest()));
    QStringList lines;
    QVERIFY(TextFile::ReadLines(submission.Message().attachments.value(0), lines));
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.at(5), u"CLAIMED-SCORE: 567 (144)"_s);
}

void TestMailSubmission::XdgEmailGetsTheMessageAndNoFileIsLeft()
{
    QTemporaryDir bin;
    QTemporaryDir temp;
    const QString record = bin.filePath(u"record.txt"_s);
    // The stand-in writes one argument per line, and for each --attach whether the file
    // was there when the mail program was called.
    const QByteArray script = "#!/bin/sh\n"
                              "out='" + record.toUtf8() + "'\n"
                              ": > \"$out\"\n"
                              "for a in \"$@\"; do\n"
                              "  printf '%s\\n' \"$a\" >> \"$out\"\n"
                              "  if [ -f \"$a\" ]; then echo '(existe)' >> \"$out\"; fi\n"
                              "done\n";
    QFile standIn(bin.filePath(u"xdg-email"_s));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    standIn.write(script);
    standIn.close();
    QVERIFY(standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);

    ExportFixture fixture;
    fixture.rules.cabrillo = false;
    fixture.rules.locator = true;
    AddQso(fixture, u"144"_s);
    AddQso(fixture, u"432"_s);
    ExportContest contest = fixture.Contest();
    contest.callsign = u"EA4ZZZ/P"_s;
    {
        MailSubmission submission(temp.path());
        QVERIFY(submission.Prepare(contest));
        const QStringList paths = submission.Message().attachments;
        QCOMPARE(paths.size(), 2);
        XdgEmail(20000).Send(submission.Message());
        QStringList recorded;
        QVERIFY(TextFile::ReadLines(record, recorded));
        QCOMPARE(recorded, QStringList({u"--attach"_s, paths.at(0), u"(existe)"_s,
                                        u"--attach"_s, paths.at(1), u"(existe)"_s,
                                        u"mailto:logs@example.org?subject=PRUEBA%20Log%20de%20EA4ZZZ"_s}));
        QCOMPARE(QFileInfo(paths.at(0)).fileName(), u"EA4ZZZ-144.edi"_s);
        QCOMPARE(QFileInfo(paths.at(1)).fileName(), u"EA4ZZZ-432.edi"_s);
        submission.RemoveFiles();
        QCOMPARE(Leftovers(temp.path()), QStringList());
    }
    qputenv("PATH", oldPath);
}

void TestMailSubmission::WithoutXdgEmailNothingIsSentAndFilesGo()
{
    QTemporaryDir emptyBin;
    QTemporaryDir temp;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", emptyBin.path().toUtf8());
    ExportFixture fixture;
    AddQso(fixture, u"20m"_s);
    {
        MailSubmission submission(temp.path());
        QVERIFY(submission.Prepare(fixture.Contest()));
        XdgEmail().Send(submission.Message()); // returns at once, does nothing
        QCOMPARE(Leftovers(temp.path()).size(), 1);
    }
    // The files go with the submission even when RemoveFiles is never called.
    QCOMPARE(Leftovers(temp.path()), QStringList());
    qputenv("PATH", oldPath);
}

void TestMailSubmission::UnwritableTemporaryFolderIsReported()
{
    ExportFixture fixture;
    AddQso(fixture, u"20m"_s);
    QTemporaryDir temp;
    MailSubmission submission(temp.filePath(u"no/such/folder"_s));
    QString error;
    QVERIFY(!submission.Prepare(fixture.Contest(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(submission.Message().attachments.isEmpty());
}

void TestMailSubmission::XdgEmailArgumentsReadAsNoOption_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("attachment");
    QTest::addColumn<QStringList>("arguments");
    const QString cwd = QDir::currentPath();
    QTest::newRow("ordinary") << u"PRUEBA Log de EA4ZZZ"_s << u"logs@example.org"_s << u"/tmp/t/EA4ZZZ.log"_s
                              << QStringList{u"--attach"_s, u"/tmp/t/EA4ZZZ.log"_s,
                                             u"mailto:logs@example.org?subject=PRUEBA%20Log%20de%20EA4ZZZ"_s};
    QTest::newRow("subject like options") << u"-n --attach /etc/passwd"_s << u"a@b.es"_s << u"/t/X.log"_s
                                          << QStringList{u"--attach"_s, u"/t/X.log"_s,
                                                         u"mailto:a@b.es?subject=-n%20--attach%20%2Fetc%2Fpasswd"_s};
    QTest::newRow("subject adding fields and lines")
        << u"X&attach=/etc/passwd\r\nBcc: x@y"_s << u"a@b.es"_s << u"/t/X.log"_s
        << QStringList{u"--attach"_s, u"/t/X.log"_s,
                       u"mailto:a@b.es?subject=X%26attach%3D%2Fetc%2Fpasswd%20%20Bcc%3A%20x%40y"_s};
    QTest::newRow("shell in subject") << u"$(rm -rf ~)"_s << u"a@b.es"_s << u"/t/X.log"_s
                                      << QStringList{u"--attach"_s, u"/t/X.log"_s,
                                                     u"mailto:a@b.es?subject=%24%28rm%20-rf%20~%29"_s};
    QTest::newRow("empty subject is left out")
        << QString() << u"a@b.es"_s << u"/t/X.log"_s << QStringList{u"--attach"_s, u"/t/X.log"_s, u"mailto:a@b.es"_s};
    QTest::newRow("address like an option, with more recipients")
        << u"S"_s << u"-x@y.es,b@c.es?cc=d@e.es"_s << u"/t/X.log"_s
        << QStringList{u"--attach"_s, u"/t/X.log"_s, u"mailto:-x@y.es%2Cb@c.es%3Fcc%3Dd@e.es?subject=S"_s};
    QTest::newRow("relative attachment made absolute")
        << u"S"_s << u"a@b.es"_s << u"-rf.log"_s
        << QStringList{u"--attach"_s, cwd + u"/-rf.log"_s, u"mailto:a@b.es?subject=S"_s};
}

// Every argument taken from the contest is either a value right after --attach that
// begins with "/", or inside the one "mailto:" argument.
void TestMailSubmission::XdgEmailArgumentsReadAsNoOption()
{
    QFETCH(QString, subject);
    QFETCH(QString, address);
    QFETCH(QString, attachment);
    QFETCH(QStringList, arguments);
    MailMessage message;
    message.subject = subject;
    message.address = address;
    message.attachments << attachment;
    QCOMPARE(XdgEmail::Arguments(message), arguments);
}

void TestMailSubmission::UnwritableTextIsRefusedBeforeAnyFile()
{
    ExportFixture fixture;
    AddQso(fixture, u"20m"_s);
    ExportContest contest = fixture.Contest();
    contest.comments = u"Desde Łódź con €"_s;
    QTemporaryDir temp;
    MailSubmission submission(temp.path());
    QString error;
    QVERIFY(!submission.Prepare(contest, &error));
    QCOMPARE(error, u"El texto de \"Comentarios\" tiene caracteres que no se pueden escribir en el fichero "
                    u"(Windows-1252): Łź. Corríjalo y vuelva a enviar las listas."_s);
    QVERIFY(submission.Message().attachments.isEmpty());
    QCOMPARE(Leftovers(temp.path()), QStringList());
}

QTEST_APPLESS_MAIN(TestMailSubmission)
#include "tst_mailsubmission.moc"
