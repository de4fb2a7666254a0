#include "../common/ContestSteps.h"

#include "app/KeyerSettingsBox.h"
#include "app/StatusPanels.h"
#include "log/LogGridView.h"
#include "log/QsoPage.h"
#include "station/CwKeyboardWindow.h"
#include "station/KeyLine.h"
#include "station/StationControl.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

// Station-control keys of the main window. The keyer is stepped by hand (no tick
// thread) and keys a line that remembers its last state.
class MemoryLine final : public TKeyLine
{
public:
    explicit MemoryLine(int* state) : m_state(state) { *m_state = 0; }
    ~MemoryLine() override { *m_state = 0; }
    void SetKey(bool down) noexcept override { *m_state = down ? 1 : 0; }

private:
    int* m_state;
};

struct StationFixture : WindowFixture
{
    int lineState = -1;               // -1 never opened
    QStringList openedPorts;
    QStringList refusedPorts;

    StationFixture()
    {
        adjust = [this](MainWindowContext& context) {
            context.manualKeyerTicks = true;
            context.openKeyLine = [this](const QString& port, QString* error) -> std::unique_ptr<TKeyLine> {
                if (refusedPorts.contains(port)) {
                    *error = u"No se puede abrir el puerto serie "_qs + port;
                    return nullptr;
                }
                openedPorts << port;
                return std::make_unique<MemoryLine>(&lineState);
            };
        };
    }
    TStationControl& Station() { return window->Station(); }
    QString CwBuffer() { return Station().Keyer().SendBuffer(); }
    // Ticks until the keyer has nothing left, then delivers what it reported.
    void KeyOut()
    {
        for (int i = 0; i < 10000 && (!CwBuffer().isEmpty() || !Station().Keyer().ElementQueue().isEmpty()); ++i)
            Station().Keyer().KeyerTick();
        Station().Keyer().KeyerTick();
        QCoreApplication::processEvents();
    }
    void Open()
    {
        // A Spanish contest needs the province the station works from.
        window->Config()->Contest()->ProvinceSelector()->setCurrentText(u"Madrid"_qs);
        CreateContestImpl(*this, u"60 Aniversario Asoral"_qs, u"aniv"_qs);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->Qso()->Entry()->CallField(), key, modifiers);
    }
};

class TestStationKeys : public QObject
{
    Q_OBJECT

private slots:
    void keyConditions_data();
    void keyConditions();
    void autoCallCycle_data();
    void autoCallCycle();
    void exchangeAndClosing();
    void keyerPort();
    void cwKeyboard();
    void keysWhileModifying_data();
    void keysWhileModifying();
};

// The ANIVERSARIO contest offers every mode. Columns: mode, deferred entry, the page
// shown, the key; what reached the CW and the digital send buffers.
void TestStationKeys::keyConditions_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<bool>("qsoPage");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cw");
    QTest::addColumn<QString>("digital");
    QTest::newRow("CW F1") << "CW" << false << true << int(Qt::Key_F1) << "CQ TEST EA4ZZZ " << "";
    QTest::newRow("CW F7") << "CW" << false << true << int(Qt::Key_F7) << "AGN " << "";
    QTest::newRow("SSB F1 does nothing") << "SSB" << false << true << int(Qt::Key_F1) << "" << "";
    QTest::newRow("CW deferred F1 does nothing") << "CW" << true << true << int(Qt::Key_F1) << "" << "";
    QTest::newRow("CW F1 off the QSO page") << "CW" << false << false << int(Qt::Key_F1) << "" << "";
    QTest::newRow("RTTY F4 to the modem") << "RTTY" << false << true << int(Qt::Key_F4) << "" << "EA4ZZZ ";
    QTest::newRow("SSB Insert does nothing") << "SSB" << false << true << int(Qt::Key_Insert) << "" << "";
}

void TestStationKeys::keyConditions()
{
    QFETCH(QString, mode);
    QFETCH(bool, deferred);
    QFETCH(bool, qsoPage);
    QFETCH(int, key);
    QFETCH(QString, cw);
    QFETCH(QString, digital);
    StationFixture f;
    QVERIFY(f.StartShown());
    f.Open();
    if (QTest::currentTestFailed())
        return;
    f.window->Qso()->SelectMode(mode);
    QCOMPARE(f.Station().Ticking(), mode == u"CW");
    if (deferred)
        f.window->Qso()->Entry()->SwapEntryMode();
    if (!qsoPage)
        f.window->Pages()->setCurrentWidget(f.window->Config());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get(), Qt::Key(key));
    QCOMPARE(f.CwBuffer(), cw);
    QCOMPARE(f.Station().DigitalBuffer(), digital);
}

