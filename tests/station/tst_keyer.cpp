#include "station/AutoCall.h"
#include "station/CwMacros.h"
#include "station/HiResTimer.h"
#include "station/KeyLine.h"
#include "station/Keyer.h"
#include "station/MorseCode.h"

#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

// Records the line state set at every tick: '1' down, '0' up, '-' untouched.
class FakeLine final : public TKeyLine
{
public:
    void SetKey(bool down) noexcept override { m_state = down ? '1' : '0'; }
    char Take()
    {
        const char state = m_state;
        m_state = '-';
        return state;
    }

private:
    char m_state = '-';
};

// Steps the keyer tick by tick; 'E' marks a tick that reported the end of transmission.
struct KeyerRig
{
    TKeyer keyer;
    FakeLine line;
    int ended = 0;

    KeyerRig()
    {
        keyer.SetLine(&line);
        QObject::connect(&keyer, &TKeyer::TransmissionEnded, [this] { ++ended; });
    }
    QString Step(int ticks, const std::function<void(int)>& beforeTick = {})
    {
        QString states;
        for (int i = 0; i < ticks; ++i) {
            if (beforeTick)
                beforeTick(i);
            const int endedBefore = ended;
            keyer.KeyerTick();
            const char state = line.Take();
            states += ended != endedBefore ? QChar(u'E') : QChar::fromLatin1(state);
        }
        return states;
    }
};

class TestKeyer : public QObject
{
    Q_OBJECT

private slots:
    void unitPatterns_data();
    void unitPatterns();
    void cutNumbers_data();
    void cutNumbers();
    void macros_data();
    void macros();
    void keying_data();
    void keying();
    void liveCallShortened();
    void stopLeavesOneKeyUpUnit();
    void typedCharacters_data();
    void typedCharacters();
    void autoCall_data();
    void autoCall();
    void stopWaitsForRunningTick();
    void lateTickMergesTheMissedDeadlines();
};

// Every pattern must be the character's code written by the rule: dot "1", dash
// "111", "0" between elements, "000" after the last.
void TestKeyer::unitPatterns_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QString>("code");
    const char* table[][2] = {
        {"/", "-..-."}, {"?", "..--.."}, {"0", "-----"}, {"1", ".----"}, {"2", "..---"}, {"3", "...--"},
        {"4", "....-"}, {"5", "....."}, {"6", "-...."}, {"7", "--..."}, {"8", "---.."}, {"9", "----."},
        {"A", ".-"}, {"B", "-..."}, {"C", "-.-."}, {"D", "-.."}, {"E", "."}, {"F", "..-."}, {"G", "--."},
        {"H", "...."}, {"I", ".."}, {"J", ".---"}, {"K", "-.-"}, {"L", ".-.."}, {"M", "--"}, {"N", "-."},
        {"O", "---"}, {"P", ".--."}, {"Q", "--.-"}, {"R", ".-."}, {"S", "..."}, {"T", "-"}, {"U", "..-"},
        {"V", "...-"}, {"W", ".--"}, {"X", "-..-"}, {"Y", "-.--"}, {"Z", "--.."}, {" ", ""},
        // Outside the table: no pattern at all.
        {"a", "none"}, {",", "none"}, {"-", "none"}, {".", "none"}, {"!", "none"}, {"\xd1", "none"}};
    for (const auto& row : table)
        QTest::newRow(row[0][0] == ' ' ? "blank" : row[0]) << QChar::fromLatin1(row[0][0]) << QString::fromLatin1(row[1]);
}

void TestKeyer::unitPatterns()
{
    QFETCH(QChar, character);
    QFETCH(QString, code);
    QString expected;
    if (code != u"none") {
        for (int i = 0; i < code.size(); ++i)
            expected += (code.at(i) == u'.' ? QStringLiteral("1") : QStringLiteral("111"))
                        + (i + 1 < code.size() ? QStringLiteral("0") : QString());
        expected += QStringLiteral("000");
    }
    QCOMPARE(QString(MorseUnitPattern(character)), expected);
}

void TestKeyer::cutNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("001") << "001" << "TT1";
    QTest::newRow("000") << "000" << "TTT";
    QTest::newRow("0001 only the first three") << "0001" << "TTT1";
    QTest::newRow("010 stops at the first non-zero") << "010" << "T10";
    QTest::newRow("100") << "100" << "100";
    QTest::newRow("05 too short") << "05" << "05";
    QTest::newRow("0 too short") << "0" << "0";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("province code") << "M" << "M";
    QTest::newRow("007 05") << "007 05" << "TT7 05";
}

void TestKeyer::cutNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CutNumbers(text), expected);
}

