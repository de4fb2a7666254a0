// The digital console's rules without a window: the text windows, the send buffer
// handed to the modem, the end of a transmission and auto-call after it.
#include "modem/ModemTestSupport.h"

#include "station/DigitalConsoleCore.h"
#include "station/DigitalTextWindow.h"
#include "station/StationControl.h"
#include "station/modem/SoundCardModem.h"

#include <QTest>

namespace {

// Station control in PSK with an open contest, messages F1..F8 "CQ TEST *", "5NN #"...
struct Station
{
    SoundCardModem modem;
    std::unique_ptr<TStationControl> control;
    std::unique_ptr<DigitalConsoleCore> core;
    QString callsign = QStringLiteral("EA3XX");

    Station()
    {
        StationHooks hooks;
        hooks.contestOpen = [] { return true; };
        hooks.qsoPageShown = [] { return true; };
        hooks.realTime = [] { return true; };
        hooks.mode = [] { return QStringLiteral("PSK"); };
        hooks.message = [](int index) {
            static const QStringList messages{u"CQ TEST *"_qs, u"5NN #"_qs, u"TU *"_qs, u"*"_qs,
                                              u"!"_qs,         u"?"_qs,     u"AGN"_qs,  u"NR?"_qs};
            return messages[index];
        };
        hooks.autoCallInterval = [] { return 1500; };
        hooks.macroContext = [this] { return CwMacroContext{u"EA4ZZZ"_qs, callsign, u"001"_qs, false, {}}; };
        hooks.transmitDigital = [this](bool on) {
            if (on)
                core->TransmitQueued();
            else
                modem.SetTransmit(false);
        };
        hooks.manualTicks = true;
        control = std::make_unique<TStationControl>(std::move(hooks));
        core = std::make_unique<DigitalConsoleCore>(modem, *control);
        modem.SetMode(SoundCardModem::ModePsk);
        modem.SetRequestReceive(true);
        modem.SetAddStartCr(true);
        modem.SetAddStopCr(true);
        modem.SetActive(true);
    }

    // Plays the transmission out as the sound card would; the audio sent.
    std::vector<float> PlayOut()
    {
        std::vector<float> audio;
        float block[400];
        for (int blocks = 0; modem.Transmitting() && blocks < 20 * 60 * 400; ++blocks) {
            const int produced = modem.GenerateOutput(block, 400);
            audio.insert(audio.end(), block, block + produced);
        }
        QCoreApplication::processEvents();   // the queued end of transmission
        return audio;
    }
};

} // namespace

class TestDigitalConsoleCore : public QObject
{
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
    void echoGoesToTheTxWindow_data();
    void echoGoesToTheTxWindow();
    void callFromSelection_data();
    void callFromSelection();
    void longQueueSentWhole();
    void endOfTransmissionAndAutoCall();
    void textQueuedWhileEndingIsSent();
    void stopButtonLeavesAutoCall();
};

// Characters: '|' stands for CR, '~' for LF, '^' for a BEL; columns 0 means no wrap.
void TestDigitalConsoleCore::windows_data()
{
    QTest::addColumn<bool>("rx");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("lines");   // joined by line feeds
    QTest::newRow("RX: CR then AB is a new last line") << true << 0 << "XY|AB" << "XY\nAB";
    QTest::newRow("RX: LF and BEL dropped") << true << 0 << "A~^B" << "AB";
    QTest::newRow("RX: the 7th line pushes the oldest out")
        << true << 0 << "1|2|3|4|5|6|7" << "2\n3\n4\n5\n6\n7";
    QTest::newRow("RX: an 8th line pushes the next") << true << 0 << "1|2|3|4|5|6|7|8"
                                                      << "3\n4\n5\n6\n7\n8";
    QTest::newRow("RX: CR CR leaves an empty line") << true << 0 << "A||B" << "A\n\nB";
    QTest::newRow("RX: wraps at the last blank") << true << 8 << "CQ TEST EA4ZZZ"
                                                  << "CQ TEST \nEA4ZZZ";
    QTest::newRow("RX: a word longer than the line is cut") << true << 4 << "ABCDEFGHIJ"
                                                             << "ABCD\nEFGH\nIJ";
    QTest::newRow("RX: wrapped lines count") << true << 2 << "1|2|3|4|ABCDEFG"
                                              << "3\n4\nAB\nCD\nEF\nG";
    QTest::newRow("TX: CR adds a blank") << false << 0 << "|~CQ|~" << " CQ ";
    QTest::newRow("TX: at most two lines") << false << 5 << "AAAAABBBBBCCCCCDD" << "CCCCC\nDD";
}

void TestDigitalConsoleCore::windows()
{
    QFETCH(bool, rx);
    QFETCH(int, columns);
    QFETCH(QString, input);
    QFETCH(QString, lines);
    TDigitalTextWindow window = rx ? TDigitalTextWindow(6, TDigitalTextWindow::CrRule::NewLine)
                                   : TDigitalTextWindow(2, TDigitalTextWindow::CrRule::Blank);
    window.SetColumns(columns);
    for (const QChar c : input) {
        const int code = c == u'|' ? '\r' : c == u'~' ? '\n' : c == u'^' ? 7 : c.unicode();
        window.Add(QString(QChar(code)), code);
    }
    QCOMPARE(window.Lines().join(u'\n'), lines);
}

// Each step: a character and whether the modem transmits at that moment.
void TestDigitalConsoleCore::echoGoesToTheTxWindow_data()
{
    QTest::addColumn<QString>("received");   // lower case: while transmitting
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::newRow("idle") << "AB" << "AB" << "";
    QTest::newRow("transmitting") << "ab" << "" << "AB";
    QTest::newRow("before, during and after") << "CQtuDE" << "CQDE" << "TU";
}

