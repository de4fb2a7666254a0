#include "../common/ContestSteps.h"

#include "app/ConfigPage.h"
#include "app/StatusPanels.h"
#include "app/TextFile.h"
#include "export/ExportBox.h"
#include "log/ContestController.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "log/CurrentStateBox.h"
#include "log/LogGridView.h"
#include "log/QsoEntryBox.h"
#include "log/QsoPage.h"
#include "log/StatisticsBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QStringList LogColumn(MainWindow& window, int column)
{
    const LogGrid& grid = window.Session().Log().Grid();
    QStringList cells;
    for (int r = 1; r <= grid.QsoCount(); ++r)
        cells << grid.At(column, r);
    return cells;
}

} // namespace

class TestQsoPage : public QObject
{
    Q_OBJECT

private slots:
    void CreateLogModifyDeleteCloseReopen();
    void CreateRefusals_data();
    void CreateRefusals();
    void KeyRulesAndShortcuts();
    void DeferredEntryAndReopening();
    void LocatorContestEntry();
    void UnknownContestFileOpensNothing();
    void ExportFromTheUtilitiesPage();
    void TabWalksTheEntryFields();
    void EscDeletesOnlyOnTheQsoPage();
    void UnlockWithoutAContestAndTheStatusBar();
    void ModifiedRowStaysInView();
};

