/*
 * Drives the main window of a WindowFixture as an operator would, with clicks, key presses and
 * pastes, and then checks what reached the disk and the session. The program's questions are
 * answered from lists in the fixture's dialogs object, so a test has to load the answers before
 * the click that raises the question, and the recorded questions are counted afterwards. One test
 * instead uses Qt's real file dialog, operated by a timer. Losing a contest unasked, line breaks
 * inside saved values, impossible dates and an unreadable country file are the cases covered.
 */
#include "../common/ContestSteps.h"

#include "app/ConfigPage.h"
#include "app/QtDialogs.h"
#include "app/SaveFileChoice.h"
#include "app/TextFile.h"
#include "log/ContestController.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "log/QsoDateTimeValidator.h"
#include "log/QsoEntryBox.h"
#include "log/QsoPage.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one. A snapshot taken with it proves something only if the file is known to hold data.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns -1 when reading fails, which can never match an expected count. A CQ-WW-CW contest here
// takes 31 lines while empty and 40 with one QSO, so 40 also means that the QSO was written.
int LineCount(const QString& path)
{
    QStringList lines;
    return TextFile::ReadLines(path, lines) ? static_cast<int>(lines.size()) : -1;
}

// Makes every later write of the contest file fail, as a full disk would: the file's
// name is taken by a folder, which rename() cannot replace.
void BreakWrites(const QString& path)
{
    // A QVERIFY that fails in a helper marks the test as failed but returns only from the helper;
    // the calling test goes on.
    QVERIFY(QFile::remove(path));
    // The inner folder keeps the blocking folder from being empty, so a plain rmdir cannot clear
    // it either.
    QVERIFY(QDir().mkpath(path + u"/keep"_qs));
}

// Undoes BreakWrites by removing the folder and what is in it. The old contest file does not come
// back; the next successful write has to create it.
void MendWrites(const QString& path)
{
    QVERIFY(QDir(path).removeRecursively());
}

// Sends Ctrl+V to the field instead of calling setText(), so the text takes the route of a real
// paste. Selecting everything first makes the paste replace the old value. The clipboard keeps the
// text afterwards.
void Paste(QLineEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs its partner once per row. No contest
// passes from one test or row to the next, as each builds its own fixture or temporary folder.
class TestContestFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void CreatingOverAnExistingContestAsks_data();
    void CreatingOverAnExistingContestAsks();
    void RealSaveDialogAsksAboutTheFinalName();
    void UnwrittenContestIsNeverDroppedSilently_data();
    void UnwrittenContestIsNeverDroppedSilently();
    void PastedLineBreaksNeverReachTheFiles();
    void QsoFieldsFilterPastedText();
    void DeferredEntryNeedsARealDateAndTime_data();
    void DeferredEntryNeedsARealDateAndTime();
    void UnreadableCountryFileOpensNoContest();
};

// "typed" is the name the save dialog returns and "written" the file that should result. Only a
// missing .tvx2 is added: "old" becomes old.tvx2, which exists and so raises the question, while
// "old.x" becomes old.x.tvx2, which is new and raises none.
void TestContestFileSafety::CreatingOverAnExistingContestAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("written");

    QTest::newRow("no extension, No") << u"old"_qs << true << false << u"old.tvx2"_qs;
    QTest::newRow("no extension, Yes") << u"old"_qs << true << true << u"old.tvx2"_qs;
    QTest::newRow("full name, No") << u"old.tvx2"_qs << true << false << u"old.tvx2"_qs;
    QTest::newRow("other extension is a new file") << u"old.x"_qs << false << false << u"old.x.tvx2"_qs;
}

