// The digital console in the main window, driven as an operator does: the mode change
// that shows it, the keys and clicks on it, and the modem's audio both ways. The sound
// card stays closed: the tests feed the modem and play its output themselves.
#include "../common/ContestSteps.h"
#include "../common/RigDaemon.h"
#include "modem/ModemTestSupport.h"

#include "app/KeyerSettingsBox.h"
#include "app/RigControl.h"
#include "app/StatusPanels.h"
#include "app/TextFile.h"
#include "log/ContestFile.h"
#include "log/QsoEntryBox.h"
#include "log/QsoPage.h"
#include "station/DigitalConsole.h"
#include "station/DigitalConsoleCore.h"
#include "station/KeyLine.h"
#include "station/WaterfallView.h"
#include "station/StationControl.h"
#include "station/modem/SoundCardModem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>

namespace {

class NullLine final : public TKeyLine
{
public:
    void SetKey(bool) noexcept override {}
};

struct ConsoleFixture : WindowFixture
{
    QStringList keyerPorts;

    ConsoleFixture()
    {
        adjust = [this](MainWindowContext& context) {
            context.manualKeyerTicks = true;
            context.openKeyLine = [this](const QString& port, QString*) -> std::unique_ptr<TKeyLine> {
                keyerPorts << port;
                return std::make_unique<NullLine>();
            };
        };
    }
    DigitalConsole* Console() { return window->Console(); }
    SoundCardModem& Modem() { return window->Modem(); }
    QString Buffer() { return window->Station().DigitalBuffer(); }
    // The expedition log offers every mode and has a locator field.
    void Open(const QString& mode)
    {
        CreateContestImpl(*this, u"Expedición VHF-UHF-Microondas"_qs, u"exp"_qs, u"IN80EK"_qs);
        window->Qso()->SelectMode(mode);
    }
    // A click aimed at the window: hit-testing picks the widget.
    void Click(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window.get(), point));
    }
    void Click(QWidget* widget) { Click(widget, widget->rect().center()); }
    void DoubleClick(QWidget* widget, QPoint point)
    {
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window.get(), point));
    }
    void ShowConsoleTab()
    {
        QTabWidget* tabs = window->Qso()->Tabs();
        const int index = tabs->indexOf(Console());
        Click(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
    }
    // Plays the transmission as the sound card would; the audio sent.
    std::vector<float> PlayOut()
    {
        std::vector<float> audio;
        float block[400];
        for (int blocks = 0; Modem().Transmitting() && blocks < 20 * 60 * 10; ++blocks) {
            const int produced = Modem().GenerateOutput(block, 400);
            audio.insert(audio.end(), block, block + produced);
        }
        QCoreApplication::processEvents();
        return audio;
    }
};

} // namespace

class TestDigitalConsole : public QObject
{
    Q_OBJECT

private slots:
    void followsTheMode_data();
    void followsTheMode();
    void immediateSend();
    void rxDoubleClick_data();
    void rxDoubleClick();
    void portConflict_data();
    void portConflict();
    void withoutSoundCard();
    void tuningClicks();
    void receivesPsk31();
    void sendsF1InPsk();
    void catPtt();
    void catPttIsKeptAfterTheDesignedLines();
};

// From PSK with the console tab in front to another mode.
void TestDigitalConsole::followsTheMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("speed");
    QTest::newRow("CW") << "CW" << false << QString() << "14 wpm";
    QTest::newRow("SSB") << "SSB" << false << QString() << "";
    QTest::newRow("FM") << "FM" << false << QString() << "";
    QTest::newRow("RTTY") << "RTTY" << true << "Módem Tarvox versión %1 (RTTY-LSB, 45.45 baudios)" << "45.45 bps";
}

