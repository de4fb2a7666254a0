/*
 * Checks that the log and the radio stay on the same band and mode, from plain lookups up to a
 * live connection with a rigctld process. RigBandPlan translates between frequencies, bands and
 * mode names; RigSync uses such answers to decide whether the log must follow the radio or the
 * radio must follow the log. The sync tests feed it readings by hand and look at the commands it
 * gives, while the later tests let a RigPoller carry both over a HamlibRigLink. Connections and
 * the contest's lists are set up before the poller starts, so that the first reading already finds
 * a listener.
 */
#include "../common/RigDaemon.h"

#include "station/rig/HamlibRigLink.h"
#include "station/rig/RigBandPlan.h"
#include "station/rig/RigPoller.h"
#include "station/rig/RigSync.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// The WARC bands are left out on purpose for the sync tests: 18100000 Hz is a valid 17m frequency
// for the band plan, yet a band this contest does not have.
const QStringList HfBands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};

// Records what the sync asks of the radio.
struct FakeCommands : IRigCommands
{
    // Both lists keep every request in order, so a test can check the last value as well as that
    // nothing more was sent.
    QList<std::int64_t> frequencies;
    QStringList modes;
    // Counts frequency and mode requests together. It is raised before being returned, so the
    // first command is number 1 and a reading marked 0 is older than any command.
    std::uint64_t serial = 0;
    std::uint64_t RequestFrequency(std::int64_t hz) override
    {
        // Only noted down: no reading ever comes back by itself, so after a request the sync has
        // to go by what it asked for until the test feeds it a new state.
        frequencies << hz;
        return ++serial;
    }
    std::uint64_t RequestMode(const QString& mode) override
    {
        modes << mode;
        return ++serial;
    }
};

} // namespace

// Qt Test runs the slots in the order declared, and a slot ending in _data fills the rows for the
// test of the same name, which then runs once per row. Every test builds its own sync, link or
// poller, so none depends on what an earlier one left behind.
class TestRig : public QObject
{
    Q_OBJECT

private slots:
    void bandOfFrequency_data();
    void bandOfFrequency();
    void radioModeForLogMode_data();
    void radioModeForLogMode();
    void logModeForRadioMode_data();
    void logModeForRadioMode();

    void syncFollowsRadioWithoutEcho();
    void syncSetsRadioOnlyWhenElsewhere();
    void syncIgnoresReadingsOlderThanItsCommand();
    void syncOpensContestWhereRadioIs();

    void linkReadsAndSetsDummyRig();
    void linkRefusesUnknownModelAndDeadDaemon();
    void dialChangeMovesLogBand();
    void bandKeyMovesRadio();
    void daemonKilledThenRestarted();
    void pttThroughCat();
};

void TestRig::bandOfFrequency_data()
{
    // The column is 64 bits wide because the 3cm row, 10368200000 Hz, does not fit in 32.
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("band");
    QTest::newRow("160m low edge") << qint64(1800000) << u"160m"_s;
    QTest::newRow("below 160m") << qint64(1799999) << QString();
    QTest::newRow("80m phone") << qint64(3750000) << u"80m"_s;
    // Band edges belong to the band: 7300000 is still 40m and one hertz more is no band at all,
    // which is given as an empty string.
    QTest::newRow("40m upper edge") << qint64(7300000) << u"40m"_s;
    QTest::newRow("just above 40m") << qint64(7300001) << QString();
    QTest::newRow("20m CW") << qint64(14025300) << u"20m"_s;
    QTest::newRow("17m") << qint64(18100000) << u"17m"_s;
    QTest::newRow("10m FM") << qint64(29600000) << u"10m"_s;
    QTest::newRow("broadcast 9 MHz") << qint64(9500000) << QString();
    // From here up the log names bands by frequency and not by wavelength, so the expected text is
    // "50" or "144" although the row is titled in metres.
    QTest::newRow("6m") << qint64(50150000) << u"50"_s;
    QTest::newRow("2m") << qint64(144300000) << u"144"_s;
    QTest::newRow("70cm") << qint64(432200000) << u"432"_s;
    QTest::newRow("23cm") << qint64(1296200000) << u"1.2G"_s;
    QTest::newRow("3cm") << qint64(10368200000) << u"10G"_s;
    QTest::newRow("nothing") << qint64(0) << QString();
}