void TestContestFileSafety::CreatingOverAnExistingContestAsks()
{
    QFETCH(QString, typed);
    QFETCH(bool, asked);
    QFETCH(bool, answer);
    QFETCH(QString, written);

    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"old"_qs);
    TypeQso(f.window->Qso()->Entry(), u"K1ABC"_qs, u"5"_qs);
    QVERIFY(f.window->Config()->Contest()->UnlockButton()->isEnabled());
    f.Click(f.window->Config()->Contest()->UnlockButton());
    // Taken after unlocking, so that anything written while the contest closes is already part of
    // the snapshot.
    const QByteArray before = Contents(f.Path(u"old.tvx2"_qs));
    QCOMPARE(LineCount(f.Path(u"old.tvx2"_qs)), 40);

    ContestGroup* group = f.window->Config()->Contest();
    group->ContestSelector()->setCurrentText(u"CQ-WW-CW"_qs);
    group->CategorySelector()->setCurrentIndex(1);
    group->StationField()->setText(u"14"_qs);
    // Forgets the questions recorded during the setup, because the count below must cover this
    // creation alone.
    f.dialogs.questions.clear();
    f.dialogs.answers = {true, answer}; // continue as EA4ZZZ, then the overwrite question
    f.dialogs.saveNames = {f.Path(typed)};
    f.Click(group->CreateButton());

    // The first question is the one about the callsign, so a second one can only be about
    // overwriting. In the row that expects no such question the second answer stays unused.
    const bool overwriteAsked = f.dialogs.questions.size() == 2;
    QCOMPARE(overwriteAsked, asked);
    if (asked)
        QVERIFY(f.dialogs.questions.last().second.contains(QDir::toNativeSeparators(f.Path(written))));
    // True when the creation goes through, even if no older file was in the way.
    const bool replaced = !asked || answer;
    QCOMPARE(f.window->Session().IsOpen(), replaced);
    // 31 lines is a contest without QSOs: the old one, with its QSO, is really gone from this
    // file.
    if (replaced)
        QCOMPARE(LineCount(f.Path(written)), 31);
    // old.tvx2 may change only in the "Yes" row. After a "No", or when the new contest went to
    // another name, it must match byte for byte.
    if (!replaced || written != u"old.tvx2")
        QCOMPARE(Contents(f.Path(u"old.tvx2"_qs)), before);
}

void TestContestFileSafety::RealSaveDialogAsksAboutTheFinalName()
{
    // Qt's own file dialog (no platform dialog here): the operator types "old" where
    // old.tvx2 holds a contest, and says "No" to the question about old.tvx2.
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QVERIFY(TextFile::WriteLines(folder + u"old.tvx2"_qs, {u"QSOs"_qs}));
    const QByteArray before = Contents(folder + u"old.tvx2"_qs);

    QtDialogs dialogs;
    QString questionText;
    bool typed = false;
    // Choose() does not return until the dialog is finished, so the typing has to come from a
    // timer that fires inside the dialog's own event loop. It must be running before the call.
    QTimer driver;
    driver.setInterval(50);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* fileDialog = qobject_cast<QFileDialog*>(modal); fileDialog && !typed) {
            auto* name = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_qs);
            // The dialog may be modal before its name field is ready; the next tick, 50 ms later,
            // tries again.
            if (!name || !name->isVisible())
                return;
            // Set before the keys are sent so that no later tick types the name again. From then
            // on the timer only answers message boxes; a file dialog that stayed open after the
            // "No" would never be closed.
            typed = true;
            name->setFocus();
            QTest::keyClicks(name, u"old"_qs);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The text is copied before the key press, since that press closes the box.
            questionText = box->text();
            QTest::keyClick(box, Qt::Key_N);
            QTest::qWait(200);
        }
    });
    driver.start();
    const QString chosen = SaveFileChoice::Choose(dialogs, u"Crear concurso nuevo:"_qs, folder, QString(),
                                                  {u"Tarvox2 (*.tvx2)"_qs}, u"tvx2"_qs,
                                                  SaveFileChoice::Extension::Always);
    driver.stop();
    QVERIFY(typed);
    // The operator typed only "old", so finding the full name here shows that the extension was
    // added before the check for an existing file.
    QVERIFY2(questionText.contains(u"old.tvx2"_qs), qPrintable(questionText));
    QVERIFY(chosen.isEmpty());
    QCOMPARE(Contents(folder + u"old.tvx2"_qs), before);
}