void TestDigitalConsole::followsTheMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, shown);
    QFETCH(QString, caption);
    QFETCH(QString, speed);
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    QTabWidget* tabs = f.window->Qso()->Tabs();
    QVERIFY(!tabs->isTabVisible(tabs->indexOf(f.Console())));   // hidden from the start
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(f.Modem().Active());
    QCOMPARE(f.Console()->ModemGroup()->title(),
             u"Módem Tarvox versión %1 (BPSK, 31.25 baudios)"_qs.arg(f.Modem().Version().section(u' ', -1)));
    QCOMPARE(f.window->Status()->Text(StatusPanels::Port), u"Ninguno"_qs);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Speed), u"31.25 bps"_qs);
    f.ShowConsoleTab();
    QCOMPARE(tabs->currentWidget(), f.Console());
    emit f.Modem().CharReceived(0, u"X"_qs, 'X');
    QCOMPARE(f.Console()->RxWindow()->toPlainText(), u"X"_qs);

    QTest::keyClick(f.window->Qso()->Entry()->CallField(), Qt::Key_F1);
    QVERIFY(f.Modem().Transmitting());
    f.window->Qso()->SelectMode(mode);
    QCOMPARE(tabs->isTabVisible(tabs->indexOf(f.Console())), shown);
    QCOMPARE(f.Modem().Active(), shown);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Speed), speed);
    if (shown) {
        QCOMPARE(tabs->currentWidget(), f.Console());
        QCOMPARE(f.Console()->ModemGroup()->title(), caption.arg(f.Modem().Version().section(u' ', -1)));
        QCOMPARE(f.Modem().Mode(), int(SoundCardModem::ModeRttyLsb));
        // The sideband re-applies the mode at once.
        f.window->Config()->Keyer()->Sideband()->setCurrentIndex(1);
        QCOMPARE(f.Modem().Mode(), int(SoundCardModem::ModeRttyUsb));
    } else {
        QCOMPARE(tabs->currentIndex(), int(QsoPage::LogTab));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), u"&Log"_qs);
        // The CQ that was going out is dropped with the console.
        QVERIFY(!f.Modem().Transmitting());
        QCOMPARE(f.Buffer(), QString());
        QCOMPARE(f.window->Status()->Text(StatusPanels::Pending), QString());
        QCOMPARE(f.Console()->RxWindow()->toPlainText(), QString());
        QCOMPARE(tabs->width(), QsoPage::NarrowTabsWidth);   // the log tab's layout is back
        // Alt-T no longer reaches the hidden tab.
        QTest::keyClick(f.window->Qso()->Entry()->CallField(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), int(QsoPage::LogTab));
    }
}

// Every key typed into "Envio inmediato:" is queued at once, Enter as CR and
// Backspace as BS; the field empties with the buffer. A double-click on its caption
// queues the test text.
void TestDigitalConsole::immediateSend()
{
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    f.Open(u"RTTY"_qs);
    if (QTest::currentTestFailed())
        return;
    f.ShowConsoleTab();
    QLineEdit* field = f.Console()->ImmediateField();
    f.Click(field);
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClicks(field, u"ab"_qs);
    QVERIFY(f.Modem().Transmitting());
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(f.Buffer(), u"ab\r\b"_qs);
    QCOMPARE(field->text(), u"a"_qs);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Pending), f.Buffer());
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 0);   // Enter logged nothing
    f.PlayOut();
    QCOMPARE(field->text(), QString());
    QCOMPARE(f.window->Status()->Text(StatusPanels::Pending), QString());
    QCOMPARE(f.Console()->TxWindow()->toPlainText(), u" ab  "_qs);   // CR blanks, BS dropped

    QTest::mouseDClick(f.Console()->ImmediateCaption(), Qt::LeftButton);
    QCOMPARE(f.Buffer(), DigitalConsoleCore::TestText());
    // "Detener transmisión (Esc)" drops it.
    f.Click(f.Console()->StopButton());
    QVERIFY(!f.Modem().Transmitting());
    QCOMPARE(f.Buffer(), QString());
    QCOMPARE(f.window->Status()->Text(StatusPanels::Pending), QString());
}

// The RX window reads "cq ea4zzz/p, 59 in80do k"; the double-click lands on a word.
void TestDigitalConsole::rxDoubleClick_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("filled");   // which field took it: call, received, locator, none
    QTest::newRow("call first, comma dropped") << "EA4ZZZ/P," << "" << "" << "" << "call";
    QTest::newRow("then the received field") << "59" << "EA4ZZZ/P" << "" << "" << "received";
    QTest::newRow("then the locator") << "IN80DO" << "EA4ZZZ/P" << "59" << "" << "locator";
    QTest::newRow("all filled: nothing") << "IN80DO" << "EA4ZZZ/P" << "59" << "JN11CC" << "none";
}