// Events: 'R' Alt-R, 'F' F1, 'f' F2, 'k' key out what is queued, 't' window timer,
// 'e' Esc, 'a' a letter typed in the callsign field. Afterwards: CQs sent in all, and
// the countdown.
void TestStationKeys::autoCallCycle_data()
{
    QTest::addColumn<bool>("anyKeyStops");
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("cqs");
    QTest::addColumn<int>("countdown");
    // Interval 1500: three timer ticks between the end of one CQ and the next.
    QTest::newRow("repeats after three ticks") << false << "RFkttt" << 2 << 0;
    QTest::newRow("and again") << false << "RFkttt" "kttt" << 3 << 0;
    QTest::newRow("F2 in the pause does not stop it") << false << "RFktftt" << 2 << 0;
    QTest::newRow("any key stops, when ticked") << false << "RFkta" << 1 << 2;
    QTest::newRow("any key stops") << true << "RFkta" << 1 << 0;
    QTest::newRow("Esc while sending: no further CQ") << false << "RFettttt" << 1 << 0;
    QTest::newRow("Esc in the pause") << false << "RFktetttt" << 1 << 0;
    QTest::newRow("Alt-R off") << false << "RFktRtttt" << 1 << 0;
    QTest::newRow("F1 without the mark") << false << "Fktttttt" << 1 << 0;
}

void TestStationKeys::autoCallCycle()
{
    QFETCH(bool, anyKeyStops);
    QFETCH(QString, events);
    QFETCH(int, cqs);
    QFETCH(int, countdown);
    StationFixture f;
    QVERIFY(f.StartShown());
    f.Open();
    if (QTest::currentTestFailed())
        return;
    f.window->Qso()->SelectMode(u"CW"_qs);
    f.window->Config()->Keyer()->AutoCall()->setValue(1500);
    f.window->Config()->Keyer()->AnyKeyStops()->setChecked(anyKeyStops);
    int sent = 0;
    QString cqsSeen;
    for (const QChar event : events) {
        const QString before = f.CwBuffer();
        switch (event.unicode()) {
        case u'R': f.Press(Qt::Key_R, Qt::AltModifier); break;
        case u'F': f.Press(Qt::Key_F1); break;
        case u'f': f.Press(Qt::Key_F2); break;
        case u'k': f.KeyOut(); break;
        case u't': f.window->Tick(); break;
        case u'e': f.Press(Qt::Key_Escape); break;
        case u'a': f.Press(Qt::Key_A); break;
        default: break;
        }
        if (f.CwBuffer().endsWith(u"CQ TEST EA4ZZZ "_qs) && f.CwBuffer() != before)
            ++sent;
        if (event == u'e')
            QCOMPARE(f.window->Status()->Text(StatusPanels::Pending), QString());
    }
    QCOMPARE(sent, cqs);
    QCOMPARE(f.Station().AutoCall().Countdown(), countdown);
    QCOMPARE(f.window->Status()->Text(StatusPanels::AutoCall),
             QString(events.count(u'R') % 2 ? u"R"_qs : QString()));
}

