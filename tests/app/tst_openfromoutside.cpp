/*
 * Hands contest files to a main window by path and checks what it opens, copies, refuses or asks.
 * A test writes files built by ContestLines, starts a WindowFixture, queues the answers its
 * questions will get and calls OpenContestFile. It then compares the return value, the recorded
 * messages and questions, the session and the files on disk. A file outside the program's folder
 * is copied in first, under a name that ContestFileOpener works out. Answers have to be queued
 * before the call, since the questions come up while it runs.
 */
#include "../common/WindowFixture.h"

#include "app/PersonalSettings.h"
#include "app/TextFile.h"
#include "log/ContestFile.h"
#include "log/ContestFileOpener.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "app/ConfigPage.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives an empty array for a file that can't be opened, so a comparison with known, non-empty
// bytes also proves that the file exists.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A CQ WW CW contest file with one QSO; station is line 26, so two files can differ.
QStringList ContestLines(const QString& contestId = u"CQ-WW-CW"_qs, const QString& station = u"14"_qs)
{
    PersonalSettings settings;
    settings.callsign = u"EA5XX"_qs;
    QStringList lines = settings.ToLines();
    lines << contestId << u"--Seleccione categoría--"_qs << u"--Seleccione provincia--"_qs << station
          << u"EA5XX "_qs << QString() << u"20"_qs << u"eacalls.dta"_qs << ContestFileData::QsoDataMarker();
    lines << u"20"_qs << u"CW"_qs << u"2026-11-28"_qs << u"0001"_qs << u"K1AR"_qs << u"599 14"_qs << QString()
          << u"599 05"_qs << QString();
    return lines;
}

// Returns nothing because QVERIFY leaves the function with a plain return. A failed write is
// recorded against the running test, but the return leaves this helper and not its caller.
void Write(const QString& path, const QStringList& lines)
{
    QVERIFY(TextFile::WriteLines(path, lines));
}

QStringList FolderContests(const QString& folder)
{
    return QDir(folder).entryList({u"*.tvx2"_qs}, QDir::Files, QDir::Name);
}

// Reads the list on the configuration page instead of the disk, to catch a list that wasn't
// refreshed after a copy.
QStringList Listed(WindowFixture& f)
{
    QStringList names;
    QListWidget* list = f.window->Config()->Contest()->ContestFiles();
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the rows for its
// namesake. Windows, folders and answers are locals, so nothing carries over between tests.
class TestOpenFromOutside : public QObject
{
    Q_OBJECT

private slots:
    void FileInTheFolderOpensAsAbrirConcursoDoes();
    void RefusedFilesChangeNothing_data();
    void RefusedFilesChangeNothing();
    void FileElsewhereIsCopiedInAfterAQuestion_data();
    void FileElsewhereIsCopiedInAfterAQuestion();
    void CopyNames_data();
    void CopyNames();
    void OpenContestIsClosedOnlyAfterAQuestion();
    void FileArrivingDuringADialogWaitsForIt();
};

void TestOpenFromOutside::FileInTheFolderOpensAsAbrirConcursoDoes()
{
    WindowFixture f;
    QVERIFY(f.Start());
    Write(f.Path(u"cq.tvx2"_qs), ContestLines());
    // Named the way a file manager may name it: through a link to the folder.
    QTemporaryDir links;
    QVERIFY(QFile::link(f.dir.path(), links.filePath(u"carpeta"_qs)));
    const QString viaLink = links.filePath(u"carpeta/cq.tvx2"_qs);
    // The path text doesn't begin with the program's folder, so this holds only if the link is
    // resolved. Otherwise the file would count as one from elsewhere.
    QVERIFY(ContestFileOpener::IsInFolder(viaLink, f.folder));

    QVERIFY(f.window->OpenContestFile(viaLink));
    QVERIFY(f.dialogs.questions.isEmpty());
    QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(u" | "_qs)));
    QCOMPARE(f.window->windowTitle(), u"CQ-WW-CW - cq.tvx2"_qs);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);
    QCOMPARE(FolderContests(f.folder), QStringList{u"cq.tvx2"_qs});

    // Asked again for the contest that is open: it stays open, nothing is asked.
    QVERIFY(f.window->OpenContestFile(f.Path(u"cq.tvx2"_qs)));
    QVERIFY(f.dialogs.questions.isEmpty());
}