void TestDigitalConsole::rxDoubleClick()
{
    QFETCH(QString, word);
    QFETCH(QString, call);
    QFETCH(QString, received);
    QFETCH(QString, locator);
    QFETCH(QString, filled);
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    f.ShowConsoleTab();
    QsoEntryBox* entry = f.window->Qso()->Entry();
    entry->CallField()->setText(call);
    entry->ReceivedField()->setText(received);
    entry->LocatorField()->setText(locator);
    const QString line = u"cq ea4zzz/p, 59 in80do k"_qs;
    for (const QChar c : line)
        emit f.Modem().CharReceived(0, QString(c), c.unicode());
    QPlainTextEdit* rx = f.Console()->RxWindow();
    QTextCursor cursor(rx->document()->firstBlock());
    cursor.setPosition(int(line.indexOf(word.toLower())) + 1);
    f.DoubleClick(rx->viewport(), rx->cursorRect(cursor).center());
    const QString expected = DigitalConsoleCore::CallFromSelection(word).toUpper();
    QCOMPARE(entry->CallField()->text(), filled == u"call" ? expected : call);
    QCOMPARE(entry->ReceivedField()->text(), filled == u"received" ? expected : received);
    QCOMPARE(entry->LocatorField()->text(), filled == u"locator" ? expected : locator);
    if (filled == u"call")
        QCOMPARE(QApplication::focusWidget(), entry->CallField());
}

// One serial port cannot key CW and the PTT: the later choice wins, both ways. The PTT
// port here cannot be opened: the console says so and everything else carries on.
void TestDigitalConsole::portConflict_data()
{
    QTest::addColumn<bool>("pttLast");
    QTest::newRow("PTT chosen after the keyer") << true;
    QTest::newRow("keyer chosen after the PTT") << false;
}

void TestDigitalConsole::portConflict()
{
    QFETCH(bool, pttLast);
    qputenv("TARVOX_COM3", "/nonexistent/ttyTarvox");
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    KeyerSettingsBox* keyer = f.window->Config()->Keyer();
    if (pttLast) {
        keyer->KeyerPort()->setCurrentIndex(3);
        keyer->PttPort()->setCurrentIndex(3);
    } else {
        keyer->PttPort()->setCurrentIndex(3);
        keyer->KeyerPort()->setCurrentIndex(3);
    }
    QCOMPARE(keyer->KeyerPort()->currentIndex(), pttLast ? 0 : 3);
    QCOMPARE(keyer->PttPort()->currentIndex(), pttLast ? 3 : 0);
    QCOMPARE(f.Modem().PttPort(), pttLast ? u"COM3"_qs : u"NONE"_qs);
    QCOMPARE(f.keyerPorts, pttLast ? QStringList{u"COM 3"_qs} : QStringList{u"COM 3"_qs});
    QCOMPARE(f.window->Status()->Text(StatusPanels::Port), pttLast ? u"COM 3"_qs : u"Ninguno"_qs);
    if (pttLast) {
        QVERIFY2(f.Console()->ErrorLabel()->text().startsWith(u"No se puede abrir el puerto COM3"_qs),
                 qPrintable(f.Console()->ErrorLabel()->text()));
        // Transmitting without the PTT line still works.
        QTest::keyClick(f.window->Qso()->Entry()->CallField(), Qt::Key_F4);
        QVERIFY(f.Modem().Transmitting());
        QVERIFY(!f.PlayOut().empty());
    }
    QVERIFY(f.dialogs.messages.isEmpty());
    qunsetenv("TARVOX_COM3");
}

// The program's own sound backend on a machine without a sound card: the console says
// so in Spanish and the rest carries on.
void TestDigitalConsole::withoutSoundCard()
{
    if (!QMediaDevices::audioInputs().isEmpty() || !QMediaDevices::audioOutputs().isEmpty())
        QSKIP("this machine has a sound card: the test would transmit through it");
    ConsoleFixture f;
    f.adjust = [adjust = f.adjust](MainWindowContext& context) {
        adjust(context);
        context.modemAudio = true;
    };
    QVERIFY(f.StartShown());
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(f.Modem().Active());
    QCOMPARE(f.Console()->ErrorLabel()->text(),
             u"No hay tarjeta de sonido para recibir\nNo hay tarjeta de sonido para transmitir"_qs);
    QVERIFY(!f.Console()->ErrorLabel()->isHidden());
    QTest::keyClick(f.window->Qso()->Entry()->CallField(), Qt::Key_F4);
    QCOMPARE(f.Buffer(), u"EA4ZZZ "_qs);
    TypeQso(f.window->Qso()->Entry(), u"EA3XX"_qs, u"59"_qs);
    QCOMPARE(f.window->Session().Log().Grid().QsoCount(), 1);
    QVERIFY(f.dialogs.messages.isEmpty());
}