// Insert sends F5 + F2 with cut numbers and clears the call-changed flag; '+' sends F3
// preceded by the call only when it changed since, then logs the QSO.
void TestStationKeys::exchangeAndClosing()
{
    StationFixture f;
    QVERIFY(f.StartShown());
    f.Open();
    if (QTest::currentTestFailed())
        return;
    f.window->Qso()->SelectMode(u"CW"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    entry->SentField()->setText(u"001"_qs);
    f.Press(Qt::Key_Insert);
    QCOMPARE(f.CwBuffer(), u" "_qs); // empty call, no earlier exchange: a single blank
    f.KeyOut();

    entry->CallField()->setFocus();
    QTest::keyClicks(entry->CallField(), u"EA3XX"_qs);
    f.Press(Qt::Key_Insert);
    // Expanded once as the exchange and once more on its way out: two trailing blanks.
    QCOMPARE(f.CwBuffer(), u"! 5NN TT1  "_qs);
    QVERIFY(!f.Station().Keyer().CallChanged());
    f.KeyOut();
    entry->CallField()->setFocus();
    QTest::keyClick(entry->CallField(), Qt::Key_Space);
    QTest::keyClicks(entry->ReceivedField(), u"M"_qs);
    const int before = f.window->Session().Log().Grid().QsoCount();
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Plus);
    QCOMPARE(f.CwBuffer(), u"TU EA4ZZZ "_qs);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), before + 1);
    f.KeyOut();

    // The call changed after the exchange: '+' sends it first.
    entry->CallField()->setFocus();
    QTest::keyClicks(entry->CallField(), u"EA5YY"_qs);
    f.Press(Qt::Key_Insert);
    f.KeyOut();
    QTest::keyClick(entry->CallField(), Qt::Key_Backspace);
    QTest::keyClicks(entry->CallField(), u"Z"_qs);
    QTest::keyClick(entry->CallField(), Qt::Key_Space);
    QTest::keyClicks(entry->ReceivedField(), u"B"_qs);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Plus);
    QCOMPARE(f.CwBuffer(), u"EA5YZ TU EA4ZZZ "_qs);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), before + 2);
    QVERIFY(!f.Station().Keyer().CallChanged());
}

void TestStationKeys::keyerPort()
{
    StationFixture f;
    f.refusedPorts = {u"COM 3"_qs};
    QVERIFY(f.StartShown());
    f.Open();
    if (QTest::currentTestFailed())
        return;
    f.window->Qso()->SelectMode(u"CW"_qs);
    KeyerSettingsBox* keyer = f.window->Config()->Keyer();
    StatusPanels* status = f.window->Status();

    // The digital console's PTT port gives way to the keyer.
    keyer->PttPort()->setCurrentIndex(2);
    keyer->KeyerPort()->setCurrentIndex(2);
    QCOMPARE(keyer->PttPort()->currentIndex(), 0);
    QCOMPARE(f.openedPorts, QStringList{u"COM 2"_qs});
    QCOMPARE(f.lineState, 0);
    QCOMPARE(status->Text(StatusPanels::Port), u"COM2"_qs);

    // A port change discards what waits, and releases the old line.
    f.Press(Qt::Key_F1);
    f.Station().Keyer().KeyerTick();
    f.Station().Keyer().KeyerTick();
    QCOMPARE(f.lineState, 1);
    f.dialogs.messages.clear();
    keyer->KeyerPort()->setCurrentIndex(3);
    QCOMPARE(f.lineState, 0);
    QCOMPARE(f.CwBuffer(), QString());
    QCOMPARE(f.dialogs.messages, QStringList{u"No se puede abrir el puerto serie COM 3"_qs});
    QCOMPARE(keyer->KeyerPort()->currentIndex(), 0);
    QCOMPARE(status->Text(StatusPanels::Port), QString());

    // A parallel port beeps rising when it opens and falling when it closes.
    using Tones = QList<std::pair<int, int>>;
    QCOMPARE(f.tones.tones, Tones());
    keyer->KeyerPort()->setCurrentIndex(10);
    QCOMPARE(status->Text(StatusPanels::Port), u"LPT2"_qs);
    QCOMPARE(f.tones.tones, (Tones{{600, 100}, {1000, 100}}));
    f.tones.tones.clear();
    keyer->KeyerPort()->setCurrentIndex(0);
    QCOMPARE(status->Text(StatusPanels::Port), u"----"_qs);
    QCOMPARE(f.tones.tones, (Tones{{1000, 100}, {600, 100}}));

    // Speed: F10 steps by 2 and the panel follows; the tick stops out of CW.
    f.Press(Qt::Key_F10);
    QCOMPARE(status->Text(StatusPanels::Speed), u"16 wpm"_qs);
    f.window->Qso()->SelectMode(u"SSB"_qs);
    QVERIFY(!f.Station().Ticking());
}

