/*
 * Drives the main window with real key presses and mouse clicks and checks what the QSO page shows
 * in answer, from the partial-call list to the multiplier boards, the locator map and its saved
 * picture. Most tests start a WindowFixture, create a contest and then log QSOs, either through
 * the entry box with TypeQso or straight into the session with Log. Typing a call afterwards has
 * to bring back what the log knows about it. A few tests need no window and work on a grid or on
 * board models alone.
 */
#include "../common/ContestSteps.h"
#include "FakeRules.h"
#include "log/ContestLog.h"

#include "log/QsoPage.h"
#include "log/LogGridView.h"
#include "log/StatisticsBox.h"
#include "rules/StatsGrid.h"
#include "refdata/CallCheckDisplays.h"
#include "refdata/DXCC.h"
#include "refdata/MultiplierBoards.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

// The call check as the operator meets it: the partial-call list, the call-check grid,
// the station information and the add button follow every keystroke.

namespace {

// Puts a QSO straight into the session, past the entry box, so no field, flag or focus changes.
// Date and time are the same for all of them; QSO numbers follow the order of the calls. A QVERIFY
// that fails here normally returns from this helper only, and the calling test carries on already
// marked as failed.
void Log(WindowFixture& f, const QString& band, const QString& call, const QString& received,
         const QString& locator = QString())
{
    const QString mode = f.window->Session().Log().Modes().value(0);
    // Only contests with locators get the station's own exchange filled in; elsewhere it stays
    // empty.
    const QString own = f.window->Session().UsesLocator() ? f.window->Session().Header().station : QString();
    // Filled by position, so the order matters: band, mode, date, time, call, sent, own, received,
    // locator.
    QsoValues qso{band, mode, u"2026-12-15"_qs, u"0600"_qs, call, u"59001"_qs, own, received, locator};
    QVERIFY(f.window->Session().AddQso(qso));
}

// "band=QSO" for every filled row of the call-check grid.
QStringList FilledRows(QsoPage* page)
{
    // Cell takes the column first, then the row. Row 0 holds the captions, column 0 the band and
    // column 1 the QSO number, so K1AB logged first on 10m reads "10m=1".
    QStringList rows;
    const CallCheckModel* model = page->CallCheck()->Model();
    for (int r = 1; r < CallCheckModel::Rows; ++r) {
        if (!model->Cell(1, r).isEmpty())
            rows << model->Cell(0, r) + u'=' + model->Cell(1, r);
    }
    return rows;
}

// Each entry with its colour as drawn: "CALL:red".
QStringList ColouredEntries(QsoPage* page)
{
    QStringList entries;
    const PartialCallModel* model = page->PartialCalls()->Model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r);
        const QColor colour = model->data(index, Qt::ForegroundRole).value<QColor>();
        // Everything that is neither red nor blue is reported as black, including an entry that
        // has no colour of its own.
        const QString name = colour == Qt::red ? u"red"_qs : colour == Qt::blue ? u"blue"_qs : u"black"_qs;
        entries << model->data(index, Qt::DisplayRole).toString() + u':' + name;
    }
    return entries;
}

// A contest worked from a province (the Spanish contests ask for it).
void FromMadrid(WindowFixture& f, const QString& contest, const QString& province = u"Madrid"_qs)
{
    // Used ahead of CreateContest, so that contest and province are already chosen when the
    // contest is created. It also runs for contests in which the province plays no part.
    ContestGroup* group = f.window->Config()->Contest();
    group->ContestSelector()->setCurrentText(contest);
    group->ProvinceSelector()->setCurrentText(province);
}

// Presses one key per character, because the displays follow each keystroke and setText would not
// count as editing. Clearing the field first emits no textEdited either, so the old call vanishes
// without passing for operator input.
void TypeCall(QsoEntryBox* entry, const QString& call)
{
    entry->CallField()->setFocus();
    entry->CallField()->clear();
    QTest::keyClicks(entry->CallField(), call);
}

void ClickAt(QWidget* window, QWidget* widget, QPoint point)
{
    // The click goes to the window at the widget's position, so it reaches whatever really lies
    // there. A widget that is covered or pushed out of the window would not get it, as with a real
    // mouse. The window must be an ancestor of the widget for mapTo to work.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, point));
}

} // namespace

// Slots ending in _data fill the table for the test of the same name; the others run once.
class TestCallCheck : public QObject
{
    Q_OBJECT

private slots:
    void DisplaysFollowTheCall_data();
    void DisplaysFollowTheCall();
    void ClickOnTheListSwitchesToAnotherWorkedCall();
    void ReceivedCarriedOver_data();
    void ReceivedCarriedOver();
    void CallCheckCellsReadWhole();
    void LocatorCarriedOver_data();
    void LocatorCarriedOver();
    void ManualEntryFlags_data();
    void ManualEntryFlags();
    void LogMatchesCrowdOutTheMasterList();
    void StationInformation_data();
    void StationInformation();
    void LowerTabWidths();
    void LogTabKeepsCallsAndTotalsInSight();
    void BoardMarks_data();
    void BoardMarks();
    void OncePerContestMarksTheFirstBandRow_data();
    void OncePerContestMarksTheFirstBandRow();
    void CountryBoardColumns_data();
    void CountryBoardColumns();
    void WorkedSquareOnTheMap();
    void MapPictureRefusals_data();
    void MapPictureRefusals();
    void SavedMapPicture();
};