// A left click on the view tunes both carriers, a right click the receiver only.
void TestDigitalConsole::tuningClicks()
{
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    f.ShowConsoleTab();
    f.Click(f.Console()->NetBox(), QPoint(6, f.Console()->NetBox()->height() / 2));
    QVERIFY(!f.Modem().Net());
    WaterfallView* view = f.Console()->View();
    const int y = view->height() / 2;
    const int x = view->width() / 4;
    f.Click(view, QPoint(x, y));
    const double left = view->FrequencyAt(x);
    QCOMPARE(f.Modem().RxCarrier(), left);
    QCOMPARE(f.Modem().TxCarrier(), left);
    f.Click(view, QPoint(3 * view->width() / 4, y), Qt::RightButton);
    QVERIFY(f.Modem().RxCarrier() > left + 100);
    QCOMPARE(f.Modem().TxCarrier(), left);
    f.Click(f.Console()->AfcBox(), QPoint(6, f.Console()->AfcBox()->height() / 2));
    QVERIFY(!f.Modem().Afc());
    // "Tipo:" switches the view and is kept with the settings.
    f.Console()->TypeSelector()->setCurrentIndex(1);
    QCOMPARE(view->Type(), int(WaterfallView::Waterfall));
    QCOMPARE(f.window->Config()->Settings().viewType, 1);
}

// Our own PSK31 transmission, with noise, fed to the window's modem: the text appears
// in the RX window, with the S/N and frequency read-outs.
void TestDigitalConsole::receivesPsk31()
{
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    f.ShowConsoleTab();
    const auto sent = ModemTestSupport::Transmit(SoundCardModem::ModePsk, 1000.0, "CQ TEST EA3XX EA3XX K", 8000, true);
    const std::vector<float> audio = ModemTestSupport::AddNoise(sent.audio, 5.0, 8000, 11);
    for (size_t done = 0; done < audio.size(); done += 160)
        f.Modem().ProcessInput(audio.data() + done, int(std::min<size_t>(160, audio.size() - done)));
    QVERIFY2(f.Console()->RxWindow()->toPlainText().contains(u"CQ TEST EA3XX EA3XX K"_qs),
             qPrintable(f.Console()->RxWindow()->toPlainText()));
    QCOMPARE(f.Console()->TxWindow()->toPlainText(), QString());
    QTRY_VERIFY(f.Console()->SignalToNoiseLabel()->text().startsWith(u"S/N: "_qs));
    QTRY_COMPARE(f.Console()->FrequencyLabel()->text(), u"RX: %1Hz, TX: %1Hz"_qs.arg(qRound(f.Modem().RxCarrier())));
    QVERIFY(f.Console()->View()->LinesAdded() >= 16 * qint64(audio.size()) / 8000 - 2);
}

// F1 clicked in PSK: the expanded CQ is sent, echoed in the TX window, and the audio
// decodes back to it; the keyboard focus stays in the callsign field.
void TestDigitalConsole::sendsF1InPsk()
{
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    f.ShowConsoleTab();
    QLineEdit* call = f.window->Qso()->Entry()->CallField();
    call->setFocus();
    f.Click(f.Console()->MessageButton(0));
    QCOMPARE(f.Buffer(), u"CQ TEST EA4ZZZ "_qs);
    QCOMPARE(QApplication::focusWidget(), call);
    const std::vector<float> audio = f.PlayOut();
    QCOMPARE(f.Console()->TxWindow()->toPlainText(), u" CQ TEST EA4ZZZ  "_qs);
    const auto heard = ModemTestSupport::Receive(SoundCardModem::ModePsk, f.Modem().TxCarrier(),
                                                 ModemTestSupport::AddNoise(audio, 10.0, 8000, 5));
    QVERIFY2(heard.text.contains("CQ TEST EA4ZZZ "), heard.text.constData());
    QCOMPARE(f.Console()->RxWindow()->toPlainText(), QString());
}