void TestRig::bandOfFrequency()
{
    QFETCH(qint64, hz);
    QFETCH(QString, band);
    QCOMPARE(RigBandPlan::BandOf(hz), band);
    // Every spot a band change tunes to lies inside that band.
    if (!band.isEmpty())
        for (const QString& mode : {u"CW"_s, u"SSB"_s, u"FM"_s, u"RTTY"_s, u"PSK"_s})
            QCOMPARE(RigBandPlan::BandOf(RigBandPlan::DefaultFrequency(band, mode)), band);
}

void TestRig::radioModeForLogMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("radio");
    QTest::newRow("CW") << u"CW"_s << u"20m"_s << u"CW"_s;
    QTest::newRow("SSB 160m") << u"SSB"_s << u"160m"_s << u"LSB"_s;
    QTest::newRow("SSB 80m") << u"SSB"_s << u"80m"_s << u"LSB"_s;
    QTest::newRow("SSB 40m") << u"SSB"_s << u"40m"_s << u"LSB"_s;
    // The sideband turns over between 40m and 30m: LSB on 40m and below in frequency, USB from 30m
    // up.
    QTest::newRow("SSB 30m is above 10 MHz") << u"SSB"_s << u"30m"_s << u"USB"_s;
    QTest::newRow("SSB 20m") << u"SSB"_s << u"20m"_s << u"USB"_s;
    QTest::newRow("SSB 2m") << u"SSB"_s << u"144"_s << u"USB"_s;
    QTest::newRow("FM") << u"FM"_s << u"144"_s << u"FM"_s;
    QTest::newRow("RTTY") << u"RTTY"_s << u"20m"_s << u"RTTY"_s;
    // PSK asks for the radio's data mode and not for plain USB, which would read back as SSB when
    // the log has no current mode to keep.
    QTest::newRow("PSK") << u"PSK"_s << u"20m"_s << u"PKTUSB"_s;
    QTest::newRow("no mode") << QString() << u"20m"_s << QString();
}

void TestRig::radioModeForLogMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, band);
    QFETCH(QString, radio);
    QCOMPARE(RigBandPlan::RadioMode(mode, band), radio);
    // Whatever the log sets, the log reads back as the same mode.
    if (!radio.isEmpty())
        QCOMPARE(RigBandPlan::FollowMode(radio, QString(), {u"CW"_s, u"SSB"_s, u"FM"_s, u"RTTY"_s, u"PSK"_s}),
                 mode == u"PSK" ? u"PSK"_s : mode);
}

// The answer depends on three things: the radio's mode, the mode the log is in and the modes the
// contest allows. An empty result means that the log has nothing to change to.
void TestRig::logModeForRadioMode_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("contest");
    QTest::addColumn<QString>("shown");
    const QStringList all = {u"CW"_s, u"SSB"_s, u"FM"_s, u"RTTY"_s, u"PSK"_s};
    QTest::newRow("CW from SSB") << u"CW"_s << u"SSB"_s << all << u"CW"_s;
    QTest::newRow("CW reverse") << u"CWR"_s << u"SSB"_s << all << u"CW"_s;
    QTest::newRow("LSB from CW") << u"LSB"_s << u"CW"_s << all << u"SSB"_s;
    // USB is ambiguous, since voice and sound card modes both use it. The log's current mode
    // settles it: PSK and RTTY stay as they are, while LSB with the log in CW gives SSB.
    QTest::newRow("USB keeps PSK through the sound card") << u"USB"_s << u"PSK"_s << all << u"PSK"_s;
    QTest::newRow("USB keeps RTTY") << u"USB"_s << u"RTTY"_s << all << u"RTTY"_s;
    QTest::newRow("FM") << u"FM"_s << u"SSB"_s << all << u"FM"_s;
    QTest::newRow("RTTY") << u"RTTY"_s << u"CW"_s << all << u"RTTY"_s;
    QTest::newRow("PKTUSB in a PSK log") << u"PKTUSB"_s << u"CW"_s << all << u"PSK"_s;
    // The contest's list decides here: PKTUSB means PSK where PSK is allowed, even coming from CW,
    // and RTTY where RTTY is the only mode.
    QTest::newRow("PKTUSB in an RTTY contest") << u"PKTUSB"_s << u"RTTY"_s << QStringList{u"RTTY"_s} << u"RTTY"_s;
    QTest::newRow("PKTLSB for AFSK RTTY") << u"PKTLSB"_s << u"CW"_s << all << u"RTTY"_s;
    QTest::newRow("SSB not in a CW contest") << u"USB"_s << u"CW"_s << QStringList{u"CW"_s} << QString();
    QTest::newRow("AM is no log mode") << u"AM"_s << u"SSB"_s << all << QString();
}