void TestCallCheck::DisplaysFollowTheCall_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("stationShown");

    // Log: K1AB on 10m (QSO 1), K1ABC on 15m (2); 10m is selected.
    QTest::newRow("one character") << u"K"_qs << u"Añadir"_qs << QStringList() << QStringList() << false;
    // The list takes calls that contain the typed text, so K1ABC appears as well. Red marks a call
    // already worked on the selected band, blue one worked only on another.
    QTest::newRow("duplicate here") << u"K1AB"_qs << u"DUPLICADO"_qs
                                    << QStringList{u"K1AB:red"_qs, u"K1ABC:blue"_qs} << QStringList{u"10m=1"_qs}
                                    << true;
    // K1AB is shorter than the typed text and drops out. K1ABC was worked on 15m only, so on 10m
    // it can still be added.
    QTest::newRow("other band") << u"K1ABC"_qs << u"Añadir"_qs << QStringList{u"K1ABC:blue"_qs}
                                << QStringList{u"15m=2"_qs} << true;
    // No logged call contains "K1ABC/P", so the list is empty, but the call-check grid looks past
    // the suffix and still finds QSO 2.
    QTest::newRow("portable form of a worked call") << u"K1ABC/P"_qs << u"Añadir"_qs << QStringList()
                                                    << QStringList{u"15m=2"_qs} << true;
    // An unknown call still gets its station information, which comes from the prefix and not from
    // the log.
    QTest::newRow("never worked") << u"K1X"_qs << u"Añadir"_qs << QStringList() << QStringList() << true;
}

void TestCallCheck::DisplaysFollowTheCall()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, rows);
    QFETCH(bool, stationShown);

    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"cc"_qs);
    // The order of these two lines gives the QSO numbers that the rows expect: K1AB is 1 and K1ABC
    // is 2.
    Log(f, u"10m"_qs, u"K1AB"_qs, u"5"_qs);
    Log(f, u"15m"_qs, u"K1ABC"_qs, u"5"_qs);
    QsoPage* page = f.window->Qso();
    QsoEntryBox* entry = page->Entry();
    // The previous call's displays must not survive into the next.
    TypeCall(entry, u"K1AB"_qs);
    TypeCall(entry, typed);

    QCOMPARE(entry->AddButton()->text(), button);
    // Caption and text colour are separate settings; going back to "Añadir" must also bring back
    // black.
    QCOMPARE(entry->AddButton()->palette().color(QPalette::ButtonText),
             button == u"DUPLICADO" ? QColor(Qt::red) : QColor(Qt::black));
    QCOMPARE(ColouredEntries(page), entries);
    QCOMPARE(FilledRows(page), rows);
    QCOMPARE(page->StationInfo()->Line(CallCheck::CallLine), stationShown ? typed : QString());
    QCOMPARE(page->StationInfo()->Line(CallCheck::CountryLine).isEmpty(), !stationShown);

    // The band selector decides the colours and the warning: on 15m the roles swap.
    if (typed == u"K1AB") {
        // No key is pressed here, so the change of band alone has to refresh the list and the
        // button.
        page->SelectBand(u"15m"_qs);
        QCOMPARE(ColouredEntries(page), (QStringList{u"K1AB:blue"_qs, u"K1ABC:red"_qs}));
        QCOMPARE(entry->AddButton()->text(), u"Añadir"_qs);
    }
}

// Goes from a typed call to another one by mouse, then from the call-check grid to selecting and
// modifying the QSO behind it.
void TestCallCheck::ClickOnTheListSwitchesToAnotherWorkedCall()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"cc"_qs);
    Log(f, u"10m"_qs, u"K1AB"_qs, u"5"_qs);
    Log(f, u"15m"_qs, u"K1ABC"_qs, u"5"_qs);
    QsoPage* page = f.window->Qso();
    QsoEntryBox* entry = page->Entry();
    TypeCall(entry, u"K1AB"_qs);
    QCOMPARE(FilledRows(page), QStringList{u"10m=1"_qs});

    PartialCallList* list = page->PartialCalls();
    // In viewport coordinates, as the click below needs them. An empty rectangle would mean that
    // the call is not on show.
    const QRect rect = list->EntryRect(u"K1ABC"_qs);
    QVERIFY(!rect.isEmpty());
    ClickAt(f.window.get(), list->viewport(), rect.center());
    QCOMPARE(entry->CallField()->text(), u"K1ABC"_qs);
    // Waits while events are processed, since the focus may come back only after the click has
    // been handled.
    QTRY_VERIFY(entry->CallField()->hasFocus());
    QCOMPARE(FilledRows(page), QStringList{u"15m=2"_qs});
    // Row 2 is the one for 15m, and column 4 holds the call.
    QCOMPARE(page->CallCheck()->Model()->Cell(4, 2), u"K1ABC"_qs);

    // Selecting the row of a QSO selects it as in the log; a double click modifies it.
    CallCheckGrid* grid = page->CallCheck();
    // Here the row and the QSO number both happen to be 2: 15m is the second band row and K1ABC
    // the second QSO logged.
    ClickAt(f.window.get(), grid->View()->viewport(), grid->CellRect(2, 2).center());
    QCOMPARE(entry->SelectedQso(), 2);
    QTest::mouseDClick(grid->View()->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 2).center());
    QVERIFY(entry->IsModifying());
    QCOMPARE(entry->title(), u"Modificación del QSO Nº 2"_qs);
}