void TestContestFileSafety::UnwrittenContestIsNeverDroppedSilently_data()
{
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("Desbloquear") << u"unlock"_qs;
    QTest::newRow("closing the window") << u"window"_qs;
    QTest::newRow("opening another contest") << u"open"_qs;
}

void TestContestFileSafety::UnwrittenContestIsNeverDroppedSilently()
{
    QFETCH(QString, closedBy);
    // These numbers are what the scripted dialog returns as the operator's choice, so their order
    // must match the order in which the program offers the choices.
    enum { Retry, SaveElsewhere, Discard, Cancel };

    WindowFixture f;
    QVERIFY(f.StartShown());
    QVERIFY(TextFile::WriteLines(f.Path(u"other.tvx2"_qs), {}));
    CreateContest(f, u"CQ-WW-CW"_qs, u"cq"_qs);
    const QString path = f.Path(u"cq.tvx2"_qs);
    BreakWrites(path);
    TypeQso(f.window->Qso()->Entry(), u"K1ABC"_qs, u"5"_qs);
    // The failed write does not take the QSO out of the log in memory; that is the data the rest
    // of the test protects.
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);

    ContestGroup* group = f.window->Config()->Contest();
    // Closes the contest in the way the row names. It is called once for Cancel and once for
    // SaveElsewhere, so the first call must leave everything as it was.
    auto close = [&] {
        if (closedBy == u"unlock") {
            f.Click(group->UnlockButton());
        } else if (closedBy == u"window") {
            f.dialogs.answers = {true}; // "¿Desea salir de Tarvox?"
            f.window->close();
        } else {
            const QList<QListWidgetItem*> items = group->ContestFiles()->findItems(u"other.tvx2"_qs, Qt::MatchExactly);
            QVERIFY(!items.isEmpty());
            group->ContestFiles()->setCurrentItem(items.first());
            f.Click(group->OpenButton());
        }
    };

    // Cancel: the contest stays open with its QSO.
    f.dialogs.choices = {Cancel};
    close();
    QCOMPARE(f.dialogs.choiceQuestions.size(), 1);
    QVERIFY(f.dialogs.choiceQuestions.first().second.contains(u"no están en el disco"_qs));
    QVERIFY(f.window->Session().IsOpen());
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);
    QVERIFY(f.window->isVisible());

    // Saved in another file, which then holds the QSO.
    f.dialogs.choices = {SaveElsewhere};
    f.dialogs.saveNames = {f.Path(u"rescued"_qs)};
    close();
    QCOMPARE(LineCount(f.Path(u"rescued.tvx2"_qs)), 40);
    // Opening another contest is judged by the rescued file alone; the other two ways also have a
    // visible end state.
    if (closedBy == u"window")
        QVERIFY(!f.window->isVisible());
    else if (closedBy == u"unlock")
        QVERIFY(!f.window->Session().IsOpen());

    // Retry once the disk has room again: the contest file itself holds the QSO.
    WindowFixture g;
    QVERIFY(g.StartShown());
    CreateContest(g, u"CQ-WW-CW"_qs, u"cq"_qs);
    const QString again = g.Path(u"cq.tvx2"_qs);
    BreakWrites(again);
    TypeQso(g.window->Qso()->Entry(), u"K1ABC"_qs, u"5"_qs);
    // The folder still blocks the file, so Retry fails and the question returns; Cancel then ends
    // it with the contest open. Hence two questions.
    g.dialogs.choices = {Retry, Cancel};
    g.Click(g.window->Config()->Contest()->UnlockButton());
    QCOMPARE(g.dialogs.choiceQuestions.size(), 2);
    QVERIFY(g.window->Session().IsOpen());
    MendWrites(again);
    g.dialogs.choices = {Retry};
    g.Click(g.window->Config()->Contest()->UnlockButton());
    QVERIFY(!g.window->Session().IsOpen());
    QCOMPARE(LineCount(again), 40);

    // Discarding is asked twice; "No" to the second keeps the contest.
    WindowFixture h;
    QVERIFY(h.StartShown());
    CreateContest(h, u"CQ-WW-CW"_qs, u"cq"_qs);
    BreakWrites(h.Path(u"cq.tvx2"_qs));
    TypeQso(h.window->Qso()->Entry(), u"K1ABC"_qs, u"5"_qs);
    h.dialogs.choices = {Discard, Discard};
    // The first Discard is taken back with "No", which brings the choice up again; the second is
    // confirmed and closes the contest.
    h.dialogs.answers = {false, true};
    h.Click(h.window->Config()->Contest()->UnlockButton());
    QCOMPARE(h.dialogs.choiceQuestions.size(), 2);
    QVERIFY(!h.window->Session().IsOpen());
}