void TestRig::logModeForRadioMode()
{
    QFETCH(QString, radio);
    QFETCH(QString, current);
    QFETCH(QStringList, contest);
    QFETCH(QString, shown);
    QCOMPARE(RigBandPlan::FollowMode(radio, current, contest), shown);
}

// The danger is a loop: the radio moves, the log follows, and showing the new band sends a command
// back to the radio. The wishes are therefore wired straight back in, and both command lists must
// still be empty at the end.
void TestRig::syncFollowsRadioWithoutEcho()
{
    FakeCommands commands;
    RigSync sync;
    sync.SetCommands(&commands);
    // The QSO page answers each wish by showing it, as the window wires it.
    connect(&sync, &RigSync::BandWanted, &sync, &RigSync::OnBandShown);
    connect(&sync, &RigSync::ModeWanted, &sync, &RigSync::OnModeShown);
    QSignalSpy bands(&sync, &RigSync::BandWanted);
    QSignalSpy modes(&sync, &RigSync::ModeWanted);
    QSignalSpy shown(&sync, &RigSync::FrequencyShown);
    sync.OnConnectionChanged(true, {});
    sync.SetContest(HfBands, {u"CW"_s, u"SSB"_s});
    sync.OnBandShown(u"20m"_s);
    sync.OnModeShown(u"CW"_s);

    // The log is on 20m and the radio reports 21025500 Hz, which is 15m, so exactly one band wish
    // is due. The same value is shown to the operator as "21025,50 kHz" and given to the log as
    // "21025.5", with a point and no padding.
    sync.OnRadioState(21025500, u"CW"_s, 0);
    QCOMPARE(bands.count(), 1);
    QCOMPARE(bands.last().at(0).toString(), u"15m"_s);
    QCOMPARE(shown.last().at(0).toString(), u"21025,50 kHz"_s);
    QCOMPARE(sync.LogFrequency(u"15m"_s), u"21025.5"_s);
    // A frequency is handed out only for the band the radio is really on, so that a contact on 20m
    // is not logged with a 15m frequency.
    QCOMPARE(sync.LogFrequency(u"20m"_s), QString());
    sync.OnRadioState(21025500, u"USB"_s, 0);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.last().at(0).toString(), u"SSB"_s);
    // The same reading again, and a band the contest lacks, ask for nothing.
    sync.OnRadioState(21025500, u"USB"_s, 0);
    sync.OnRadioState(18100000, u"USB"_s, 0);
    QCOMPARE(bands.count(), 1);
    QCOMPARE(modes.count(), 1);
    // With the radio on 17m, the log still shows 15m but has no frequency for it any more; the
    // earlier 21025.5 must not linger.
    QCOMPARE(sync.LogFrequency(u"15m"_s), QString());
    QVERIFY(commands.frequencies.isEmpty());
    QVERIFY(commands.modes.isEmpty());
}