// "CAT (equipo)" as the PTT: with no rig the console says so and still sends; with
// rigctld's dummy rig a PSK transmission keys the radio through CAT and releases it
// when the last sample has gone. The keyer's ports never clash with it.
void TestDigitalConsole::catPtt()
{
    if (!RigDaemon::Available())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    KeyerSettingsBox* keyer = f.window->Config()->Keyer();
    keyer->KeyerPort()->setCurrentIndex(9);
    f.window->Pages()->setCurrentWidget(f.window->Config());
    QTabBar* tabs = keyer->Tabs()->tabBar();
    f.Click(tabs, tabs->tabRect(2).center());
    keyer->PttPort()->setFocus();
    QTest::keyClick(keyer->PttPort(), Qt::Key_End);
    QCOMPARE(keyer->PttPort()->currentText(), u"CAT (equipo)"_qs);
    QCOMPARE(f.Modem().PttPort(), u"CAT"_qs);
    QCOMPARE(keyer->KeyerPort()->currentIndex(), 9);
    keyer->KeyerPort()->setCurrentIndex(3);
    QCOMPARE(keyer->PttPort()->currentIndex(), 9);
    QCOMPARE(f.Console()->ErrorLabel()->text(), RigControl::NoRigForPttText());
    QCOMPARE(f.window->Status()->Text(StatusPanels::Port), u"CAT"_qs);

    QLineEdit* call = f.window->Qso()->Entry()->CallField();
    QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(f.window->Pages()->currentWidget(), f.window->Qso());
    call->setFocus();
    QTest::keyClick(call, Qt::Key_F4);
    QVERIFY(f.Modem().Transmitting());
    QVERIFY(!f.PlayOut().empty());
    QVERIFY(f.dialogs.messages.isEmpty());

    // The radio already in PSK on the contest's band: the log has nothing to follow.
    RigDaemon daemon;
    QVERIFY(daemon.Start());
    QVERIFY(daemon.Tune(144138000));
    QVERIFY(daemon.SetMode(u"PKTUSB"_qs));
    ConnectRigctld(f, daemon.Address());
    QCOMPARE(f.Console()->ErrorLabel()->text(), QString());
    QTRY_VERIFY(f.window->Rig().Sync().IsConnected());
    QCOMPARE(daemon.Ptt(), u"0"_qs);
    QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::AltModifier);
    call->setFocus();
    QTest::keyClick(call, Qt::Key_F4);
    QVERIFY(f.Modem().Transmitting());
    QTRY_COMPARE(daemon.Ptt(), u"1"_qs);
    QVERIFY(!f.PlayOut().empty());
    QTRY_COMPARE(daemon.Ptt(), u"0"_qs);
    QCOMPARE(f.Console()->ErrorLabel()->text(), QString());
    QVERIFY(f.dialogs.messages.isEmpty());
}

// "CAT (equipo)" reaches neither the contest file nor line 20 of tarvox.ini, which the
// older readers share: both say "Ninguno", and tarvox.ini keeps the choice in line 31.
// At the next start line 31 chooses CAT whatever line 20 says; without it line 20 does.
void TestDigitalConsole::catPttIsKeptAfterTheDesignedLines()
{
    ConsoleFixture f;
    QVERIFY(f.StartShown());
    KeyerSettingsBox* keyer = f.window->Config()->Keyer();
    keyer->PttPort()->setCurrentIndex(PersonalSettings::PttPortCat);
    QCOMPARE(f.Modem().PttPort(), u"CAT"_qs);
    f.Open(u"PSK"_qs);
    if (QTest::currentTestFailed())
        return;
    QStringList contest;
    QVERIFY(TextFile::ReadLines(f.Path(u"exp.tvx2"_qs), contest));
    QCOMPARE(contest.size(), ContestFileData::HeaderLineCount);
    QCOMPARE(contest.at(19), u"0"_qs);

    f.window->Pages()->setCurrentWidget(f.window->Config());
    f.Click(f.window->Config()->SaveButton());
    QVERIFY(f.dialogs.messages.last().startsWith(u"Se ha guardado la nueva configuración"_qs));
    QStringList saved;
    QVERIFY(TextFile::ReadLines(f.Path(u"tarvox.ini"_qs), saved));
    QCOMPARE(saved.size(), 31);
    QCOMPARE(saved.at(19), u"0"_qs);
    QCOMPARE(saved.at(22), u"V 2.7"_qs);
    QCOMPARE(saved.at(30), u"1"_qs);

    const auto restart = [&f](const QStringList& lines) {
        f.window.reset();
        QVERIFY(TextFile::WriteLines(f.Path(u"tarvox.ini"_qs), lines));
        f.dialogs.messages.clear();
        QVERIFY(f.Start());
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(u" | "_qs)));
    };
    saved[19] = u"4"_qs;
    restart(saved);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f.window->Config()->Keyer()->PttPort()->currentText(), u"CAT (equipo)"_qs);
    QCOMPARE(f.Modem().PttPort(), u"CAT"_qs);
    // A file of before line 31.
    restart(saved.mid(0, 23));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f.window->Config()->Keyer()->PttPort()->currentText(), u"COM 4"_qs);
    QCOMPARE(f.Modem().PttPort(), u"COM4"_qs);
}

QTEST_MAIN(TestDigitalConsole)
#include "tst_digitalconsole.moc"