void TestOpenFromOutside::RefusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents"); // empty: the file does not exist
    QTest::addColumn<bool>("inFolder");
    QTest::addColumn<QString>("message");

    QByteArray shortFile = TextFile::EncodeLines(ContestLines().mid(0, 25));
    QByteArray unknown = TextFile::EncodeLines(ContestLines(u"NO-EXISTE"_qs));
    QByteArray binary = TextFile::EncodeLines(ContestLines());
    binary[40] = '\0';
    // The same four cases are tried from both places, as a file from elsewhere has to be refused
    // before the copy question and without leaving a copy.
    for (const bool inFolder : {true, false}) {
        const char* where = inFolder ? "in the folder" : "elsewhere";
        QTest::addRow("damaged, %s", where)
            << u"roto.tvx2"_qs << shortFile << inFolder
            << u"El fichero de concurso roto.tvx2 no es válido:\rtiene 25 líneas y debería tener al menos 31 "
               "(falta la línea 26)."_qs;
        QTest::addRow("not text, %s", where)
            << u"roto.tvx2"_qs << binary << inFolder
            << u"El fichero de concurso roto.tvx2 no es válido:\rno es un fichero de texto (línea 10)."_qs;
        QTest::addRow("unknown contest, %s", where) << u"otro.tvx2"_qs << unknown << inFolder
                                                    << u"Concurso desconocido"_qs;
        QTest::addRow("missing, %s", where) << u"falta.tvx2"_qs << QByteArray() << inFolder
                                            << u"No se ha podido leer el fichero "_qs;
    }
}

void TestOpenFromOutside::RefusedFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(bool, inFolder);
    QFETCH(QString, message);
    WindowFixture f;
    QTemporaryDir elsewhere;
    const QString path = inFolder ? f.Path(name) : elsewhere.filePath(name);
    if (!contents.isEmpty())
        QVERIFY(TextFile::WriteBytes(path, contents));
    QVERIFY(f.Start());

    // Nothing open at start-up.
    QVERIFY(!f.window->OpenContestFile(path));
    QCOMPARE(f.dialogs.messages.size(), 1);
    // Compared by its beginning, because the rows for a missing file give just the start of their
    // message.
    QVERIFY2(f.dialogs.messages.first().startsWith(message), qPrintable(f.dialogs.messages.first()));
    QVERIFY(f.dialogs.questions.isEmpty());
    QVERIFY(!f.window->Session().IsOpen());
    QCOMPARE(f.window->windowTitle(), u"Tarvox V 2.7 (necesita seleccionar concurso)"_qs);
    QCOMPARE(FolderContests(f.folder), inFolder && !contents.isEmpty() ? QStringList{name} : QStringList());

    // A contest being worked stays open, with no question asked before the refusal.
    Write(f.Path(u"cq.tvx2"_qs), ContestLines());
    QVERIFY(f.window->OpenContestFile(f.Path(u"cq.tvx2"_qs)));
    f.dialogs.messages.clear();
    QVERIFY(!f.window->OpenContestFile(path));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.questions.isEmpty());
    QCOMPARE(f.window->Session().Path(), f.Path(u"cq.tvx2"_qs));
    if (!contents.isEmpty())
        QCOMPARE(Contents(path), contents);
}

void TestOpenFromOutside::FileElsewhereIsCopiedInAfterAQuestion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("inFolder");  // contest files already in the folder
    QTest::addColumn<bool>("identical");         // the one of the same name holds the same bytes
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("opened");         // empty: nothing opens

    QTest::newRow("Sí") << u"cq.tvx2"_qs << QStringList() << false << true << u"cq.tvx2"_qs;
    QTest::newRow("No") << u"cq.tvx2"_qs << QStringList() << false << false << QString();
    QTest::newRow("name taken") << u"cq.tvx2"_qs << QStringList{u"cq.tvx2"_qs, u"cq-2.tvx2"_qs} << false << true
                                << u"cq-3.tvx2"_qs;
    // The queued answer is No, yet the contest opens: with the same bytes already there under that
    // name, no question may be asked and no copy made.
    QTest::newRow("same file already there") << u"cq.tvx2"_qs << QStringList{u"cq.tvx2"_qs} << true << false
                                             << u"cq.tvx2"_qs;
    // Shown in the folder's list only with the extension of contest files.
    QTest::newRow("other extension") << u"cq.txt"_qs << QStringList() << false << true << u"cq.txt.tvx2"_qs;
}

