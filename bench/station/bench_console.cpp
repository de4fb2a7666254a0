// The digital console at work, in the whole program (main window shown, PSK31
// console in front, waterfall running):
//   bench_console cpu [seconds]        CPU of the process while 48 kHz audio arrives in
//                                      20 ms blocks in real time, as from a sound card
//   bench_console latency [keys]       a key typed into "Envio inmediato:" to the first
//                                      sample of its character on the air
//   bench_console shot psk|rtty FILE   a picture of the console with generated signals
// The sound card is simulated (the program's own backend is left closed), so the
// figures do not depend on the machine having one.
#include "../../tests/common/ScriptedDialogs.h"
#include "../modem/ModemBenchSignal.h"

#include "app/Clock.h"
#include "app/ConfigPage.h"
#include "app/MainWindow.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "log/QsoPage.h"
#include "station/DigitalConsole.h"
#include "station/StationControl.h"
#include "station/WaterfallView.h"
#include "station/modem/ModemSoundCard.h"
#include "station/modem/SoundCardModem.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct Program
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(18, 0), Qt::UTC)};
    std::unique_ptr<MainWindow> window;

    bool Open(const QString& mode)
    {
        const QString folder = dir.path() + u'/';
        MainWindowContext context;
        context.programFolder = folder;
        context.dialogs = &dialogs;
        context.clock = &clock;
        context.instanceLockPath = folder + QStringLiteral("bench.lock");
        context.modemAudio = false;
        window = std::make_unique<MainWindow>(context);
        if (!window->Start())
            return false;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        ContestGroup* group = window->Config()->Contest();
        group->ContestSelector()->setCurrentText(QStringLiteral("Expedición VHF-UHF-Microondas"));
        group->CategorySelector()->setCurrentIndex(1);
        group->StationField()->setText(QStringLiteral("IN80EK"));
        dialogs.answers = {true};
        dialogs.saveNames = {folder + QStringLiteral("bench")};
        group->CreateButton()->click();
        if (!window->Session().IsOpen())
            return false;
        window->Qso()->SelectMode(mode);
        window->Qso()->Tabs()->setCurrentWidget(window->Console());
        QApplication::processEvents();
        return window->Qso()->Tabs()->currentWidget() == window->Console();
    }
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Band noise with a few signals, at 8 kHz: S/N in 3 kHz.
std::vector<float> BandAudio(bool rtty, double seconds)
{
    using namespace ModemBenchSignal;
    const size_t length = size_t(seconds * 8000);
    std::vector<float> audio(length, 0.0f);
    auto add = [&](std::vector<float> signal, double snrDb, size_t start) {
        double power = 0.0;
        for (float x : signal)
            power += double(x) * x;
        power /= double(std::max<size_t>(1, signal.size()));
        // Noise of power 1e-3 over 4 kHz: the signal scaled to the S/N in 3 kHz.
        const double wanted = 1e-3 * 3000.0 / 4000.0 * std::pow(10.0, snrDb / 10.0);
        const float gain = float(std::sqrt(wanted / power));
        for (size_t i = 0; i < signal.size() && start + i < length; ++i)
            audio[start + i] += gain * signal[i];
    };
    if (rtty) {
        add(Transmit(SoundCardModem::ModeRttyLsb, 1500.0, "CQ CQ TEST DE EA5XYZ EA5XYZ K  " + ContestText(120)), 0.0, 4000);
        add(Transmit(SoundCardModem::ModeRttyLsb, 1150.0, ContestText(120, 1)), -6.0, 12000);
    } else {
        add(Transmit(SoundCardModem::ModePsk, 1000.0, "CQ TEST DE EA5XYZ EA5XYZ K  " + ContestText(80)), -10.0, 4000);
        add(Transmit(SoundCardModem::ModePsk, 1180.0, ContestText(80, 1)), -3.0, 20000);
        add(Transmit(SoundCardModem::ModePsk, 870.0, ContestText(80, 1)), -14.0, 8000);
    }
    std::mt19937 random(5);
    std::normal_distribution<float> gauss(0.0f, float(std::sqrt(1e-3)));
    for (float& x : audio)
        x += gauss(random);
    return audio;
}

// 8 kHz to 48 kHz by linear interpolation, as a 48 kHz card would deliver it.
std::vector<float> To48k(const std::vector<float>& audio)
{
    std::vector<float> out(audio.size() * 6);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t k = i / 6;
        const float t = float(i % 6) / 6.0f;
        out[i] = audio[k] + t * ((k + 1 < audio.size() ? audio[k + 1] : 0.0f) - audio[k]);
    }
    return out;
}

int Cpu(double seconds)
{
    Program program;
    if (!program.Open(QStringLiteral("PSK")))
        return 1;
    SoundCardModem& modem = program.window->Modem();
    program.window->Console()->SetViewType(1);
    modem.SetInputSampleRate(48000);
    const std::vector<float> audio = To48k(BandAudio(false, 30.0));
    size_t at = 0;
    QElapsedTimer clock;
    QTimer card;
    card.setTimerType(Qt::PreciseTimer);
    // The card's blocks: whatever 20 ms of real time brought.
    qint64 delivered = 0;
    QObject::connect(&card, &QTimer::timeout, [&] {
        const qint64 due = clock.nsecsElapsed() * 48 / 1000000;
        while (delivered + 960 <= due) {
            if (at + 960 > audio.size())
                at = 0;
            modem.ProcessInput(audio.data() + at, 960);
            at += 960;
            delivered += 960;
        }
    });
    const double cpuStart = CpuSeconds();
    clock.start();
    card.start(20);
    // exit(), not quit(): quit() would ask the window to close first.
    QTimer::singleShot(int(seconds * 1000), [] { QCoreApplication::exit(0); });
    QApplication::exec();
    const double cpu = CpuSeconds() - cpuStart;
    const double wall = clock.nsecsElapsed() / 1e9;
    const qint64 lines = program.window->Console()->View()->LinesAdded();
    std::printf("console shown, waterfall, PSK31 at 48 kHz: %.1f s, CPU %.2f s = %.2f %% of one core, "
                "%lld waterfall lines (%.1f a second)\n",
                wall, cpu, 100.0 * cpu / wall, lines, double(lines) / wall);
    return 0;
}