void TestDigitalConsoleCore::echoGoesToTheTxWindow()
{
    QFETCH(QString, received);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    Station s;
    for (const QChar c : received) {
        s.modem.SetTransmit(c.isLower());
        const QChar upper = c.toUpper();
        emit s.modem.CharReceived(0, QString(upper), upper.unicode());
    }
    s.modem.SetTransmit(false);
    QCOMPARE(s.core->Rx().Text(), rx);
    QCOMPARE(s.core->Tx().Text(), tx);
}

void TestDigitalConsoleCore::callFromSelection_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("call");
    QTest::newRow("comma dropped") << "EA4ZZZ/P," << "EA4ZZZ/P";
    QTest::newRow("trimmed, lower case kept") << "  ea3xx? " << "ea3xx?";
    QTest::newRow("a locator") << "IN80DO." << "IN80DO.";
    QTest::newRow("punctuation only") << ",:;" << "";
}

void TestDigitalConsoleCore::callFromSelection()
{
    QFETCH(QString, selection);
    QFETCH(QString, call);
    QCOMPARE(DigitalConsoleCore::CallFromSelection(selection), call);
}

// 300 characters queued at once leave the buffer one by one and all reach the air:
// the echo and a second modem receiving the audio read them back.
void TestDigitalConsoleCore::longQueueSentWhole()
{
    Station s;
    QString text;
    for (int i = 0; text.size() < 300; ++i)
        text += QStringLiteral("EA%1ABC 5NN %2 ").arg(i % 10).arg(i, 3, 10, QChar(u'0'));
    text.truncate(300);
    QString echo;
    connect(&s.modem, &SoundCardModem::CharReceived, [&](int, const QString& character, int code) {
        if (code >= 0x20)
            echo += character;
    });
    QStringList pending;
    connect(s.core.get(), &DigitalConsoleCore::PendingTextChanged, [&](const QString& p) { pending << p; });
    s.core->QueueDigitalText(text);
    QVERIFY(s.modem.Transmitting());
    const std::vector<float> audio = s.PlayOut();
    QVERIFY(!s.modem.Transmitting());
    QCOMPARE(echo, text);
    QCOMPARE(s.control->DigitalBuffer(), QString());
    QCOMPARE(pending.value(1), text.mid(1));   // after the first character handed over
    QCOMPARE(pending.last(), QString());
    const ModemTestSupport::Reception heard =
        ModemTestSupport::Receive(SoundCardModem::ModePsk, 1000.0, ModemTestSupport::AddNoise(audio, 10.0, 8000, 7));
    QVERIFY2(QString::fromLatin1(heard.text).contains(text), heard.text.constData());
}

// F1 with the auto-call mark on: when the buffer runs empty the modem is asked to
// return to receive, and the countdown is interval div 500 plus two ticks.
void TestDigitalConsoleCore::endOfTransmissionAndAutoCall()
{
    Station s;
    bool emptied = false;
    connect(s.core.get(), &DigitalConsoleCore::SendBufferEmptied, [&] { emptied = true; });
    s.control->ToggleAutoCallMark();
    s.control->SendMessageButton(0);
    QCOMPARE(s.control->DigitalBuffer(), u"CQ TEST EA4ZZZ "_qs);
    QVERIFY(s.control->AutoCall().Rearm());
    QVERIFY(s.modem.Transmitting());
    s.PlayOut();
    QVERIFY(emptied);
    QVERIFY(!s.modem.Transmitting());
    QVERIFY(!s.modem.RequestReceive());   // cleared by the modem once back in receive
    QCOMPARE(s.control->AutoCall().Countdown(), 1500 / 500 + 2);
    for (int tick = 1; tick <= 4; ++tick) {
        s.control->AutoCallTick();
        QCOMPARE(s.control->DigitalBuffer(), QString());
    }
    s.control->AutoCallTick();
    QCOMPARE(s.control->DigitalBuffer(), u"CQ TEST EA4ZZZ "_qs);
    QVERIFY(s.modem.Transmitting());
    QVERIFY(s.control->AutoCall().Rearm());
}

// A message queued after the buffer ran empty, while the modem still sends its end,
// goes out in a transmission of its own.
void TestDigitalConsoleCore::textQueuedWhileEndingIsSent()
{
    Station s;
    QString echo;
    connect(&s.modem, &SoundCardModem::CharReceived, [&](int, const QString& character, int code) {
        if (code >= 0x20)
            echo += character;
    });
    s.core->QueueDigitalText(u"AB"_qs);
    float block[400];
    while (!s.modem.RequestReceive() && s.modem.Transmitting())
        s.modem.GenerateOutput(block, 400);
    QVERIFY(s.modem.Transmitting());
    s.core->QueueDigitalText(u"CD"_qs);
    s.PlayOut();
    s.PlayOut();
    QCOMPARE(echo, u"ABCD"_qs);
}

void TestDigitalConsoleCore::stopButtonLeavesAutoCall()
{
    Station s;
    QStringList pending;
    connect(s.core.get(), &DigitalConsoleCore::PendingTextChanged, [&](const QString& p) { pending << p; });
    s.control->ToggleAutoCallMark();
    s.control->SendMessageButton(0);
    s.core->StopTransmission();
    QVERIFY(!s.modem.Transmitting());
    QCOMPARE(s.control->DigitalBuffer(), QString());
    QCOMPARE(pending.last(), QString());
    QVERIFY(s.control->AutoCall().Rearm());
}

QTEST_GUILESS_MAIN(TestDigitalConsoleCore)
#include "tst_digitalconsolecore.moc"