void TestContestFileSafety::PastedLineBreaksNeverReachTheFiles()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    ConfigPage* config = f.window->Config();
    f.window->Pages()->setCurrentWidget(config);
    ContestGroup* group = config->Contest();

    // A line break between words becomes one space, even when it is the pair \r\n, and one at the
    // end leaves nothing behind.
    Paste(config->NameField(), u"Juan\r\nPérez\r\n"_qs);
    QCOMPARE(config->NameField()->text(), u"Juan Pérez"_qs);
    Paste(config->CallsignField(), u"ea4abc\n"_qs);
    QCOMPARE(config->CallsignField()->text(), u"EA4ABC"_qs);

    // A character the files cannot hold is refused, "€" is not.
    Paste(group->CommentsField(), u"Łódź"_qs);
    // The whole paste is refused, not just the letters that do not fit: "ó" alone could have been
    // kept.
    QCOMPARE(group->CommentsField()->text(), QString());
    group->CommentsField()->clear();
    Paste(group->CommentsField(), u"10 €"_qs);
    QCOMPARE(group->CommentsField()->text(), u"10 €"_qs);

    // What the program puts in a field takes the same way.
    group->OperatorsField()->setText(u"EA4ABC\rEA4XYZ"_qs);
    QCOMPARE(group->OperatorsField()->text(), u"EA4ABC EA4XYZ"_qs);

    CreateContest(f, u"CQ-WW-CW"_qs, u"cq"_qs);
    group->CommentsField()->setText(u"uno\r\ndos"_qs);
    TypeQso(f.window->Qso()->Entry(), u"K1ABC"_qs, u"5"_qs);
    // A line break surviving in the comment would have added a line and made this 41 or more.
    QCOMPARE(LineCount(f.Path(u"cq.tvx2"_qs)), 40);
    f.Click(group->UnlockButton());
    QVERIFY(f.window->Contests().OpenFile(f.Path(u"cq.tvx2"_qs)));
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);
    QCOMPARE(group->CommentsField()->text(), u"uno dos"_qs);
}

// In the first call the space and the line break are dropped and the apostrophe turns into "?".
// The second call is cut from 20 characters to 14.
void TestContestFileSafety::QsoFieldsFilterPastedText()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"cq"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();

    // Pasting passes the filter, upper case and length limit typing passes.
    Paste(entry->CallField(), u"ea4 ab'c\r\n"_qs);
    QCOMPARE(entry->CallField()->text(), u"EA4AB?C"_qs);
    Paste(entry->CallField(), u"k1abc/qrpabcdefghijk"_qs);
    QCOMPARE(entry->CallField()->text(), u"K1ABC/QRPABCDE"_qs);
    Paste(entry->ReceivedField(), u"1\t4\r\n"_qs);
    QCOMPARE(entry->ReceivedField()->text(), u"14"_qs);
}