void TestOpenFromOutside::FileElsewhereIsCopiedInAfterAQuestion()
{
    QFETCH(QString, name);
    QFETCH(QStringList, inFolder);
    QFETCH(bool, identical);
    QFETCH(bool, answer);
    QFETCH(QString, opened);
    WindowFixture f;
    QTemporaryDir elsewhere;
    const QString original = elsewhere.filePath(name);
    Write(original, ContestLines(u"CQ-WW-CW"_qs, u"15"_qs));
    const QByteArray bytes = Contents(original);
    // Station 15 marks the file from elsewhere. Files already in the folder get 16 unless the row
    // wants identical bytes, so the station read later tells which contents were opened.
    for (const QString& present : inFolder)
        Write(f.Path(present), ContestLines(u"CQ-WW-CW"_qs, identical ? u"15"_qs : u"16"_qs));
    QVERIFY(f.Start());
    f.dialogs.answers = {answer};

    QCOMPARE(f.window->OpenContestFile(original), !opened.isEmpty());
    QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(u" | "_qs)));
    if (identical) {
        QVERIFY(f.dialogs.questions.isEmpty());
    } else {
        QCOMPARE(f.dialogs.questions.size(), 1);
        const QString question = f.dialogs.questions.first().second;
        // On a Yes the question has to show the name the copy will get, such as cq-3.tvx2. On a No
        // the row's opened is empty, and contains() finds an empty string in any text, so the
        // file's own name is looked for instead.
        QVERIFY2(question.contains(original) && question.contains(u"no está en la carpeta del programa"_qs)
                     && question.contains(answer ? opened : name),
                 qPrintable(question));
    }
    QCOMPARE(Contents(original), bytes);
    QStringList expectedFiles = inFolder;
    if (!opened.isEmpty() && !expectedFiles.contains(opened))
        expectedFiles << opened;
    expectedFiles.sort();
    QCOMPARE(FolderContests(f.folder), expectedFiles);
    QCOMPARE(Listed(f), expectedFiles);
    if (opened.isEmpty()) {
        QVERIFY(!f.window->Session().IsOpen());
        return;
    }
    QCOMPARE(f.window->Session().Path(), f.Path(opened));
    QCOMPARE(f.window->Session().Header().station, u"15"_qs);
    QCOMPARE(Contents(f.Path(opened)), bytes);
    // The copy is the contest worked from now on; the original is never written.
    QVERIFY(f.window->Session().Write());
    QCOMPARE(Contents(original), bytes);
}

void TestOpenFromOutside::CopyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("copy");
    QTest::newRow("free") << u"a.tvx2"_qs << QStringList{u"b.tvx2"_qs} << u"a.tvx2"_qs;
    QTest::newRow("taken") << u"a.tvx2"_qs << QStringList{u"a.tvx2"_qs} << u"a-2.tvx2"_qs;
    QTest::newRow("gap kept") << u"a.tvx2"_qs << QStringList{u"a.tvx2"_qs, u"a-3.tvx2"_qs} << u"a-2.tvx2"_qs;
    QTest::newRow("taken by a folder") << u"a.tvx2"_qs << QStringList{u"a.tvx2/"_qs} << u"a-2.tvx2"_qs;
    // The number goes before the last dot, giving cq.2026-2.tvx2 and not cq-2.2026.tvx2.
    QTest::newRow("dots in the name") << u"cq.2026.tvx2"_qs << QStringList{u"cq.2026.tvx2"_qs}
                                      << u"cq.2026-2.tvx2"_qs;
    QTest::newRow("no extension") << u"cq"_qs << QStringList() << u"cq.tvx2"_qs;
}