void TestRig::syncSetsRadioOnlyWhenElsewhere()
{
    FakeCommands commands;
    RigSync sync;
    sync.SetCommands(&commands);
    sync.SetContest(HfBands, {u"CW"_s, u"SSB"_s, u"PSK"_s});
    sync.OnModeShown(u"CW"_s);
    sync.OnBandShown(u"20m"_s);
    // Nothing is sent before the radio has been heard from.
    QVERIFY(commands.frequencies.isEmpty());
    sync.OnConnectionChanged(true, {});
    sync.OnRadioState(14031000, u"CW"_s, 0);

    // The radio sits on 14031000, away from the usual CW spot. Asking for 20m again must leave it
    // there and not retune it within the band.
    sync.OnBandShown(u"20m"_s); // already there
    QVERIFY(commands.frequencies.isEmpty());
    sync.OnBandShown(u"40m"_s);
    // 7020000 is the default CW spot on 40m, chosen by band and mode together; the SSB spot on 20m
    // further down is 14200000.
    QCOMPARE(commands.frequencies, QList<std::int64_t>{7020000});
    QVERIFY(commands.modes.isEmpty()); // CW is CW on every band

    // SSB on 40m is LSB; moving to 20m turns the sideband over.
    sync.OnModeShown(u"SSB"_s);
    // No reading has arrived since the move to 40m, so LSB can only come from the band last asked
    // for. Going by the last reading, 14031000, would give USB.
    QCOMPARE(commands.modes, QStringList{u"LSB"_s});
    sync.OnBandShown(u"20m"_s);
    QCOMPARE(commands.frequencies.last(), 14200000);
    QCOMPARE(commands.modes.last(), u"USB"_s);

    // PSK worked in USB through the sound card: the radio's mode is left alone.
    sync.OnModeShown(u"PSK"_s);
    QCOMPARE(commands.modes.size(), 2);
    sync.OnModeShown(u"CW"_s);
    QCOMPARE(commands.modes.last(), u"CW"_s);

    // Without a connection nothing is sent.
    sync.OnConnectionChanged(false, u"x"_s);
    sync.OnBandShown(u"80m"_s);
    sync.OnModeShown(u"SSB"_s);
    // The totals are those from before the disconnection: 7020000 and 14200000 for the frequency,
    // and LSB, USB and CW for the mode.
    QCOMPARE(commands.frequencies.size(), 2);
    QCOMPARE(commands.modes.size(), 3);
    QCOMPARE(sync.LogFrequency(u"80m"_s), QString());
}

// Each reading carries the number of the last command it takes into account. One with a lower
// number than the sync's latest command describes the past and is dropped, otherwise a band key
// would be undone by a poll already under way.
void TestRig::syncIgnoresReadingsOlderThanItsCommand()
{
    FakeCommands commands;
    RigSync sync;
    sync.SetCommands(&commands);
    QSignalSpy bands(&sync, &RigSync::BandWanted);
    sync.OnConnectionChanged(true, {});
    sync.SetContest(HfBands, {u"CW"_s});
    sync.OnModeShown(u"CW"_s);
    sync.OnBandShown(u"20m"_s);
    sync.OnRadioState(14025000, u"CW"_s, 0);
    sync.OnBandShown(u"15m"_s); // band key: command 1
    // A reading taken before the command reached the radio must not pull the log back.
    sync.OnRadioState(14025000, u"CW"_s, 0);
    QCOMPARE(bands.count(), 0);
    // The log gets the frequency asked for at once, 21025000 Hz as "21025", without waiting for
    // the radio to confirm it.
    QCOMPARE(sync.LogFrequency(u"15m"_s), u"21025"_s);
    sync.OnRadioState(21025000, u"CW"_s, 1);
    QCOMPARE(bands.count(), 0);
    // This reading already includes command 1, so the difference is a turn of the dial and the log
    // must follow it.
    sync.OnRadioState(7020000, u"CW"_s, 1);
    QCOMPARE(bands.count(), 1);
}