// The grid's columns have fixed widths; whatever the machine's font, a caption or a cell
// is never cut.
void TestCallCheck::CallCheckCellsReadWhole()
{
    CallCheckGrid grid;
    const QFont font = grid.View()->font();
    const QStringList samples{u"0600"_qs, u"2359"_qs, u"SSB"_qs, u"PSK"_qs, u"RTTY"_qs, u"1234"_qs};
    for (int column = 0; column < CallCheckModel::Columns; ++column) {
        // Two pixels of the column's width are not counted as room for text.
        const int room = grid.View()->columnWidth(column) - 2;
        QStringList texts{grid.Model()->Cell(column, 0)};
        // Only columns 1 to 3 are tried with the samples, and each of them with every sample; the
        // others are checked by their caption alone.
        if (column >= 1 && column <= 3)
            texts << samples;
        // as_const keeps the loop from detaching, and so copying, the shared list.
        for (const QString& text : std::as_const(texts)) {
            // Measured in the font that FittingFont returns for this text and room, not in the
            // view's own font, which may be too wide.
            const int width = QFontMetrics(CallCheckGrid::FittingFont(font, text, room)).horizontalAdvance(text);
            QVERIFY2(width <= room, qPrintable(u"%1: %2 px in %3"_qs.arg(text).arg(width).arg(room)));
        }
    }
}

// What a station sent before is offered again only if it is likely to be the same: a province is,
// a number is not. An empty last column means the field stays empty.
void TestCallCheck::ReceivedCarriedOver_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("carried");

    QTest::newRow("province") << u"CNCW"_qs << u"M"_qs << u"EA1AAA"_qs << u"M"_qs << u"M"_qs;
    QTest::newRow("zone is a number") << u"CQ-WW-CW"_qs << u"14"_qs << u"K1ABC"_qs << u"5"_qs << QString();
    QTest::newRow("serial") << u"CQ-WW-CW"_qs << u"14"_qs << u"K1ABC"_qs << u"123"_qs << QString();
}

void TestCallCheck::ReceivedCarriedOver()
{
    QFETCH(QString, contest);
    QFETCH(QString, station);
    QFETCH(QString, call);
    QFETCH(QString, received);
    QFETCH(QString, carried);

    WindowFixture f;
    QVERIFY(f.StartShown());
    FromMadrid(f, contest);
    CreateContest(f, contest, u"cc"_qs, station);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    // Logged through the entry box, as an operator would do it. The count that follows makes sure
    // the QSO was accepted; otherwise the rows expecting an empty field would pass without testing
    // anything.
    TypeQso(entry, call, received);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);

    TypeCall(entry, call);
    QCOMPARE(entry->ReceivedField()->text(), carried);
    // The program's fill is no typing: another call takes it away again.
    QVERIFY(!entry->ReceivedTyped());
    // Makes the call "EA1AAAX", which is not in the log, so a filled "M" has to go. In the numeric
    // rows the field was empty already and must stay so.
    QTest::keyClick(entry->CallField(), Qt::Key_X);
    QCOMPARE(entry->ReceivedField()->text(), QString());
}

void TestCallCheck::LocatorCarriedOver_data()
{
    QTest::addColumn<QString>("typed"); // in the locator field before the call, "" for nothing
    QTest::addColumn<QString>("shown"); // in the locator field once the worked call is typed
    QTest::newRow("untouched") << QString() << u"IN73DM"_qs;
    // Typed in lower case and shown in upper case. Four characters are enough to keep the log's
    // IN73DM out.
    QTest::newRow("typed by the operator") << u"in70"_qs << u"IN70"_qs;
}

// In a locator contest the worked call brings its last locator, as the received field
// brings its exchange, and never over what the operator typed.
void TestCallCheck::LocatorCarriedOver()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"Nacional de V-U-SHF"_qs, u"v"_qs, u"IN80EK"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    QLineEdit* locator = entry->LocatorField();
    entry->CallField()->setFocus();
    QTest::keyClicks(entry->CallField(), u"EA1AAA"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_Space);
    QTest::keyClicks(entry->ReceivedField(), u"59"_qs);
    locator->setFocus();
    // Lower case again: the first row expects "IN73DM" back from the log.
    QTest::keyClicks(locator, u"in73dm"_qs);
    QTest::keyClick(locator, Qt::Key_Return);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);

    if (!typed.isEmpty()) {
        // Has to come before the call is typed, because typing the call is what triggers the fill.
        locator->setFocus();
        QTest::keyClicks(locator, typed);
    }
    TypeCall(entry, u"EA1AAA"_qs);
    QCOMPARE(locator->text(), shown);
    // The flag stands for the operator's typing only; a locator filled in by the program must
    // leave it false.
    QCOMPARE(entry->LocatorTyped(), !typed.isEmpty());
}