void TestOpenFromOutside::CopyNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, present);
    QFETCH(QString, copy);
    QTemporaryDir folder;
    for (const QString& entry : present) {
        if (entry.endsWith(u'/'))
            QVERIFY(QDir(folder.path()).mkdir(entry));
        else
            Write(folder.filePath(entry), {});
    }
    // The source file isn't created here: the result depends on its name and on what the target
    // folder holds.
    QCOMPARE(ContestFileOpener::CopyName(u"/otra/carpeta/"_qs + name, folder.path() + u'/'), copy);
}

void TestOpenFromOutside::OpenContestIsClosedOnlyAfterAQuestion()
{
    WindowFixture f;
    Write(f.Path(u"cq.tvx2"_qs), ContestLines());
    Write(f.Path(u"otro.tvx2"_qs), ContestLines(u"CQ-WW-CW"_qs, u"16"_qs));
    QVERIFY(f.Start());
    QVERIFY(f.window->OpenContestFile(f.Path(u"cq.tvx2"_qs)));
    QVERIFY(f.dialogs.questions.isEmpty());

    f.dialogs.answers = {false};
    QVERIFY(!f.window->OpenContestFile(f.Path(u"otro.tvx2"_qs)));
    QCOMPARE(f.dialogs.questions.size(), 1);
    QCOMPARE(f.dialogs.questions.first().first, u"Abrir concurso"_qs);
    QVERIFY2(f.dialogs.questions.first().second.contains(u"cq.tvx2"_qs)
                 && f.dialogs.questions.first().second.contains(u"otro.tvx2"_qs),
             qPrintable(f.dialogs.questions.first().second));
    QCOMPARE(f.window->Session().Path(), f.Path(u"cq.tvx2"_qs));

    f.dialogs.answers = {true};
    QVERIFY(f.window->OpenContestFile(f.Path(u"otro.tvx2"_qs)));
    QCOMPARE(f.window->Session().Path(), f.Path(u"otro.tvx2"_qs));
    QCOMPARE(f.window->windowTitle(), u"CQ-WW-CW - otro.tvx2"_qs);

    // A file from elsewhere with a contest open: first the copy, then the close.
    QTemporaryDir elsewhere;
    Write(elsewhere.filePath(u"fuera.tvx2"_qs), ContestLines());
    f.dialogs.questions.clear();
    // Yes to the copy, then No to closing otro.tvx2. The copy must wait for both answers, or
    // fuera.tvx2 would be left in the folder.
    f.dialogs.answers = {true, false};
    QVERIFY(!f.window->OpenContestFile(elsewhere.filePath(u"fuera.tvx2"_qs)));
    QCOMPARE(f.dialogs.questions.size(), 2);
    QCOMPARE(f.window->Session().Path(), f.Path(u"otro.tvx2"_qs));
    // Nothing was copied for a "No".
    QVERIFY(!QFile::exists(f.Path(u"fuera.tvx2"_qs)));
}

// A call made under a modal dialog returns false but keeps the request, and the contest opens by
// itself once the dialog is closed.
void TestOpenFromOutside::FileArrivingDuringADialogWaitsForIt()
{
    WindowFixture f;
    Write(f.Path(u"cq.tvx2"_qs), ContestLines());
    QVERIFY(f.StartShown());
    // A save dialog or a question of a workflow half done.
    QDialog dialog(f.window.get());
    dialog.setModal(true);
    dialog.show();
    QCOMPARE(QApplication::activeModalWidget(), &dialog);

    QVERIFY(!f.window->OpenContestFile(f.Path(u"cq.tvx2"_qs)));
    // Gives a deferred opening the chance to run too early, which the next check would catch.
    QCoreApplication::processEvents();
    QVERIFY(!f.window->Session().IsOpen());
    dialog.close();
    QTRY_VERIFY(f.window->Session().IsOpen());
    QCOMPARE(f.window->Session().Path(), f.Path(u"cq.tvx2"_qs));
}

// Creates the QApplication that the window and its dialogs need.
QTEST_MAIN(TestOpenFromOutside)
#include "tst_openfromoutside.moc"