// When a contest opens, the radio wins: the file says 20m SSB, the radio is on 7012000 in CW, and
// the log is asked to go to 40m CW. The order of calls matters, since the band and mode are shown
// before SetContest.
void TestRig::syncOpensContestWhereRadioIs()
{
    FakeCommands commands;
    RigSync sync;
    sync.SetCommands(&commands);
    QSignalSpy bands(&sync, &RigSync::BandWanted);
    QSignalSpy modes(&sync, &RigSync::ModeWanted);
    sync.OnConnectionChanged(true, {});
    sync.OnRadioState(7012000, u"CW"_s, 0);
    // Opening shows the band the file was left on before the contest's lists are known.
    sync.OnBandShown(u"20m"_s);
    sync.OnModeShown(u"SSB"_s);
    sync.SetContest(HfBands, {u"SSB"_s, u"CW"_s});
    QVERIFY(commands.frequencies.isEmpty());
    QVERIFY(commands.modes.isEmpty());
    QCOMPARE(bands.count(), 1);
    QCOMPARE(bands.last().at(0).toString(), u"40m"_s);
    QCOMPARE(modes.last().at(0).toString(), u"CW"_s);
}

void TestRig::linkReadsAndSetsDummyRig()
{
    // The check is repeated in each test because QSKIP leaves only the function it is written in;
    // inside a helper the test would carry on.
    if (!RigDaemon::Available())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    RigDaemon daemon;
    QVERIFY(daemon.Start());
    RigSettings settings;
    settings.kind = RigSettings::Kind::Rigctld;
    settings.address = daemon.Address();
    HamlibRigLink link(settings);
    QString error;
    QVERIFY2(link.Open(&error), qPrintable(error));
    QVERIFY(link.SetFrequency(14025300, &error));
    // Each radio mode the log asks for is one the dummy rig takes and reads back.
    for (const QString& mode : {u"CW"_s, u"USB"_s, u"LSB"_s, u"FM"_s, u"RTTY"_s, u"PKTUSB"_s}) {
        QVERIFY2(link.SetMode(mode, &error), qPrintable(error));
        RigState state;
        QVERIFY2(link.ReadState(state, &error), qPrintable(error));
        // The mode is read back through the link and compared by name, so a mode that was accepted
        // but reported under another name fails here. The frequency must also survive every mode
        // change.
        QCOMPARE(state.mode, mode);
        QCOMPARE(state.frequencyHz, 14025300);
    }
    QCOMPARE(daemon.Mode(), u"PKTUSB"_s);
    QVERIFY(!link.SetMode(u"NOSUCHMODE"_s, &error));
    // A refused mode is an error of that one command and must not drop the connection.
    QVERIFY(link.IsOpen());

    // The other way in: a radio model of its own (the dummy rig needs no real port).
    RigSettings serial;
    serial.kind = RigSettings::Kind::Serial;
    serial.model = 1;
    serial.port = u"/dev/null"_s;
    QCOMPARE(HamlibRigLink::SettingsProblem(serial), QString());
    HamlibRigLink direct(serial);
    QVERIFY2(direct.Open(&error), qPrintable(error));
    QVERIFY(direct.SetFrequency(7012000, &error));
    RigState state;
    QVERIFY(direct.ReadState(state, &error));
    QCOMPARE(state.frequencyHz, 7012000);
}

void TestRig::linkRefusesUnknownModelAndDeadDaemon()
{
    RigSettings settings;
    settings.kind = RigSettings::Kind::Serial;
    settings.model = 999999;
    settings.port = u"/dev/null"_s;
    HamlibRigLink unknown(settings);
    QString error;
    QVERIFY(!unknown.Open(&error));
    QVERIFY2(error.contains(u"999999"_s), qPrintable(error));

    // A port nothing listens on: refused at once, with the address in the message.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    settings.kind = RigSettings::Kind::Rigctld;
    settings.address = u"127.0.0.1:%1"_s.arg(port);
    HamlibRigLink dead(settings);
    QVERIFY(!dead.Open(&error));
    QVERIFY2(error.contains(settings.address), qPrintable(error));
    QVERIFY(!dead.IsOpen());
    RigState state;
    QVERIFY(!dead.ReadState(state, &error));
}

