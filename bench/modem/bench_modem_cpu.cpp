// What receiving costs: CPU time to receive real-time audio with the spectrum
// running, as a share of one core, for each mode and two sound-card rates.
#include "ModemBenchSignal.h"

#include "station/modem/SoundCardModem.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

void Measure(const char* name, int mode, double carrier, int rate)
{
    using namespace ModemBenchSignal;
    std::vector<float> audio = AddNoise(Transmit(mode, carrier, ContestText(200)), -5.0, 3, 1.0);
    if (rate != 8000) {
        // Hold each sample: the cost does not depend on what the audio sounds like.
        std::vector<float> faster(audio.size() * size_t(rate) / 8000);
        for (size_t i = 0; i < faster.size(); ++i)
            faster[i] = audio[i * 8000 / size_t(rate)];
        audio.swap(faster);
    }
    SoundCardModem modem;
    modem.SetInputSampleRate(rate);
    modem.SetMode(mode);
    modem.SetRxCarrier(carrier);
    modem.SetActive(true);
    int spectra = 0;
    QObject::connect(&modem, &SoundCardModem::SpectrumReady, [&] { ++spectra; });
    const int block = rate / 50;   // 20 ms, as a sound card delivers it
    const std::clock_t start = std::clock();
    for (size_t done = 0; done < audio.size(); done += size_t(block))
        modem.ProcessInput(audio.data() + done, int(std::min<size_t>(size_t(block), audio.size() - done)));
    const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
    const double seconds = double(audio.size()) / rate;
    std::printf("| %s | %d Hz | %.0f s | %.3f s | %.2f %% | %d |\n", name, rate, seconds, cpu, 100.0 * cpu / seconds, spectra);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("| mode | input rate | audio | CPU time | share of one core | spectra |\n|---|---:|---:|---:|---:|---:|\n");
    Measure("PSK31", SoundCardModem::ModePsk, 1000.0, 8000);
    Measure("RTTY", SoundCardModem::ModeRttyUsb, 1500.0, 8000);
    Measure("PSK31", SoundCardModem::ModePsk, 1000.0, 48000);
    Measure("RTTY", SoundCardModem::ModeRttyUsb, 1500.0, 48000);
    return 0;
}