void TestKeyer::macros_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("ownCall");
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("locator"); // empty: not a locator contest
    QTest::addColumn<QString>("cw");
    QTest::addColumn<QString>("digital");
    QTest::newRow("exchange cut in CW only")
        << "5NN #" << "EA4ZZZ" << "EA3XX" << "001" << "" << "5NN TT1 " << "5NN 001 ";
    QTest::newRow("locator contest adds the own locator")
        << "5NN #" << "EA4ZZZ" << "" << "001" << "IN80DO" << "5NN TT1 IN80DO " << "5NN 001 IN80DO ";
    QTest::newRow("lone star still ends with a blank") << "*" << " EA4ZZZ " << "" << "" << "" << "EA4ZZZ "
                                                      << "EA4ZZZ ";
    QTest::newRow("worked call live in CW, trimmed in digital")
        << "! 5NN" << "EA4ZZZ" << " EA3XX " << "" << "" << "! 5NN " << "EA3XX 5NN ";
    QTest::newRow("empty message is one blank") << "" << "EA4ZZZ" << "" << "" << "" << " " << " ";
    QTest::newRow("every macro twice") << "*#!*#!" << "EA4Z" << "EA3X" << "010" << "" << "EA4ZT10!EA4ZT10! "
                                      << "EA4Z010EA3XEA4Z010EA3X ";
    QTest::newRow("empty exchange in a locator contest")
        << "#" << "EA4ZZZ" << "" << "" << "JN11AA" << " JN11AA " << " JN11AA ";
}

void TestKeyer::macros()
{
    QFETCH(QString, message);
    QFETCH(QString, ownCall);
    QFETCH(QString, callsign);
    QFETCH(QString, sent);
    QFETCH(QString, locator);
    QFETCH(QString, cw);
    QFETCH(QString, digital);
    const CwMacroContext context{ownCall, callsign, sent, !locator.isEmpty(), locator};
    QCOMPARE(ExpandCwMacro(message, context), cw);
    QCOMPARE(ExpandDigitalMacro(message, context), digital);
}

// Line state per tick for a buffer text: '-' the tick took a character (line untouched).
void TestKeyer::keying_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("ticks");
    // At 20 wpm one tick is 50 ms: 50 ms down, 150 ms up, a unit to take the blank,
    // 150 ms up, then the end of transmission.
    QTest::newRow("E blank") << "E " << "" << "-1000-000E";
    QTest::newRow("unkeyed characters cost one unit each") << "e,-.T" << "" << "-----111000E";
    QTest::newRow("live call") << "!" << "TE" << "-111000-1000-E";
    QTest::newRow("empty call sends nothing") << "!E" << "" << "--1000E";
    QTest::newRow("call with blanks around is trimmed") << "!" << " T " << "-111000-E";
    QTest::newRow("nothing to send reports nothing") << "" << "" << "---";
}

void TestKeyer::keying()
{
    QFETCH(QString, buffer);
    QFETCH(QString, callsign);
    QFETCH(QString, ticks);
    KeyerRig rig;
    rig.keyer.SetCallsign(callsign);
    rig.keyer.Append(buffer);
    QCOMPARE(rig.Step(int(ticks.size())), ticks);
    QCOMPARE(rig.ended, ticks.endsWith(u'E') ? 1 : 0);
    if (buffer.contains(u'!'))
        QVERIFY(!rig.keyer.CallChanged());
}

// Six characters, three gone out, the call corrected to four: only the fourth of the
// new call follows; a later '!' starts again at the first character.
void TestKeyer::liveCallShortened()
{
    KeyerRig rig;
    rig.keyer.SetCallsign(QStringLiteral("EEEEEE"));
    rig.keyer.Append(QStringLiteral("!"));
    QCOMPARE(rig.Step(15), QStringLiteral("-1000-1000-1000"));
    rig.keyer.SetCallsign(QStringLiteral("EEET"));
    QCOMPARE(rig.Step(8), QStringLiteral("-111000-"));
    QCOMPARE(rig.keyer.SendBuffer(), QString());
    rig.keyer.Append(QStringLiteral("!"));
    QCOMPARE(rig.Step(5), QStringLiteral("-1000"));
}

void TestKeyer::stopLeavesOneKeyUpUnit()
{
    KeyerRig rig;
    rig.keyer.Append(QStringLiteral("TT"));
    rig.keyer.SetCallsign(QStringLiteral("EA3X"));
    QCOMPARE(rig.Step(3), QStringLiteral("-11"));
    rig.keyer.Stop();
    QCOMPARE(rig.line.Take(), '0'); // released at once, not at the next tick
    QCOMPARE(rig.Step(3), QStringLiteral("0E-"));
}