// A key typed into "Envio inmediato:" in receive: to the first sample of the
// transmission it starts (the PTT closes and the card plays it), and to the first
// sample of the character itself, which follows the PSK31 preamble (32 reversals,
// 1.02 s) and the audio the card holds ahead of it. The simulated card is fed as the
// program's backend feeds it: at once when the transmission starts, then every 10 ms
// up to the modem's transmit buffer (SoundTxFifo blocks of BlockMilliseconds).
int Latency(int keys)
{
    Program program;
    if (!program.Open(QStringLiteral("PSK")))
        return 1;
    SoundCardModem& modem = program.window->Modem();
    QLineEdit* field = program.window->Console()->ImmediateField();
    field->setFocus();
    const qint64 queueSamples = qint64(modem.SoundTxFifo()) * ModemSoundCard::BlockMilliseconds * 8;
    QElapsedTimer clock;
    qint64 written = 0;        // samples handed to the card since the transmission started
    qint64 startNs = 0;        // when the card started playing
    qint64 chunkStart = 0;     // first sample of the chunk being generated
    qint64 keyNs = -1;
    QChar expected;
    std::vector<double> toTransmission, toCharacter;
    float chunk[80];
    auto feed = [&] {
        if (!modem.Transmitting())
            return;
        const qint64 played = (clock.nsecsElapsed() - startNs) * 8 / 1000000;
        // 10 ms chunks: where a character starts is known to within one.
        while (modem.Transmitting() && written - played + 80 <= queueSamples) {
            chunkStart = written;
            modem.GenerateOutput(chunk, 80);
            written += 80;
        }
    };
    QObject::connect(&modem, &SoundCardModem::TransmitChanged, [&](bool on) {
        if (!on)
            return;
        startNs = clock.nsecsElapsed();
        written = 0;
        if (keyNs >= 0)
            toTransmission.push_back(double(startNs - keyNs) / 1e6);
        feed();
    });
    QObject::connect(&modem, &SoundCardModem::TxCharRequested, [&](int* character) {
        if (keyNs < 0 || *character != expected.unicode())
            return;
        // Played once everything written before it has been played; the character
        // starts somewhere in this chunk.
        const double airNs = double(startNs) + double(chunkStart + 80) * 1e9 / 8000.0;   // at the latest
        toCharacter.push_back((airNs - double(keyNs)) / 1e6);
        keyNs = -1;
    });
    QTimer card;
    card.setTimerType(Qt::PreciseTimer);
    QObject::connect(&card, &QTimer::timeout, feed);
    clock.start();
    card.start(10);
    for (int i = 0; i < keys; ++i) {
        QTest::qWait(200);
        expected = QChar(u'a' + i % 26);   // typed without Shift
        keyNs = clock.nsecsElapsed();
        QTest::keyClick(field, Qt::Key(Qt::Key_A + i % 26));
        // The character, the stop CR LF, the postamble: back to receive.
        for (int wait = 0; wait < 100 && (modem.Transmitting() || keyNs >= 0); ++wait)
            QTest::qWait(50);
    }
    auto report = [](const char* name, std::vector<double> values) {
        std::sort(values.begin(), values.end());
        if (values.empty())
            return;
        std::printf("%s: median %.1f ms, worst %.1f ms (%zu keys)\n", name, values[values.size() / 2], values.back(),
                    values.size());
    };
    report("key to the first sample of the transmission", toTransmission);
    report("key to the first sample of its character (after the preamble)", toCharacter);
    std::printf("audio the card holds ahead: %lld ms\n", queueSamples / 8);
    return 0;
}

int Shot(bool rtty, const QString& file)
{
    Program program;
    if (!program.Open(rtty ? QStringLiteral("RTTY") : QStringLiteral("PSK")))
        return 1;
    SoundCardModem& modem = program.window->Modem();
    program.window->Console()->SetViewType(1);
    modem.SetRxCarrier(rtty ? 1500.0 : 1000.0);
    const std::vector<float> audio = BandAudio(rtty, 16.0);
    for (size_t done = 0; done < audio.size(); done += 160) {
        modem.ProcessInput(audio.data() + done, int(std::min<size_t>(160, audio.size() - done)));
        QApplication::processEvents();
    }
    QTest::qWait(200);
    const QImage picture = program.window->grab().toImage();
    return picture.save(file) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("cpu");
    if (what == u"cpu")
        return Cpu(argc > 2 ? std::atof(argv[2]) : 20.0);
    if (what == u"latency")
        return Latency(argc > 2 ? std::atoi(argv[2]) : 10);
    if (what == u"shot" && argc > 3)
        return Shot(QString::fromLocal8Bit(argv[2]) == u"rtty", QString::fromLocal8Bit(argv[3]));
    std::printf("bench_console cpu [seconds] | latency [keys] | shot psk|rtty FILE\n");
    return 2;
}