void TestQsoPage::CreateLogModifyDeleteCloseReopen()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"cqww"_qs);
    QVERIFY(f.window->Session().IsOpen());
    QCOMPARE(f.window->windowTitle(), u"CQ-WW-CW - cqww.tvx2"_qs);
    QCOMPARE(f.window->Pages()->currentWidget(), static_cast<QWidget*>(f.window->Qso()));
    QStringList lines;
    QVERIFY(TextFile::ReadLines(f.Path(u"cqww.tvx2"_qs), lines));
    QCOMPARE(lines.size(), 31);

    QsoPage* qso = f.window->Qso();
    QsoEntryBox* entry = qso->Entry();
    QCOMPARE(qso->State()->Band(), u"10m"_qs);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Band), u"10m"_qs);
    QCOMPARE(entry->SentField()->text(), u"14"_qs);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Mode), u"CW"_qs);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Speed), u"14 wpm"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_F10);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Speed), u"16 wpm"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_F9);

    TypeQso(entry, u"k1abc"_qs, u"5"_qs);
    f.clock.AdvanceSeconds(60);
    TypeQso(entry, u"DL1XX"_qs, u"14"_qs);
    TypeQso(entry, u"K1ABC"_qs, u"5"_qs);
    QCOMPARE(LogColumn(*f.window, LogGrid::CallColumn), (QStringList{u"K1ABC"_qs, u"DL1XX"_qs, u"K1ABC"_qs}));
    QCOMPARE(LogColumn(*f.window, LogGrid::PointsColumn), (QStringList{u"3"_qs, u"1"_qs, u"DUP"_qs}));
    QCOMPARE(LogColumn(*f.window, LogGrid::DateColumn).first(), u"2026-12-15"_qs);
    QCOMPARE(LogColumn(*f.window, LogGrid::TimeColumn), (QStringList{u"0600"_qs, u"0601"_qs, u"0601"_qs}));
    QCOMPARE(LogColumn(*f.window, LogGrid::ReceivedColumn).first(), u"05"_qs);
    QVERIFY(entry->CallField()->text().isEmpty());
    QVERIFY(entry->CallField()->hasFocus());
    QVERIFY(TextFile::ReadLines(f.Path(u"cqww.tvx2"_qs), lines));
    QCOMPARE(lines.size(), 58);
    QCOMPARE(qso->Statistics()->CellText(1, 10), u"3"_qs);
    // Three QSOs over the 60-second floor.
    QCOMPARE(qso->State()->Rate(), u"180 QSOs/h"_qs);

    // The duplicate warning follows the typed call.
    QTest::keyClicks(entry->CallField(), u"K1ABC"_qs);
    QCOMPARE(entry->AddButton()->text(), u"DUPLICADO"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_F11);
    QCOMPARE(entry->AddButton()->text(), u"Añadir"_qs);

    // Modify QSO 2: a new call.
    entry->SelectQso(2);
    QVERIFY(entry->StartModification());
    QCOMPARE(entry->title(), u"Modificación del QSO Nº 2"_qs);
    QCOMPARE(entry->CallField()->text(), u"DL1XX"_qs);
    entry->CallField()->clear();
    QTest::keyClicks(entry->CallField(), u"G4ABC"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_Return);
    QVERIFY(!entry->IsModifying());
    QCOMPARE(entry->title(), u"Datos de QSO:"_qs);
    QCOMPARE(LogColumn(*f.window, LogGrid::CallColumn).at(1), u"G4ABC"_qs);

    // Esc during a modification asks the deletion question; "No" keeps the QSO.
    entry->SelectQso(1);
    QVERIFY(entry->StartModification());
    f.dialogs.answers = {false};
    QTest::keyClick(entry->TimeField(), Qt::Key_Escape);
    QCOMPARE(f.dialogs.questions.last().second, u"¿Borrar el QSO con K1ABC?"_qs);
    QVERIFY(!entry->IsModifying());
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 3);

    // Delete QSO 1: the former duplicate now counts.
    entry->SelectQso(1);
    QVERIFY(entry->StartModification());
    f.dialogs.answers = {true};
    f.Click(entry->DeleteButton());
    QCOMPARE(f.dialogs.questions.last().second, u"¿Borrar el QSO con K1ABC?"_qs);
    QCOMPARE(LogColumn(*f.window, LogGrid::CallColumn), (QStringList{u"G4ABC"_qs, u"K1ABC"_qs}));
    QCOMPARE(LogColumn(*f.window, LogGrid::PointsColumn), (QStringList{u"1"_qs, u"3"_qs}));
    QVERIFY(TextFile::ReadLines(f.Path(u"cqww.tvx2"_qs), lines));
    QCOMPARE(lines.size(), 49);
    const QStringList before = LogColumn(*f.window, LogGrid::CallColumn);

    // Close in the middle of a modification, and open again.
    entry->SelectQso(1);
    QVERIFY(entry->StartModification());
    ContestGroup* group = f.window->Config()->Contest();
    f.Click(group->UnlockButton());
    QVERIFY(!entry->IsModifying());
    QCOMPARE(entry->title(), u"Datos de QSO:"_qs);
    QVERIFY(!f.window->Session().IsOpen());
    QCOMPARE(f.window->windowTitle(), ContestController::ClosedCaption());
    QCOMPARE(group->ContestSelector()->currentIndex(), 0);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 0);

    QListWidget* files = group->ContestFiles();
    QCOMPARE(files->count(), 1);
    files->setCurrentRow(0);
    f.Click(group->OpenButton());
    QVERIFY(f.window->Session().IsOpen());
    QCOMPARE(LogColumn(*f.window, LogGrid::CallColumn), before);
    QCOMPARE(group->ContestSelector()->currentText(), u"CQ-WW-CW"_qs);
    QVERIFY(!group->ContestSelector()->isEnabled());
    QCOMPARE(qso->State()->Band(), u"10m"_qs);
    // Enter logs a new QSO rather than changing the one being modified at the close.
    TypeQso(entry, u"OH2AA"_qs, u"15"_qs);
    QCOMPARE(LogColumn(*f.window, LogGrid::CallColumn), before + QStringList{u"OH2AA"_qs});
}

void TestQsoPage::CreateRefusals_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("message");
    QTest::newRow("no contest") << QString() << 0 << QString() << u"Necesita seleccionar un concurso"_qs;
    QTest::newRow("no category") << u"CQ-WW-CW"_qs << 0 << QString() << u"Necesita seleccionar una categoría"_qs;
    QTest::newRow("bad locator") << u"Nacional de V-U-SHF"_qs << 1 << u"IN80E"_qs << u"Compruebe su locator"_qs;
    QTest::newRow("bad DME") << u"DME"_qs << 1 << u"52002"_qs << u"Compruebe su referencia DME"_qs;
}