void TestCallCheck::ManualEntryFlags_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("kept");

    // A worked call whose last QSO received "M" is typed after the received field was
    // touched; what the operator left there must stay.
    QTest::newRow("untouched") << u"none"_qs << u"M"_qs;
    QTest::newRow("typing") << u"type"_qs << u"TO"_qs;
    // The text does not change, so the key press itself has to count as touching the field. The
    // field then stays empty although the log would offer "M".
    QTest::newRow("backspace on the empty field") << u"backspace"_qs << QString();
    QTest::newRow("delete on the empty field") << u"delete"_qs << QString();
    // Text that arrives from the clipboard counts as the operator's own, just like typed text.
    QTest::newRow("paste") << u"paste"_qs << u"TO"_qs;
}

void TestCallCheck::ManualEntryFlags()
{
    QFETCH(QString, way);
    QFETCH(QString, kept);

    WindowFixture f;
    QVERIFY(f.StartShown());
    FromMadrid(f, u"CNCW"_qs);
    CreateContest(f, u"CNCW"_qs, u"cc"_qs, u"M"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    // Gives the log a QSO with EA1AAA that received "M", the value a later fill would offer.
    TypeQso(entry, u"EA1AAA"_qs, u"M"_qs);

    QLineEdit* received = entry->ReceivedField();
    received->setFocus();
    if (way == u"type") {
        QTest::keyClicks(received, u"to"_qs);
    } else if (way == u"backspace") {
        QTest::keyClick(received, Qt::Key_Backspace);
    } else if (way == u"delete") {
        QTest::keyClick(received, Qt::Key_Delete);
    } else if (way == u"paste") {
        QApplication::clipboard()->setText(u"TO"_qs);
        QTest::keyClick(received, Qt::Key_V, Qt::ControlModifier);
        // Confirms that the paste itself worked, so a failure further down can only concern the
        // flag or the fill.
        QCOMPARE(received->text(), u"TO"_qs);
    }
    // Checked before the call is typed, so that the flag can only come from what was done to the
    // received field.
    QCOMPARE(entry->ReceivedTyped(), way != u"none");
    TypeCall(entry, u"EA1AAA"_qs);
    QCOMPARE(received->text(), kept);

    // F11 clears the flags: the next call fills the field again.
    QTest::keyClick(entry->CallField(), Qt::Key_F11);
    QVERIFY(!entry->ReceivedTyped());
    // The same call as before F11, but now every row ends with "M", including those where the
    // operator's text or empty field was kept a moment ago.
    TypeCall(entry, u"EA1AAA"_qs);
    QCOMPARE(received->text(), u"M"_qs);
}

void TestCallCheck::LogMatchesCrowdOutTheMasterList()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"CQ-WW-CW"_qs, u"cc"_qs);
    QsoPage* page = f.window->Qso();
    QsoEntryBox* entry = page->Entry();
    TypeCall(entry, u"EA4"_qs);
    // The master list alone fills the list with Spanish calls.
    QCOMPARE(page->PartialCalls()->Model()->Entries().size(), 18);
    // Shows that EA4ZZA is not among the calls offered before anything is logged.
    QVERIFY(!page->PartialCalls()->Model()->Entries().contains(u"EA4ZZA"_qs));

    QStringList logged;
    // A to S is 19 letters, one more than the 18 entries the list holds. Prepending turns the
    // order round: EA4ZZS is logged first and EA4ZZA last.
    for (char16_t c = u'A'; c <= u'S'; ++c) // 19 calls, in reverse order of the alphabet
        logged.prepend(u"EA4ZZ"_qs + QChar(c));
    for (const QString& call : logged)
        Log(f, u"20m"_qs, call, u"14"_qs);
    TypeCall(entry, u"EA4"_qs);
    // The 18 oldest QSOs win, shown sorted; EA4ZZA (logged last) and the master list lose.
    QStringList expected = logged.mid(0, 18);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(page->PartialCalls()->Model()->Entries(), expected);
}

void TestCallCheck::StationInformation_data()
{
    QTest::addColumn<QString>("ownCall");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");

    // Both calls belong to the same entity, so bearing and distance are zero.
    QTest::newRow("same entity") << u"EA4ZZZ"_qs << u"EA4ABC"_qs
                                 << QStringList{u"EA4ABC"_qs, u"Spain (EU)"_qs, u"EA"_qs, u"CQ:14"_qs, u"ITU:37"_qs,
                                                u"Rumbo: 0º , 0 Km."_qs};
    // Without an own call there is no starting point, so only the bearing line is blank.
    QTest::newRow("no own call") << QString() << u"EA4ABC"_qs
                                 << QStringList{u"EA4ABC"_qs, u"Spain (EU)"_qs, u"EA"_qs, u"CQ:14"_qs, u"ITU:37"_qs,
                                                QString()};
    // No country uses the prefix Q. Then all six lines stay empty, even the one that would repeat
    // the call.
    QTest::newRow("no entity") << u"EA4ZZZ"_qs << u"Q1"_qs << QStringList(6, QString());
}

void TestCallCheck::StationInformation()
{
    QFETCH(QString, ownCall);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);

    WindowFixture f;
    QVERIFY(f.StartShown());
    // No contest is created in this test: the station information needs only the own call from the
    // configuration.
    f.window->Config()->CallsignField()->setText(ownCall);
    QsoPage* page = f.window->Qso();
    // With no contest created, the page has to be brought to the front by hand.
    f.window->Pages()->setCurrentWidget(page);
    TypeCall(page->Entry(), typed);
    QStringList shown;
    // The cast relies on the line values running from 0 without gaps. A new line changes the
    // count, and the expected lists then have to grow with it.
    for (int line = 0; line < CallCheck::StationLineCount; ++line)
        shown << page->StationInfo()->Line(static_cast<CallCheck::StationLine>(line));
    QCOMPARE(shown, lines);
}

