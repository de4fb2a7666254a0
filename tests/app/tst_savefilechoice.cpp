/*
 * Checks how the name typed in a save dialog becomes the file to write, and that the overwrite
 * question is about that final file and not the typed one. FinalName is tested on plain strings.
 * Choose is tested with ScriptedDialogs, which hands back a queued name and answer and records the
 * questions, over a temporary folder whose file must come out unchanged.
 */
#include "../common/ScriptedDialogs.h"

#include "app/SaveFileChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using SaveFileChoice::Extension;

class TestSaveFileChoice : public QObject
{
    Q_OBJECT

private slots:
    void FinalName_data();
    void FinalName();
    void AsksAboutTheFileThatWillBeWritten_data();
    void AsksAboutTheFileThatWillBeWritten();
};

void TestSaveFileChoice::FinalName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("final");
    // The rule travels through the table as an int, so the enum needs no metatype; FinalName casts
    // it back.
    const int add = static_cast<int>(Extension::AddWhenMissing);
    const int always = static_cast<int>(Extension::Always);
    QTest::newRow("missing: added") << u"/d/EA4ZZZ"_s << u"log"_s << add << u"/d/EA4ZZZ.log"_s;
    QTest::newRow("other extension kept") << u"/d/EA4ZZZ.txt"_s << u"log"_s << add << u"/d/EA4ZZZ.txt"_s;
    // The dot belongs to the folder, so the name itself still counts as having no extension.
    QTest::newRow("dot in the folder only") << u"/d.x/EA4ZZZ"_s << u"log"_s << add << u"/d.x/EA4ZZZ.log"_s;
    QTest::newRow("no extension to add") << u"/d/EA4ZZZ"_s << QString() << add << u"/d/EA4ZZZ"_s;
    QTest::newRow("cancelled stays empty") << QString() << u"log"_s << add << QString();
    QTest::newRow("always: other extension") << u"/d/old.x"_s << u"tvx2"_s << always << u"/d/old.x.tvx2"_s;
    QTest::newRow("always: none") << u"/d/old"_s << u"tvx2"_s << always << u"/d/old.tvx2"_s;
    // The extension is matched without regard to case, or the result would be old.TVX2.tvx2.
    QTest::newRow("always: any case kept") << u"/d/old.TVX2"_s << u"tvx2"_s << always << u"/d/old.TVX2"_s;
}

void TestSaveFileChoice::FinalName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, extension);
    QFETCH(int, rule);
    QFETCH(QString, final);
    QCOMPARE(SaveFileChoice::FinalName(chosen, extension, static_cast<Extension>(rule)), final);
}

void TestSaveFileChoice::AsksAboutTheFileThatWillBeWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing"); // a file already in the folder, "" for none
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("result");   // file name returned, "" for none
    QTest::newRow("new file: no question") << u"EA4ZZZ"_s << QString() << false << u"EA4ZZZ.log"_s;
    QTest::newRow("typed without extension, .log twin exists, No")
        << u"EA4ZZZ"_s << u"EA4ZZZ.log"_s << false << QString();
    QTest::newRow("typed without extension, .log twin exists, Sí")
        << u"EA4ZZZ"_s << u"EA4ZZZ.log"_s << true << u"EA4ZZZ.log"_s;
    QTest::newRow("existing final file, No") << u"EA4ZZZ.log"_s << u"EA4ZZZ.log"_s << false << QString();
    // EA4ZZZ exists but the file to write is EA4ZZZ.log, so the queued No isn't used and a name
    // still comes back.
    QTest::newRow("only the typed name exists: not asked")
        << u"EA4ZZZ"_s << u"EA4ZZZ"_s << false << u"EA4ZZZ.log"_s;
}

void TestSaveFileChoice::AsksAboutTheFileThatWillBeWritten()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(bool, answer);
    QFETCH(QString, result);
    QTemporaryDir dir;
    const QByteArray content("antes\r\n");
    if (!existing.isEmpty()) {
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ScriptedDialogs dialogs;
    dialogs.saveNames << dir.filePath(typed);
    // Queued even for rows that expect no question; the count of recorded questions below shows
    // whether one was asked.
    dialogs.answers << answer;
    const QString path = SaveFileChoice::Choose(dialogs, u"Exportar"_s, dir.path(), u"EA4ZZZ"_s,
                                                {u"Ficheros Cabrillo (*.log)"_s}, u"log"_s);
    QCOMPARE(path, result.isEmpty() ? QString() : dir.filePath(result));
    const QString finalPath = dir.filePath(SaveFileChoice::FinalName(typed, u"log"_s, Extension::AddWhenMissing));
    // A question is due exactly when the existing file has the final name. Typing EA4ZZZ beside
    // EA4ZZZ.log asks once, while typing it beside a plain EA4ZZZ doesn't ask.
    if (existing == QFileInfo(finalPath).fileName()) {
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.questions.first().first, u"Exportar"_s);
        QCOMPARE(dialogs.questions.first().second,
                 u"El fichero %1 ya existe.\r¿Desea reemplazarlo?"_s.arg(QDir::toNativeSeparators(finalPath)));
    } else {
        QCOMPARE(dialogs.questions.size(), 0);
    }
    // Choosing never touches a file: "No" leaves it as it was.
    if (!existing.isEmpty()) {
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

// No application object is created: the dialogs are scripted and no window is shown.
QTEST_APPLESS_MAIN(TestSaveFileChoice)
#include "tst_savefilechoice.moc"