void TestQsoPage::CreateRefusals()
{
    QFETCH(QString, contest);
    QFETCH(int, category);
    QFETCH(QString, station);
    WindowFixture f;
    QVERIFY(f.Start());
    ContestGroup* group = f.window->Config()->Contest();
    if (!contest.isEmpty()) {
        const int index = group->ContestSelector()->findText(contest);
        if (index < 0)
            QSKIP("contest not in the catalogue");
        group->ContestSelector()->setCurrentIndex(index);
    }
    group->CategorySelector()->setCurrentIndex(category);
    group->ProvinceSelector()->setCurrentIndex(31);
    group->StationField()->setText(station);
    f.Click(group->CreateButton());
    QTEST(f.dialogs.messages.value(0), "message");
    QVERIFY(!f.window->Session().IsOpen());
}

void TestQsoPage::KeyRulesAndShortcuts()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"k.tvx2"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    QLineEdit* call = entry->CallField();
    call->setFocus();

    // "40" and Enter selects 40m and logs nothing.
    QTest::keyClicks(call, u"40"_qs);
    QTest::keyClick(call, Qt::Key_Return);
    QCOMPARE(f.window->Qso()->State()->Band(), u"40m"_qs);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 0);
    QVERIFY(call->text().isEmpty());

    // Filtered characters; apostrophe and "¡".
    QTest::keyClicks(call, u"ea-4,z'z¡p"_qs);
    QCOMPARE(call->text(), u"EA4Z?Z/P"_qs);
    // A "?" in the call refuses the QSO and selects it.
    QTest::keyClick(call, Qt::Key_Space);
    QTest::keyClicks(entry->ReceivedField(), u"14"_qs);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Return);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 0);
    QVERIFY(call->hasFocus());

    // With an exchange typed, "40" is a call.
    call->setText(u"40"_qs);
    QTest::keyClick(call, Qt::Key_Return);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);
    QCOMPARE(LogColumn(*f.window, LogGrid::CallColumn), QStringList{u"40"_qs});

    // Band keys wrap; Alt-D swaps to deferred entry.
    QTest::keyClick(call, Qt::Key_F2, Qt::AltModifier);
    QCOMPARE(f.window->Qso()->State()->Band(), u"20m"_qs);
    QTest::keyClick(call, Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(call, Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(call, Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(call, Qt::Key_F1, Qt::AltModifier);
    QCOMPARE(f.window->Qso()->State()->Band(), u"10m"_qs);
    QTest::keyClick(call, Qt::Key_D, Qt::AltModifier);
    QVERIFY(!entry->IsRealTime());
    QCOMPARE(entry->DateField()->text(), u"2026-12-15"_qs);
}

void TestQsoPage::DeferredEntryAndReopening()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"d"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    QTest::keyClick(entry->CallField(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(entry->CurrentLayout(), QsoEntryBox::Layout::Deferred);
    QTRY_VERIFY(entry->TimeField()->hasFocus());
    QTRY_COMPARE(entry->TimeField()->selectedText(), u"0600"_qs);

    // Time, Space, call, Space, exchange, Enter: logged at the typed time.
    QTest::keyClicks(entry->TimeField(), u"0930"_qs);
    QTest::keyClick(entry->TimeField(), Qt::Key_Space);
    QVERIFY(entry->CallField()->hasFocus());
    QTest::keyClicks(entry->CallField(), u"ea4abc"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_Space);
    QVERIFY(entry->ReceivedField()->hasFocus());
    QTest::keyClicks(entry->ReceivedField(), u"14"_qs);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Return);
    QCOMPARE(LogColumn(*f.window, LogGrid::TimeColumn), QStringList{u"0930"_qs});
    QCOMPARE(LogColumn(*f.window, LogGrid::DateColumn), QStringList{u"2026-12-15"_qs});
    // The next QSO starts from the previous one's date and time.
    QCOMPARE(entry->TimeField()->text(), u"0930"_qs);
    QTRY_VERIFY(entry->TimeField()->hasFocus());

    // A time not fully typed refuses the QSO and takes the focus.
    entry->TimeField()->setText(u"09"_qs);
    entry->CallField()->setText(u"EA4XYZ"_qs);
    entry->ReceivedField()->setText(u"14"_qs);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Return);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);
    QVERIFY(entry->TimeField()->hasFocus());
    // Space after the last field comes back to the first one of the layout.
    entry->ReceivedField()->setFocus();
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Space);
    QVERIFY(entry->TimeField()->hasFocus());

    // Reopening shows real-time entry, and the entry logic agrees with it.
    ContestGroup* group = f.window->Config()->Contest();
    f.Click(group->UnlockButton());
    group->ContestFiles()->setCurrentRow(0);
    f.Click(group->OpenButton());
    QVERIFY(f.window->Session().IsOpen());
    QVERIFY(entry->IsRealTime());
    QCOMPARE(entry->CurrentLayout(), QsoEntryBox::Layout::RealTime);
    entry->ReceivedField()->setFocus();
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Space);
    QVERIFY(entry->CallField()->hasFocus());
    f.clock.AdvanceSeconds(120);
    TypeQso(entry, u"EA4XYZ"_qs, u"14"_qs);
    QCOMPARE(LogColumn(*f.window, LogGrid::TimeColumn), (QStringList{u"0930"_qs, u"0602"_qs}));
}