// Alt-K opens the CW keyboard; typed letters follow what is queued, others are swallowed.
void TestStationKeys::cwKeyboard()
{
    StationFixture f;
    QVERIFY(f.StartShown());
    f.Open();
    if (QTest::currentTestFailed())
        return;
    f.window->Qso()->SelectMode(u"CW"_qs);
    f.Press(Qt::Key_F2);
    bool shown = false;
    // Types once the modal window is up; gives up (closing it) rather than hang.
    QTimer typist;
    int attempts = 0;
    connect(&typist, &QTimer::timeout, this, [&] {
        CwKeyboardWindow* keyboard = f.window->CwKeyboard();
        if (!keyboard->isVisible() && ++attempts < 500)
            return;
        typist.stop();
        shown = keyboard->isVisible();
        QTest::keyClicks(keyboard->Field(), u"tu,."_qs);
        QTest::keyClick(keyboard->Field(), Qt::Key_Backspace);
        QTest::keyClick(keyboard->Field(), Qt::Key_Return);
        keyboard->hide();
    });
    typist.start(10);
    f.Press(Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(!typist.isActive());
    QVERIFY(shown);
    QTRY_VERIFY(!f.window->CwKeyboard()->isVisible());
    QVERIFY(f.CwBuffer().endsWith(u"TU "_qs));
    QVERIFY(!f.CwBuffer().endsWith(u" TU "_qs));
    QCOMPARE(f.window->CwKeyboard()->Field()->text(), QString());
    QCOMPARE(f.window->Status()->Text(StatusPanels::Pending), f.CwBuffer());
    QCOMPARE(f.window->focusWidget(), f.window->Qso()->Entry()->CallField());
}

// A QSO being modified, opened by a double click on its row of the log. The messages
// go out as in plain entry (the station may call again meanwhile); '+' alone does
// nothing, as it would log the fields once more; in deferred entry nothing is sent.
void TestStationKeys::keysWhileModifying_data()
{
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("cw");
    QTest::addColumn<bool>("autoCallMark");
    const int none = Qt::NoModifier;
    QTest::newRow("F1") << false << int(Qt::Key_F1) << none << "CQ TEST EA4ZZZ " << false;
    QTest::newRow("F4") << false << int(Qt::Key_F4) << none << "EA4ZZZ " << false;
    QTest::newRow("Insert: the QSO's call and sent exchange") << false << int(Qt::Key_Insert) << none
                                                             << "! 5NN M  " << false;
    QTest::newRow("Alt-R") << false << int(Qt::Key_R) << int(Qt::AltModifier) << "" << true;
    QTest::newRow("'+' does nothing") << false << int(Qt::Key_Plus) << none << "" << false;
    QTest::newRow("deferred F1 does nothing") << true << int(Qt::Key_F1) << none << "" << false;
    QTest::newRow("deferred Alt-R does nothing") << true << int(Qt::Key_R) << int(Qt::AltModifier) << "" << false;
}

void TestStationKeys::keysWhileModifying()
{
    QFETCH(bool, deferred);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, cw);
    QFETCH(bool, autoCallMark);
    StationFixture f;
    QVERIFY(f.StartShown());
    f.Open();
    if (QTest::currentTestFailed())
        return;
    f.window->Qso()->SelectMode(u"CW"_qs);
    QsoEntryBox* entry = f.window->Qso()->Entry();
    TypeQso(entry, u"EA3XX"_qs, u"M"_qs);
    TypeQso(entry, u"EA5YY"_qs, u"B"_qs);
    f.KeyOut();
    if (deferred)
        QTest::keyClick(entry->CallField(), Qt::Key_D, Qt::AltModifier);
    LogGridView* log = f.window->Qso()->LogView();
    log->Refresh();
    // The newest QSO heads the log.
    const QRect row = log->visualRect(log->model()->index(1, LogGrid::CallColumn));
    QTest::mouseDClick(f.window->windowHandle(), Qt::LeftButton, {},
                       log->viewport()->mapTo(f.window.get(), row.center()));
    QVERIFY(entry->IsModifying());
    QCOMPARE(entry->CallField()->text(), u"EA5YY"_qs);
    const int qsos = f.window->Session().Log().Grid().QsoCount();

    QTest::keyClick(entry->CallField(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.CwBuffer(), cw);
    QCOMPARE(f.Station().AutoCallMark(), autoCallMark);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), qsos);
    QVERIFY(entry->IsModifying());
    QVERIFY(f.dialogs.messages.isEmpty());
}

QTEST_MAIN(TestStationKeys)
#include "tst_stationkeys.moc"