void TestKeyer::typedCharacters_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("follows the message without a word gap") << "5NN TT1 " << "TU" << "5NN TT1TU ";
    QTest::newRow("empty buffer") << "" << "K" << "K ";
    QTest::newRow("typed blank gives a word gap") << "" << "A B" << "A B ";
    QTest::newRow("buffer without trailing blank loses its last character") << "CQ" << "K" << "CK ";
}

void TestKeyer::typedCharacters()
{
    QFETCH(QString, buffer);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TKeyer keyer;
    QString shown;
    connect(&keyer, &TKeyer::PendingTextChanged, this, [&shown](const QString& text) { shown = text; });
    keyer.Append(buffer);
    for (const QChar c : typed)
        keyer.TypeChar(c);
    QCOMPARE(keyer.SendBuffer(), expected);
    QCOMPARE(shown, expected);
}

// Events: 'F' F1 sent, 'c' CW transmission ended, 'd' digital ended, 't' window tick,
// 's' StopAutoCall, 'o' mark off, 'x' another message (F2..F8). The result lists, per
// event, the countdown, with '!' where a tick asks for the CQ.
void TestKeyer::autoCall_data()
{
    QTest::addColumn<bool>("mark");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1500 after CW is 3 ticks") << true << 1500 << "Fcttt" << "03210!";
    QTest::newRow("1500 after digital is 5 ticks") << true << 1500 << "Fdttttt" << "0543210!";
    QTest::newRow("without the mark nothing repeats") << false << 1500 << "Fcttt" << "00000";
    QTest::newRow("F2 during the pause does not stop it") << true << 1500 << "Fctxctt" << "0322210!";
    QTest::newRow("stop during the pause") << true << 1500 << "Fctsttt" << "0320000";
    QTest::newRow("stop while sending") << true << 2500 << "Fsctt" << "00000";
    QTest::newRow("mark off") << true << 2500 << "Fcto" << "0540";
    QTest::newRow("9500 gives 19") << true << 9500 << "Fc" << "0C"; // 'C' is '0' + 19
}

void TestKeyer::autoCall()
{
    QFETCH(bool, mark);
    QFETCH(int, interval);
    QFETCH(QString, events);
    QFETCH(QString, expected);
    TAutoCall autoCall;
    autoCall.SetMark(mark);
    QString result;
    for (const QChar event : events) {
        bool send = false;
        switch (event.unicode()) {
        case u'F': autoCall.CqSent(); break;
        case u'c': autoCall.TransmissionEnded(TAutoCall::Family::Cw, interval); break;
        case u'd': autoCall.TransmissionEnded(TAutoCall::Family::Digital, interval); break;
        case u't': send = autoCall.Tick(); break;
        case u's': autoCall.Stop(); break;
        case u'o': autoCall.SetMark(false); break;
        default: break;
        }
        result += QChar(u'0' + autoCall.Countdown());
        if (send) {
            result += u'!';
            autoCall.CqSent();
        }
    }
    QCOMPARE(result, expected);
}

// A tick that holds the keyer lock or drives the line is never cut off by Stop.
void TestKeyer::stopWaitsForRunningTick()
{
    THiResTimer timer;
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    timer.SetInterval(std::chrono::milliseconds(1));
    timer.SetOnTimer([&] {
        if (started.exchange(true))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    timer.Start();
    while (!started)
        std::this_thread::yield();
    timer.Stop();
    QVERIFY(finished);
    QVERIFY(!timer.Enabled());
}

// A tick that overruns several deadlines is followed by ticks on the deadlines still
// ahead, one interval apart, never by a burst that would key the missed units back to back.
void TestKeyer::lateTickMergesTheMissedDeadlines()
{
    THiResTimer timer;
    std::atomic<int> ticks{0};
    std::array<std::chrono::steady_clock::time_point, 4> at{};
    timer.SetInterval(std::chrono::milliseconds(10));
    timer.SetOnTimer([&] {
        const int n = ticks;
        if (n < int(at.size()))
            at[n] = std::chrono::steady_clock::now();
        ticks = n + 1;
        if (n == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(45));
    });
    timer.Start();
    while (ticks < int(at.size()))
        std::this_thread::yield();
    timer.Stop();
    // Due at 10 ms, the first tick ran to 55 ms or later: the deadlines of 20 to 50 ms
    // merged into it.
    QVERIFY2(timer.Merged() >= 4, qPrintable(QString::number(timer.Merged())));
    const auto apart = [&](int a, int b) {
        return std::chrono::duration_cast<std::chrono::microseconds>(at[b] - at[a]).count();
    };
    for (int n = 2; n < int(at.size()); ++n)
        QVERIFY2(apart(n - 1, n) >= 2000, qPrintable(QStringLiteral("ticks %1 and %2: %3 us apart").arg(n).arg(n + 1).arg(apart(n - 1, n))));
}

QTEST_APPLESS_MAIN(TestKeyer)
#include "tst_keyer.moc"