void TestQsoPage::LocatorContestEntry()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"Nacional de V-U-SHF"_qs, u"v"_qs, u"IN80EK"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    QVERIFY(entry->LocatorField()->isVisible());
    QCOMPARE(entry->width(), 601);

    // The bearing hint follows the locator as it is typed.
    QLineEdit* locator = entry->LocatorField();
    locator->setFocus();
    QTest::keyClicks(locator, u"in8"_qs);
    QVERIFY(entry->LocatorHint()->text().isEmpty());
    QTest::keyClicks(locator, u"0"_qs);
    QCOMPARE(entry->LocatorHint()->text(), u"80°"_qs);
    QTest::keyClicks(locator, u"ey"_qs);
    QCOMPARE(entry->LocatorHint()->text(), u"incorrecto"_qs);
    locator->clear();
    QVERIFY(entry->LocatorHint()->text().isEmpty());

    // An empty locator is logged as "X"; the own locator goes with every QSO.
    entry->CallField()->setFocus();
    QTest::keyClicks(entry->CallField(), u"EA1AAA"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_Space);
    QTest::keyClicks(entry->ReceivedField(), u"59"_qs);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Return);
    QCOMPARE(LogColumn(*f.window, LogGrid::ReceivedLocatorColumn), QStringList{u"X"_qs});
    QCOMPARE(LogColumn(*f.window, LogGrid::OwnLocatorColumn), QStringList{u"IN80EK"_qs});

    // Reopened on another band, the score caption is that band's.
    QTest::keyClick(entry->CallField(), Qt::Key_F1, Qt::AltModifier);
    const QString band = f.window->Qso()->State()->Band();
    ContestGroup* group = f.window->Config()->Contest();
    f.Click(group->UnlockButton());
    group->ContestFiles()->setCurrentRow(0);
    f.Click(group->OpenButton());
    QCOMPARE(f.window->Qso()->State()->Band(), band);
    QVERIFY2(f.window->Qso()->ScoreCaption().startsWith(u"Clasificación ("_qs + band + u')'),
             qPrintable(f.window->Qso()->ScoreCaption()));
}

void TestQsoPage::UnknownContestFileOpensNothing()
{
    WindowFixture f;
    ContestFileData header;
    header.settingsLines = PersonalSettings().ToLines();
    header.contestId = u"Concurso de 1990"_qs;
    QVERIFY(TextFile::WriteLines(f.Path(u"viejo.tvx2"_qs), header.ToLines()));
    QVERIFY(f.Start());
    QVERIFY(!f.window->Contests().OpenFile(f.Path(u"viejo.tvx2"_qs)));
    QCOMPARE(f.dialogs.messages.last(), u"Concurso desconocido"_qs);
    QVERIFY(!f.window->Session().IsOpen());
}


void TestQsoPage::ExportFromTheUtilitiesPage()
{
    WindowFixture f;
    QVERIFY(f.Start());
    auto* exports = f.window->findChild<ExportBox*>();
    QVERIFY(exports);
    exports->ExportCabrillo();
    QCOMPARE(f.dialogs.messages.last(), u"No hay QSOs para exportar"_qs);

    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    CreateContest(f, u"CQ-WW-CW"_qs, u"cq.tvx2"_qs);
    TypeQso(f.window->Qso()->Entry(), u"K1ABC"_qs, u"5"_qs);
    // Personal data changed while the contest is open reach the export.
    f.window->Config()->NameField()->setText(u"Ana Pérez"_qs);
    f.dialogs.saveNames = {f.Path(u"cq"_qs)};
    exports->ExportCabrillo();
    QStringList lines;
    QVERIFY(TextFile::ReadLines(f.Path(u"cq.log"_qs), lines));
    QVERIFY(lines.contains(u"CONTEST: CQ-WW-CW"_qs));
    QVERIFY(lines.contains(u"NAME: Ana Pérez"_qs));
    QCOMPARE(lines.filter(u"QSO: "_qs).size(), 1);
}

