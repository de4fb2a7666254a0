#include "../common/ContestSteps.h"
#include "../common/RigDaemon.h"

#include "app/RigSettingsBox.h"
#include "app/SettingsFile.h"
#include "app/StatusPanels.h"
#include "export/Adif.h"
#include "export/Cabrillo.h"
#include "log/ContestFile.h"
#include "log/CurrentStateBox.h"
#include "log/QsoPage.h"
#include "station/rig/RigBandPlan.h"
#include "station/rig/RigPoller.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The rig in the window, against rigctld's dummy rig: the QSO page follows the dial, the
// band keys move the radio, a daemon that dies leaves typing alone, and the QSO keeps
// the frequency it was worked on.
class TestRigWindow : public QObject
{
    Q_OBJECT

private slots:
    void RadioAndLogFollowEachOther();
    void BadAddressIsRefused();
};

void TestRigWindow::RadioAndLogFollowEachOther()
{
    if (!RigDaemon::Available())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    RigDaemon daemon;
    QVERIFY(daemon.Start());
    QVERIFY(daemon.Tune(7012500));
    QVERIFY(daemon.SetMode(u"CW"_s));

    WindowFixture f;
    QVERIFY(f.StartShown());
    ConnectRigctld(f, daemon.Address());
    CurrentStateBox* state = f.window->Qso()->State();
    QTRY_COMPARE(state->Frequency(), u"7012,50 kHz"_s);
    QCOMPARE(SettingsFile::LoadRigSettings(f.folder).address, daemon.Address());

    // The contest opens where the radio is, not on the band the file was made on.
    CreateContest(f, u"CQ-WW-CW"_s, u"cw"_s);
    QTRY_COMPARE(state->Band(), u"40m"_s);
    QCOMPARE(daemon.Frequency(), 7012500);

    // The dial moves the band: the page, the status bar and the dupe check follow.
    QVERIFY(daemon.Tune(21031000));
    QTRY_COMPARE(state->Band(), u"15m"_s);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Band), u"15m"_s);
    QTRY_COMPARE(state->Frequency(), u"21031,00 kHz"_s);

    // A band key moves the radio to the new band; the log stays there.
    QsoEntryBox* entry = f.window->Qso()->Entry();
    entry->CallField()->setFocus();
    QTest::keyClick(entry->CallField(), Qt::Key_F1, Qt::AltModifier);
    const QString keyed = state->Band();
    QVERIFY(keyed != u"15m"_s);
    QTRY_COMPARE(RigBandPlan::BandOf(daemon.Frequency()), keyed);
    QTest::qWait(300);
    QCOMPARE(state->Band(), keyed);
    // A typed band shortcut too.
    QTest::keyClicks(entry->CallField(), u"20"_s);
    QTest::keyClick(entry->CallField(), Qt::Key_Return);
    QCOMPARE(state->Band(), u"20m"_s);
    QTRY_COMPARE(daemon.Frequency(), 14025000);

    // The daemon dies mid-contest: the status bar says so, typing goes on.
    daemon.Kill();
    QTRY_COMPARE(f.window->Status()->Text(StatusPanels::Rig), u"Sin conexión con el equipo"_s);
    QCOMPARE(state->Frequency(), QString());
    entry->CallField()->clear();
    QTest::keyClicks(entry->CallField(), u"EA1AAA"_s);
    QCOMPARE(entry->CallField()->text(), u"EA1AAA"_s);

    // Back again: the window reconnects by itself and follows the radio.
    QVERIFY(daemon.Start());
    QVERIFY(daemon.Tune(14012340));
    QTRY_VERIFY_WITH_TIMEOUT(f.window->Status()->Text(StatusPanels::Rig).isEmpty(), 8000);
    QTRY_COMPARE(state->Frequency(), u"14012,34 kHz"_s);

    // The QSO keeps the exact frequency, in the file and in the exports.
    QTest::keyClick(entry->CallField(), Qt::Key_Space);
    QTest::keyClicks(entry->ReceivedField(), u"14"_s);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Return);
    const LogGrid& grid = f.window->Session().Log().Grid();
    QCOMPARE(grid.QsoCount(), 1);
    QCOMPARE(grid.At(LogGrid::FrequencyColumn, 1), u"14012.34"_s);
    ContestFileData written;
    QVERIFY(ContestFile::Read(f.Path(u"cw.tvx2"_s), written));
    QCOMPARE(written.qsos.value(0).frequency, u"14012.34"_s);
    QVERIFY(CabrilloQsoLine(grid, 1, u"EA4ZZZ"_s).startsWith(u"QSO: 14012 CW "_s));
    QVERIFY(AdifQsoRecord(grid, 1, u"CQ-WW-CW"_s, u"EA4ZZZ"_s).contains(u"<FREQ:8>14.01234 "_s));

    // A QSO typed in afterwards was not worked where the radio is now.
    QTest::keyClick(entry->CallField(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(entry->TimeField()->hasFocus());
    QTest::keyClicks(entry->TimeField(), u"0550"_s);
    QTest::keyClick(entry->TimeField(), Qt::Key_Space);
    QTest::keyClicks(entry->CallField(), u"EA2BBB"_s);
    QTest::keyClick(entry->CallField(), Qt::Key_Space);
    QTest::keyClicks(entry->ReceivedField(), u"14"_s);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Return);
    QCOMPARE(grid.QsoCount(), 2);
    QCOMPARE(grid.At(LogGrid::FrequencyColumn, 2), QString());
    QVERIFY(CabrilloQsoLine(grid, 2, u"EA4ZZZ"_s).startsWith(u"QSO: 14000 CW "_s));

    // No rig any more: nothing of it is left on screen, nor in the settings file.
    RigSettingsBox* box = f.window->Config()->Rig();
    f.window->Pages()->setCurrentWidget(f.window->Config());
    box->Connection()->setCurrentIndex(0);
    ClickOn(f, box->ApplyButton());
    QCOMPARE(state->Frequency(), QString());
    QCOMPARE(f.window->Status()->Text(StatusPanels::Rig), QString());
    QTest::qWait(3 * RigPoller::DefaultPollMs);
    QCOMPARE(state->Frequency(), QString());
    QCOMPARE(SettingsFile::LoadRigSettings(f.folder).kind, RigSettings::Kind::None);
}

void TestRigWindow::BadAddressIsRefused()
{
    WindowFixture f;
    QVERIFY(f.StartShown());
    ConnectRigctld(f, u"localhost"_s);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages.first().contains(u"equipo:puerto"_s), qPrintable(f.dialogs.messages.first()));
    QCOMPARE(f.window->Status()->Text(StatusPanels::Rig), QString());
    QCOMPARE(SettingsFile::LoadRigSettings(f.folder).kind, RigSettings::Kind::None);
}

QTEST_MAIN(TestRigWindow)
#include "tst_rigwindow.moc"