void TestCallCheck::LowerTabWidths()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    QsoPage* page = f.window->Qso();
    f.window->Pages()->setCurrentWidget(page);
    QTabWidget* tabs = page->Tabs();
    // Wide and narrow tabs alternate, so each click after the first has to change the width, twice
    // in either direction.
    const QList<std::pair<int, bool>> tabsAndNarrow{
        {QsoPage::EaBoardTab, false}, {QsoPage::LogTab, true}, {QsoPage::CountryBoardTab, false},
        {QsoPage::MapTab, true},      {QsoPage::UsaBoardTab, false}};
    for (const auto& [tab, narrow] : tabsAndNarrow) {
        // As the operator does: a click on the tab.
        QTabBar* bar = tabs->tabBar();
        // Taken afresh for each tab, since the bar changes its width along with the tabs.
        ClickAt(f.window.get(), bar, bar->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(tabs->width(), narrow ? QsoPage::NarrowTabsWidth : QsoPage::WideTabsWidth);
        QCOMPARE(page->StationInfo()->isVisible(), narrow);
        QCOMPARE(page->Statistics()->isVisible(), narrow);
        if (narrow) // beside the tabs, not under them
            QVERIFY(page->StationInfo()->mapTo(page, QPoint()).x() >= tabs->geometry().right());
    }
}

void TestCallCheck::LogTabKeepsCallsAndTotalsInSight()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    FromMadrid(f, u"CNCW"_qs);
    CreateContest(f, u"CNCW"_qs, u"b"_qs, u"M"_qs);
    QsoPage* page = f.window->Qso();
    f.window->Pages()->setCurrentWidget(page);
    // Five different calls, EA1AAA to EA1AAE.
    for (int i = 0; i < 5; ++i)
        Log(f, u"40m"_qs, u"EA1AA"_qs + QChar(u'A' + i), u"BU"_qs);
    // Log writes to the session without going through the page, so the view is told to read the
    // log again.
    page->LogView()->Refresh();

    // The log's call and exchange columns are readable without scrolling sideways.
    const LogGridView* log = page->LogView();
    for (int column : {LogGrid::CallColumn, LogGrid::ReceivedColumn}) {
        // Viewport coordinates: a negative left edge means the column is scrolled out to the left,
        // a right edge beyond the viewport's width that it is cut off.
        const int right = log->columnViewportPosition(column) + log->columnWidth(column);
        QVERIFY2(log->columnViewportPosition(column) >= 0 && right <= log->viewport()->width(),
                 qPrintable(u"column %1 ends at %2 of %3"_qs.arg(column).arg(right).arg(log->viewport()->width())));
    }
    QVERIFY(log->viewport()->height() >= 5 * log->rowHeight(1));

    // The call check has a row per band of the contest and no empty ones.
    const QTableView* check = page->CallCheck()->View();
    int shown = 0;
    // Row 0 is the caption row. The model always has the same number of rows, and those for bands
    // outside the contest are hidden in the view, not removed.
    for (int r = 1; r < CallCheckModel::Rows; ++r)
        shown += check->isRowHidden(r) ? 0 : 1;
    QCOMPARE(shown, static_cast<int>(f.window->Session().Log().Bands().size()));

    // The statistics show their "Total:" row inside the window.
    const auto* stats = page->Statistics()->findChild<QTableView*>(u"statisticsGrid"_qs);
    // The grid is looked up by its object name; if that changes, the pointer is null and the test
    // stops here.
    QVERIFY(stats);
    const QRect total = stats->visualRect(stats->model()->index(TStatsGrid::TotalRow, 0));
    QVERIFY(total.isValid() && total.bottom() < stats->viewport()->height());
    // Fitting in its own viewport is not enough, because the box could still reach below the
    // window's visible area. So the row's bottom edge is compared with the top of the status bar,
    // both in window coordinates.
    const QPoint bottom = stats->viewport()->mapTo(f.window.get(), total.bottomLeft());
    QVERIFY2(bottom.y() < f.window->statusBar()->mapTo(f.window.get(), QPoint()).y(),
             qPrintable(u"total row ends at %1"_qs.arg(bottom.y())));
}

namespace {

// The band rows of a board column holding "#".
QStringList MarkedRows(const BoardModel* model, const QString& caption)
{
    // Caption row and band column are both skipped by starting at 1. The result follows the order
    // of the rows, not the order in which the QSOs were logged.
    QStringList rows;
    for (int c = 1; c < model->columnCount(); ++c) {
        if (model->Cell(c, 0) != caption)
            continue;
        for (int r = 1; r < model->rowCount(); ++r) {
            if (model->Cell(c, r) == u"#")
                rows << model->Cell(0, r);
        }
    }
    return rows;
}

// Clicks the tab instead of setting the index, so the page reacts as it does for the operator.
void ShowTab(WindowFixture& f, int tab)
{
    QTabBar* bar = f.window->Qso()->Tabs()->tabBar();
    ClickAt(f.window.get(), bar, bar->tabRect(tab).center());
}

} // namespace