namespace {

// The settings are captured by value because the poller calls this function to make its link after
// PollerFor has returned. The short default retry keeps the reconnection tests quick.
std::unique_ptr<RigPoller> PollerFor(const RigDaemon& daemon, int retryMs = 300)
{
    RigSettings settings;
    settings.kind = RigSettings::Kind::Rigctld;
    settings.address = daemon.Address();
    return std::make_unique<RigPoller>([settings] { return std::make_unique<HamlibRigLink>(settings, 500); },
                                       RigPoller::DefaultPollMs, retryMs);
}

// Joins the two as the program would, with the sync's own slots standing in for the page. Call it
// before Start, or the first signals are lost. The sync keeps a plain pointer to the poller, so
// the poller must be declared first and thus be destroyed last.
void Wire(RigPoller& poller, RigSync& sync)
{
    QObject::connect(&poller, &RigPoller::StateRead, &sync, &RigSync::OnRadioState);
    QObject::connect(&poller, &RigPoller::ConnectionChanged, &sync, &RigSync::OnConnectionChanged);
    QObject::connect(&sync, &RigSync::BandWanted, &sync, &RigSync::OnBandShown);
    QObject::connect(&sync, &RigSync::ModeWanted, &sync, &RigSync::OnModeShown);
    sync.SetCommands(&poller);
}

} // namespace

void TestRig::dialChangeMovesLogBand()
{
    if (!RigDaemon::Available())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    RigDaemon daemon;
    QVERIFY(daemon.Start());
    QVERIFY(daemon.Tune(14025000));
    QVERIFY(daemon.SetMode(u"CW"_s));
    auto poller = PollerFor(daemon);
    RigSync sync;
    Wire(*poller, sync);
    QSignalSpy bands(&sync, &RigSync::BandWanted);
    QSignalSpy modes(&sync, &RigSync::ModeWanted);
    sync.SetContest(HfBands, {u"CW"_s, u"SSB"_s});
    sync.OnBandShown(u"20m"_s);
    sync.OnModeShown(u"CW"_s);
    poller->Start();
    QTRY_VERIFY(sync.IsConnected());
    QCOMPARE(bands.count(), 0);

    QVERIFY(daemon.Tune(3755000));
    QVERIFY(daemon.SetMode(u"LSB"_s));
    // Frequency and mode are changed by two separate calls and a poll may fall between them, so
    // each one is waited for on its own.
    QTRY_COMPARE(sync.LogFrequency(u"80m"_s), u"3755"_s);
    QCOMPARE(bands.last().at(0).toString(), u"80m"_s);
    QTRY_COMPARE(modes.count(), 1);
    QCOMPARE(modes.last().at(0).toString(), u"SSB"_s);
    // The log followed: the radio was never sent back anywhere.
    QCOMPARE(daemon.Frequency(), 3755000);
    QCOMPARE(daemon.Mode(), u"LSB"_s);
}

void TestRig::bandKeyMovesRadio()
{
    if (!RigDaemon::Available())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    RigDaemon daemon;
    QVERIFY(daemon.Start());
    QVERIFY(daemon.Tune(14210000));
    QVERIFY(daemon.SetMode(u"USB"_s));
    auto poller = PollerFor(daemon);
    RigSync sync;
    Wire(*poller, sync);
    QSignalSpy bands(&sync, &RigSync::BandWanted);
    sync.SetContest(HfBands, {u"SSB"_s, u"CW"_s});
    sync.OnBandShown(u"20m"_s);
    sync.OnModeShown(u"SSB"_s);
    poller->Start();
    // Being connected is not enough here: until a reading has arrived the sync sends nothing, and
    // the band key below would be lost.
    QTRY_VERIFY(sync.RadioHz() == 14210000);

    sync.OnBandShown(u"40m"_s);
    QTRY_COMPARE(daemon.Frequency(), 7100000);
    QTRY_COMPARE(daemon.Mode(), u"LSB"_s);
    sync.OnModeShown(u"CW"_s);
    QTRY_COMPARE(daemon.Mode(), u"CW"_s);
    QCOMPARE(daemon.Frequency(), 7100000);
    // Several band keys in a row end on the last one, and the log never went back.
    sync.OnBandShown(u"80m"_s);
    sync.OnBandShown(u"160m"_s);
    sync.OnBandShown(u"10m"_s);
    QTRY_COMPARE(daemon.Frequency(), 28025000);
    // Three more polling periods give any reading from before the last command time to arrive; had
    // one been believed, it would show up as a band wish.
    QTest::qWait(3 * RigPoller::DefaultPollMs);
    QCOMPARE(bands.count(), 0);
    QCOMPARE(sync.LogFrequency(u"10m"_s), u"28025"_s);
}