void TestQsoPage::TabWalksTheEntryFields()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"tab"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    entry->CallField()->setFocus();
    QTest::keyClicks(entry->CallField(), u"OH2BH"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), u"15"_qs);
    QCOMPARE(entry->CallField()->text(), u"OH2BH"_qs);
    QCOMPARE(entry->ReceivedField()->text(), u"15"_qs);
    // Shift-Tab goes back, Tab after the last field comes round to the first.
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(entry->CallField()->hasFocus());
    QTest::keyClick(entry->CallField(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(entry->ReceivedField()->hasFocus());
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Tab);
    QVERIFY(entry->CallField()->hasFocus());
}

void TestQsoPage::EscDeletesOnlyOnTheQsoPage()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"esc"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    TypeQso(entry, u"K1ABC"_qs, u"5"_qs);
    entry->SelectQso(1);
    QVERIFY(entry->StartModification());
    f.dialogs.questions.clear();
    f.window->Pages()->setCurrentWidget(f.window->Config());
    QTest::keyClick(f.window->Config()->NameField(), Qt::Key_Escape);
    QVERIFY(f.dialogs.questions.isEmpty());
    f.window->Pages()->setCurrentWidget(f.window->Qso());
    f.dialogs.answers = {false};
    QTest::keyClick(entry->CallField(), Qt::Key_Escape);
    QCOMPARE(f.dialogs.questions.size(), 1);
    QCOMPARE(f.dialogs.questions.first().second, u"¿Borrar el QSO con K1ABC?"_qs);
}

void TestQsoPage::UnlockWithoutAContestAndTheStatusBar()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    ContestGroup* group = f.window->Config()->Contest();
    // Without a contest it resets the group and reads the settings file back.
    QVERIFY(group->UnlockButton()->isEnabled());
    group->OperatorsField()->setText(u"EA4XYZ"_qs);
    QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {},
                      group->UnlockButton()->mapTo(f.window.get(), group->UnlockButton()->rect().center()));
    QCOMPARE(group->OperatorsField()->text(), u"EA4ZZZ "_qs);

    // A CW contest shows its port and speed; after closing it they go.
    CreateContest(f, u"CQ-WW-CW"_qs, u"cw"_qs);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Mode), u"CW"_qs);
    QVERIFY(!f.window->Status()->Text(StatusPanels::Speed).isEmpty());
    f.window->Pages()->setCurrentWidget(f.window->Config());
    QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {},
                      group->UnlockButton()->mapTo(f.window.get(), group->UnlockButton()->rect().center()));
    QVERIFY(!f.window->Session().IsOpen());
    QCOMPARE(f.window->Status()->Text(StatusPanels::Mode), QString());
    QCOMPARE(f.window->Status()->Text(StatusPanels::Port), QString());
    QCOMPARE(f.window->Status()->Text(StatusPanels::Speed), QString());
}

void TestQsoPage::ModifiedRowStaysInView()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"view"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    for (int i = 0; i < 40; ++i)
        TypeQso(entry, u"K%1ABC"_qs.arg(i), u"5"_qs);
    LogGridView* view = f.window->Qso()->LogView();
    const auto visible = [view](int qso) {
        const QRect row = view->visualRect(view->model()->index(qso - 1, 0));
        return row.isValid() && view->viewport()->rect().contains(row);
    };
    QVERIFY(visible(40));
    QVERIFY(!visible(2));
    entry->SelectQso(2);
    QVERIFY(entry->StartModification());
    entry->CallField()->setText(u"K2XYZ"_qs);
    f.Click(entry->ModifyButton());
    QVERIFY(!entry->IsModifying());
    QVERIFY(visible(2));
    // Whole rows only: the first visible row is not cut at the top.
    const int first = view->rowAt(0);
    QCOMPARE(view->visualRect(view->model()->index(first, 0)).top(), 0);
}

QTEST_MAIN(TestQsoPage)
#include "tst_qsopage.moc"