void TestCallCheck::BoardMarks_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("received");
    QTest::addColumn<int>("board"); // 0, 1 EA grids, 2 country board, 3, 4 USA and Canada grids
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("rows");

    // Worked from Barcelona (EA3): Madrid and Toledo are new provinces and EA4 a new area.
    QTest::newRow("province") << u"CNCW"_qs << u"B"_qs << u"20m"_qs << u"EA4AAA"_qs << u"M"_qs << 0 << u"M"_qs
                              << QStringList{u"20m"_qs};
    QTest::newRow("province in the second grid")
        << u"CNCW"_qs << u"B"_qs << u"40m"_qs << u"EA4AAA"_qs << u"TO"_qs << 1 << u"TO"_qs << QStringList{u"40m"_qs};
    // The same QSO as in the row above, seen in another column: one contact marks both its
    // province and its call area.
    QTest::newRow("call area") << u"CNCW"_qs << u"B"_qs << u"40m"_qs << u"EA4AAA"_qs << u"TO"_qs << 1 << u"4"_qs
                               << QStringList{u"40m"_qs};
    // The column is the entity found from the call, EA8AA giving EA8; the received number plays no
    // part in it.
    QTest::newRow("country") << u"CQ-WW-CW"_qs << u"14"_qs << u"15m"_qs << u"EA8AA"_qs << u"33"_qs << 2 << u"EA8"_qs
                             << QStringList{u"15m"_qs};
    QTest::newRow("state") << u"ARRL-DX-CW"_qs << u"100"_qs << u"20m"_qs << u"K1ABC"_qs << u"MA"_qs << 3 << u"MA"_qs
                           << QStringList{u"20m"_qs};
    // Board 4 is the second of the two grids on the USA tab.
    QTest::newRow("Canadian area") << u"ARRL-DX-CW"_qs << u"100"_qs << u"10m"_qs << u"VE8AA"_qs << u"NWT"_qs << 4
                                   << u"NWT"_qs << QStringList{u"10m"_qs};
}

void TestCallCheck::BoardMarks()
{
    QFETCH(QString, contest);
    QFETCH(QString, station);
    QFETCH(QString, band);
    QFETCH(QString, call);
    QFETCH(QString, received);
    QFETCH(int, board);
    QFETCH(QString, column);
    QFETCH(QStringList, rows);

    WindowFixture f;
    QVERIFY(f.StartShown());
    FromMadrid(f, contest, u"Barcelona"_qs);
    CreateContest(f, contest, u"b"_qs, station);
    QsoPage* page = f.window->Qso();
    // Two boards share a tab: 0 and 1 the EA tab, 3 and 4 the USA tab. The tab is opened before
    // the QSO is logged, so the mark has to reach a board that is already on screen.
    ShowTab(f, board == 2 ? QsoPage::CountryBoardTab : board > 2 ? QsoPage::UsaBoardTab : QsoPage::EaBoardTab);
    // Must come before the typing, because the QSO is logged on the selected band and the expected
    // row depends on it.
    page->SelectBand(band);
    TypeQso(page->Entry(), call, received);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);
    // UsaBoard counts from 0, so board 3 is grid 0 and board 4 is grid 1.
    BoardGrid* grid = board == 2 ? page->CountryBoard() : board > 2 ? page->UsaBoard(board - 3) : page->EaBoard(board);
    QCOMPARE(MarkedRows(grid->Board(), column), rows);
    QVERIFY(grid->isVisible());

    // And the grid on screen shows it: a blue mark in that cell.
    const BoardModel* model = grid->Board();
    int c = 1;
    // The search cannot run off the end here: the comparison with the expected rows has already
    // found this caption.
    while (c < model->columnCount() && model->Cell(c, 0) != column)
        ++c;
    // One is added because row 0 holds the captions: the first band, index 0, is in row 1.
    const int r = static_cast<int>(model->Bands().indexOf(band)) + 1;
    // A board may be wider than its viewport. Scrolling has to come before visualRect, whose
    // result depends on the scroll position.
    grid->scrollTo(model->index(r, c));
    const QRect cell = grid->visualRect(model->index(r, c));
    const QImage shown = grid->viewport()->grab().toImage();
    QRect ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor p = shown.pixelColor(x, y);
            // Limits instead of one exact blue, because the edges of a glyph are blended with the
            // background. The rectangle grows to enclose every pixel that passes.
            if (p.blue() > 150 && p.red() < 120 && p.green() < 120)
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!ink.isEmpty());
    // Where the mark sits in its cell: 7 px right and 1 px down on the fixed boards,
    // 16 and 2 on the country board (the pen's origin; the glyph's own bearing added).
    const QPoint origin = board == 2 ? QPoint(16, 2) : QPoint(7, 1);
    const QFontMetrics metrics(grid->font());
    // Measured from the baseline, so its top is negative. Adding the ascent turns it into a
    // distance from the top of the text line: an ascent of 12 and a top of -9 put the ink 3 px
    // down.
    const QRect glyph = metrics.tightBoundingRect(u"#"_qs);
    const QPoint expected = cell.topLeft() + origin + QPoint(glyph.left(), metrics.ascent() + glyph.top());
    // One pixel of tolerance each way, since drawn ink and font metrics can differ by a rounding.
    QVERIFY2(qAbs(ink.left() - expected.x()) <= 1 && qAbs(ink.top() - expected.y()) <= 1,
             qPrintable(u"mark at %1,%2 in the cell, expected %3,%4"_qs.arg(ink.left() - cell.left())
                            .arg(ink.top() - cell.top())
                            .arg(expected.x() - cell.left())
                            .arg(expected.y() - cell.top())));
    QVERIFY(cell.contains(ink));
}