void TestRig::daemonKilledThenRestarted()
{
    if (!RigDaemon::Available())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    RigDaemon daemon;
    QVERIFY(daemon.Start());
    QVERIFY(daemon.Tune(21030000));
    auto poller = PollerFor(daemon);
    RigSync sync;
    Wire(*poller, sync);
    QSignalSpy status(&sync, &RigSync::StatusShown);
    sync.SetContest(HfBands, {u"CW"_s});
    poller->Start();
    QTRY_VERIFY(sync.IsConnected());

    // A daemon that stops answering (as a radio that hangs) times out the link.
    ::kill(pid_t(daemon.Pid()), SIGSTOP);
    // A stopped process keeps its socket open, so no disconnection is reported and only an
    // unanswered request can reveal the loss.
    QTRY_VERIFY(!sync.IsConnected());
    QCOMPARE(status.last().at(0).toString(), u"Sin conexión con el equipo"_s);
    ::kill(pid_t(daemon.Pid()), SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(sync.IsConnected(), 5000);
    QCOMPARE(status.last().at(0).toString(), QString());

    daemon.Kill();
    QTRY_VERIFY(!sync.IsConnected());
    QCOMPARE(status.last().at(0).toString(), u"Sin conexión con el equipo"_s);
    // With the connection gone the last known frequency is no longer offered, as the radio may
    // have been moved meanwhile.
    QCOMPARE(sync.LogFrequency(u"15m"_s), QString());
    sync.OnBandShown(u"40m"_s); // nothing to send it to; must not block either
    // With a retry every 300 ms, 700 ms leaves room for about two attempts.
    QTest::qWait(700);           // a couple of failed reconnections
    QVERIFY(!sync.IsConnected());

    // The poller still holds the address it was given at the beginning, so the daemon has to come
    // back on that same one for the link to recover.
    QVERIFY(daemon.Start());
    QVERIFY(daemon.Tune(28010000));
    QTRY_VERIFY_WITH_TIMEOUT(sync.IsConnected(), 5000);
    QCOMPARE(status.last().at(0).toString(), QString());
    QTRY_COMPARE(sync.LogFrequency(u"10m"_s), u"28010"_s);
    // A band asked for while the radio was away is not forced on it afterwards.
    QCOMPARE(daemon.Frequency(), 28010000);
}

void TestRig::pttThroughCat()
{
    if (!RigDaemon::Available())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    RigDaemon daemon;
    QVERIFY(daemon.Start());
    auto poller = PollerFor(daemon);
    QSignalSpy connected(poller.get(), &RigPoller::ConnectionChanged);
    poller->Start();
    // One change only, and it must be to connected: PTT requests are made once there is a link to
    // carry them.
    QTRY_COMPARE(connected.count(), 1);
    QVERIFY(connected.first().at(0).toBool());
    poller->SetPtt(true);
    QTRY_COMPARE(daemon.Ptt(), u"1"_s);
    poller->SetPtt(false);
    QTRY_COMPARE(daemon.Ptt(), u"0"_s);
    // A poller that ends (rig changed, program closing) leaves the transmitter released.
    poller->SetPtt(true);
    QTRY_COMPARE(daemon.Ptt(), u"1"_s);
    // The state is compared right after Stop and without waiting, so the release must have reached
    // the radio before Stop returns.
    poller->Stop();
    QVERIFY(!poller->IsRunning());
    QCOMPARE(daemon.Ptt(), u"0"_s);
}

QTEST_GUILESS_MAIN(TestRig)
#include "tst_rig.moc"