// "refusedField" names the field that must get the focus back. Each refused row has one bad field
// and one good one, so the expected focus is never in doubt.
void TestContestFileSafety::DeferredEntryNeedsARealDateAndTime_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("refusedField"); // "" when the QSO is logged

    QTest::newRow("real") << u"2024-02-29"_qs << u"2359"_qs << QString();
    QTest::newRow("month 13") << u"2024-13-09"_qs << u"1200"_qs << u"date"_qs;
    QTest::newRow("day 99") << u"2024-12-99"_qs << u"1200"_qs << u"date"_qs;
    QTest::newRow("30 February") << u"2024-02-30"_qs << u"1200"_qs << u"date"_qs;
    QTest::newRow("29 February of 2023") << u"2023-02-29"_qs << u"1200"_qs << u"date"_qs;
    QTest::newRow("day 0") << u"2024-01-00"_qs << u"1200"_qs << u"date"_qs;
    QTest::newRow("minute 77") << u"2024-01-01"_qs << u"9977"_qs << u"time"_qs;
    QTest::newRow("hour 24") << u"2024-01-01"_qs << u"2400"_qs << u"time"_qs;
    QTest::newRow("minute 60") << u"2024-01-01"_qs << u"2360"_qs << u"time"_qs;
}

void TestContestFileSafety::DeferredEntryNeedsARealDateAndTime()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, refusedField);

    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"cq"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    entry->CallField()->setFocus();
    QTest::keyClick(entry->CallField(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(entry->DateField()->isVisible());

    entry->DateField()->setFocus();
    entry->DateField()->selectAll();
    // The field puts in the hyphens itself, so only digits are typed: 20241309 shows as
    // 2024-13-09. Impossible dates can therefore be typed in full, and the refusal comes only with
    // Return.
    QTest::keyClicks(entry->DateField(), QString(date).remove(u'-'));
    QCOMPARE(entry->DateField()->text(), date);
    entry->TimeField()->setFocus();
    entry->TimeField()->selectAll();
    QTest::keyClicks(entry->TimeField(), time);
    QCOMPARE(entry->TimeField()->text(), time);
    entry->CallField()->setFocus();
    QTest::keyClicks(entry->CallField(), u"K1ABC"_qs);
    entry->ReceivedField()->setFocus();
    QTest::keyClicks(entry->ReceivedField(), u"5"_qs);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Return);

    if (refusedField.isEmpty()) {
        QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);
        QCOMPARE(f.window->Session().Log().Grid().At(LogGrid::DateColumn, 1), date);
        return;
    }
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 0);
    QLineEdit* expected = refusedField == u"date" ? entry->DateField() : entry->TimeField();
    // Waits for the focus instead of checking it once, as it may move only after further events
    // are handled. The cast gives both sides the same pointer type, which the comparison needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(expected));
    QCOMPARE(QsoDateTimeValidator::IsRealDate(date) && QsoDateTimeValidator::IsRealTime(time), false);
}

void TestContestFileSafety::UnreadableCountryFileOpensNoContest()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"cq"_qs);
    f.Click(f.window->Config()->Contest()->UnlockButton());
    QVERIFY(QFile::remove(f.Path(u"wl_cty.dat"_qs)));
    // A folder under the same name leaves something at that path which cannot be read as a file.
    // The contest file itself is intact, so the refusal must come from the country data.
    QVERIFY(QDir().mkdir(f.Path(u"wl_cty.dat"_qs)));
    f.dialogs.messages.clear();
    QVERIFY(!f.window->Contests().OpenFile(f.Path(u"cq.tvx2"_qs)));
    QVERIFY(!f.window->Session().IsOpen());
    // Exactly one message, and it must name the file at fault, or the operator would suspect the
    // contest.
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages.first().contains(u"wl_cty.dat"_qs), qPrintable(f.dialogs.messages.first()));
}

// Widgets, focus and the clipboard need a full QApplication, which this macro creates.
QTEST_MAIN(TestContestFileSafety)
#include "tst_contestfilesafety.moc"