void TestCallCheck::OncePerContestMarksTheFirstBandRow_data()
{
    QTest::addColumn<bool>("perBand");
    QTest::addColumn<QStringList>("rowsOfM");
    QTest::addColumn<QStringList>("rowsOfTo");
    // The fake contest's bands are 10m, 20m, 40m: a multiplier counted once per contest
    // lives in the first band's list, and the boards show it in that row only.
    QTest::newRow("per band") << true << QStringList{u"20m"_qs, u"40m"_qs} << QStringList{u"20m"_qs};
    // No QSO was made on 10m, yet the mark is in its row and in no other, for M as well as for TO.
    QTest::newRow("once per contest") << false << QStringList{u"10m"_qs} << QStringList{u"10m"_qs};
}

void TestCallCheck::OncePerContestMarksTheFirstBandRow()
{
    QFETCH(bool, perBand);
    // No country file is loaded; this test looks only at the multipliers taken from the received
    // field.
    TDXCC countries;
    FakeRules rules;
    rules.perBand = perBand;
    ContestLog log(countries);
    log.Begin(&rules);
    const auto qso = [](const QString& band, const QString& call, const QString& received) {
        return QsoValues{band, u"CW"_qs, u"2026-12-15"_qs, u"0600"_qs, call, u"001"_qs, QString(), received, QString()};
    };
    // M is worked on 40m before 20m, while the expected rows start with 20m: the marks come out in
    // band order.
    log.Append(qso(u"40m"_qs, u"EA1A"_qs, u"M"_qs));
    log.Append(qso(u"20m"_qs, u"EA2B"_qs, u"M"_qs));
    log.Append(qso(u"20m"_qs, u"EA3C"_qs, u"TO"_qs));

    BoardModel first(log.Marks());
    BoardModel second(log.Marks());
    // Divides the captions between the two boards: M ends up on the first and TO on the second.
    // Both read the marks of the same log.
    MultiplierBoards::SetupEaBoard(first, second);
    // QTEST compares with the named column of the current data row, so these two columns need no
    // QFETCH.
    QTEST(MarkedRows(&first, u"M"_qs), "rowsOfM");
    QTEST(MarkedRows(&second, u"TO"_qs), "rowsOfTo");
}

void TestCallCheck::CountryBoardColumns_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("starred");

    QTest::newRow("DXCC") << u"CQ-WW-CW"_qs << u"14"_qs << u"&Mult. DXCC"_qs << 0;
    // The last column says whether starred entities are to be read, and is handed to
    // LoadCountryFile as it is.
    QTest::newRow("starred entities") << u"S.M. El Rey De España CW"_qs << u"M"_qs << u"&Mult. EADX"_qs << 1;
}

void TestCallCheck::CountryBoardColumns()
{
    QFETCH(QString, contest);
    QFETCH(QString, station);
    QFETCH(QString, caption);
    QFETCH(int, starred);

    WindowFixture f;
    QVERIFY(f.StartShown());
    FromMadrid(f, contest);
    CreateContest(f, contest, u"b"_qs, station);
    QsoPage* page = f.window->Qso();
    QCOMPARE(page->Tabs()->tabText(QsoPage::CountryBoardTab), caption);
    // One column per entity of the carried country file as the contest reads it: the
    // starred entities (the Balearics, the Canaries and more) are columns of their own.
    TDXCC countries;
    // Reads the same country file as the window, but separately, so the expected number of columns
    // follows the file and no count has to be kept up to date here.
    QVERIFY(countries.LoadCountryFile(ContestSession::CountryFilePath(f.folder), starred));
    QStringList prefixes;
    countries.GetEntityPrefixes(prefixes);
    // The extra column is the one with the band names.
    QCOMPARE(page->CountryBoard()->Board()->columnCount(), prefixes.size() + 1);
    // Looks for the entity at its place in the prefix list, moved one to the right by the band
    // column. This ties the order of the columns to the order of the list.
    QCOMPARE(page->CountryBoard()->Board()->Cell(static_cast<int>(prefixes.indexOf(u"EA8"_qs)) + 1, 0), u"EA8"_qs);
    QCOMPARE(prefixes.contains(u"EA6"_qs), true);
    // IT9 is what tells the two readings apart: it is there only when starred entities are read,
    // while EA6 is there both times.
    QCOMPARE(prefixes.contains(u"IT9"_qs), starred != 0);
    QCOMPARE(page->CountryBoard()->Board()->Cell(0, 1), u"10m"_qs);
}

void TestCallCheck::WorkedSquareOnTheMap()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"Nacional de V-U-SHF"_qs, u"v"_qs, u"IN80EK"_qs);
    QsoPage* page = f.window->Qso();
    page->SelectBand(u"144"_qs);
    // The map works with squares, so of IN80AA only the first four characters count.
    Log(f, u"144"_qs, u"EA4AAA"_qs, u"59001"_qs, u"IN80AA"_qs);
    // Shown only while its tab is: the overlay is empty on the other boards.
    ShowTab(f, QsoPage::CountryBoardTab);
    QVERIFY(page->Map()->Squares().isEmpty());
    ShowTab(f, QsoPage::MapTab);
    QCOMPARE(page->Map()->Squares(), QStringList{u"IN80"_qs});
    // The pixels checked below start from this corner. (84, 96) and (95, 101) are opposite corners
    // of the black frame, so the square measures 12 by 6; (90, 99) lies inside it and (97, 99) two
    // pixels past its right edge.
    QCOMPARE(VushfMap::ScreenCorner(u"IN80"_qs), QPoint(84, 96));
    const QImage shown = page->Map()->grab().toImage();
    QCOMPARE(shown.pixelColor(84, 96), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(90, 99), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(95, 101), QColor(Qt::black));
    QVERIFY(shown.pixelColor(97, 99) != QColor(Qt::red));

    // Another band has no squares; the log tab clears the overlay.
    page->SelectBand(u"432"_qs);
    // Called directly so that the overlay is worked out again for 432 while the map stays the
    // current tab.
    page->OnLowerTabChange();
    QVERIFY(page->Map()->Squares().isEmpty());
}

void TestCallCheck::MapPictureRefusals_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("message");

    // An empty contest name means that none is created.
    QTest::newRow("no contest") << QString() << u"No hay ningun concurso seleccionado."_qs;
    QTest::newRow("no locators") << u"CQ-WW-CW"_qs << u"Este concurso no trabaja con locators."_qs;
    QTest::newRow("empty log") << u"Nacional de V-U-SHF"_qs << u"No hay contactos en el log."_qs;
}

void TestCallCheck::MapPictureRefusals()
{
    QFETCH(QString, contest);
    QFETCH(QString, message);

    WindowFixture f;
    QVERIFY(f.StartShown());
    if (!contest.isEmpty())
        CreateContest(f, contest, u"m"_qs, contest == u"CQ-WW-CW" ? u"14"_qs : u"IN80EK"_qs);
    // Needed for the first row, where no contest is created and the QSO page has to be opened by
    // hand.
    f.window->Pages()->setCurrentWidget(f.window->Qso());
    ShowTab(f, QsoPage::MapTab);
    // Earlier steps may already have raised messages, so the test asks for exactly one more and
    // reads the last.
    const qsizetype before = f.dialogs.messages.size();
    QToolButton* button = f.window->Qso()->MapPictureButton();
    ClickAt(f.window.get(), button, button->rect().center());
    QCOMPARE(f.dialogs.messages.size(), before + 1);
    QCOMPARE(f.dialogs.messages.last(), message);
    // A refusal must come before anything is written to the folder.
    QVERIFY(QDir(f.folder).entryList({u"*.jpg"_qs}).isEmpty());
}

void TestCallCheck::SavedMapPicture()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    CreateContest(f, u"Nacional de V-U-SHF"_qs, u"v"_qs, u"IN80EK"_qs);
    QsoPage* page = f.window->Qso();
    page->SelectBand(u"144"_qs);
    Log(f, u"144"_qs, u"EA4AAA"_qs, u"59001"_qs, u"JN11CK"_qs);
    ShowTab(f, QsoPage::MapTab);
    // The answers have to be ready before the click, because the dialogs ask for them while it is
    // being handled. The name has no extension; the picture is expected as "mapa.jpg".
    f.dialogs.saveNames = {f.Path(u"mapa"_qs)};
    f.dialogs.inputs = {u"Prueba"_qs};
    QToolButton* button = page->MapPictureButton();
    ClickAt(f.window.get(), button, button->rect().center());

    QImage saved(f.Path(u"mapa.jpg"_qs));
    // A picture that cannot be read is null; the messages raised so far are then printed as a hint
    // to the cause.
    QVERIFY2(!saved.isNull(), qPrintable(f.dialogs.messages.join(u" | "_qs)));
    QCOMPARE(saved.size(), QSize(720, 456));
    // JPEG is lossy and blurs sharp edges, so each colour channel may be off by up to 47.
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 48 && std::abs(a.green() - b.green()) < 48
               && std::abs(a.blue() - b.blue()) < 48;
    };
    // Station IN80EK: (12 * 14 + 4, 768 - 12 * 40 - 5), a red 7 x 7 square.
    QCOMPARE(MapPicture::StationPoint(u"IN80EK"_qs), QPoint(172, 283));
    QVERIFY(near(saved.pixelColor(172, 283), Qt::red));
    // JN11: from (12 * 20, 768 - 12 * 42) = (240, 264), 24 x 12, silver inside a black frame.
    QVERIFY(near(saved.pixelColor(241, 265), QColor(192, 192, 192)));
    // The frame covers 240 to 263 across and 264 to 275 down. This point and the one before it lie
    // one pixel inside two opposite corners, so together they check the position and size of the
    // fill.
    QVERIFY(near(saved.pixelColor(262, 274), QColor(192, 192, 192)));
    // The caption, with a blank each side, on silver in the bottom-right corner.
    QVERIFY(near(saved.pixelColor(718, 454), QColor(192, 192, 192)));
}

// Creates a full application object, which the widgets and the clipboard used here cannot do
// without.
QTEST_MAIN(TestCallCheck)
#include "tst_callcheck.moc"
