#include "app/TextFile.h"
#include "app/cli/CliCommand.h"
#include "station/modem/SoundCardModem.h"
#include "station/modem/WavFile.h"

#include <QObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// tarvox-cli modem tx psk31|rtty [--freq HZ] [--usb|--lsb] [--rate HZ] "TEXT" OUT.wav
// tarvox-cli modem rx psk31|rtty [--freq HZ] [--usb|--lsb] IN.wav
namespace {

struct Options
{
    bool transmit = false;
    bool rtty = false;
    bool upperSideband = true;
    double frequency = 0.0;   // 0: the mode's default
    int rate = 8000;
    QStringList positional;
};

void PrintMessage(QTextStream& stream, QString message)
{
    // Messages keep "\r" as their line break; on a terminal it must be a real one.
    message.replace(u'\r', u'\n');
    stream << message << '\n';
}

bool ParseNumber(const QString& text, double minimum, double maximum, double* value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < minimum || number > maximum)
        return false;
    *value = number;
    return true;
}

// Returns CliOk, or CliUsage after printing the reason.
int ParseOptions(CliContext& context, const QStringList& args, Options& options)
{
    if (args.size() < 2 || (args[0] != u"tx" && args[0] != u"rx")) {
        context.err << "Uso: tarvox-cli modem tx psk31|rtty [--freq HZ] [--usb|--lsb] [--rate HZ] \"TEXTO\" SALIDA.wav\n"
                    << "     tarvox-cli modem rx psk31|rtty [--freq HZ] [--usb|--lsb] ENTRADA.wav\n";
        return CliUsage;
    }
    options.transmit = args[0] == u"tx";
    if (args[1] == u"rtty") {
        options.rtty = true;
    } else if (args[1] != u"psk31") {
        context.err << "Modo desconocido: " << args[1] << " (psk31 o rtty)\n";
        return CliUsage;
    }
    for (int i = 2; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--usb" || arg == u"--lsb") {
            options.upperSideband = arg == u"--usb";
        } else if (arg == u"--freq" || (arg == u"--rate" && options.transmit)) {
            if (i + 1 >= args.size()) {
                context.err << "Falta el valor tras " << arg << '\n';
                return CliUsage;
            }
            const QString value = args[++i];
            double number = 0.0;
            if (arg == u"--freq") {
                if (!ParseNumber(value, SoundCardModem::MinimumCarrier, SoundCardModem::MaximumCarrier, &number)) {
                    context.err << "Frecuencia no válida: " << value << " (de "
                                << SoundCardModem::MinimumCarrier << " a " << SoundCardModem::MaximumCarrier << " Hz)\n";
                    return CliUsage;
                }
                options.frequency = number;
            } else {
                if (!ParseNumber(value, WavFile::MinimumRate, WavFile::MaximumRate, &number) || number != std::floor(number)) {
                    context.err << "Frecuencia de muestreo no válida: " << value << " (de " << WavFile::MinimumRate
                                << " a " << WavFile::MaximumRate << " Hz)\n";
                    return CliUsage;
                }
                options.rate = int(number);
            }
        } else if (arg.startsWith(u"--") && arg.size() > 2) {
            context.err << "Opción desconocida: " << arg << '\n';
            return CliUsage;
        } else {
            options.positional << arg;
        }
    }
    const int expected = options.transmit ? 2 : 1;
    if (options.positional.size() != expected) {
        context.err << (options.transmit ? "Se necesitan el texto y el fichero WAV de salida\n"
                                         : "Se necesita un fichero WAV de entrada\n");
        return CliUsage;
    }
    if (options.frequency == 0.0)
        options.frequency = options.rtty ? 1500.0 : 1000.0;
    return CliOk;
}

void Configure(SoundCardModem& modem, const Options& options)
{
    modem.SetMode(!options.rtty ? SoundCardModem::ModePsk
                  : options.upperSideband ? SoundCardModem::ModeRttyUsb
                                          : SoundCardModem::ModeRttyLsb);
    modem.SetRxCarrier(options.frequency);
    modem.SetTxCarrier(options.frequency);
    modem.SetActive(true);
}

int Transmit(CliContext& context, const Options& options)
{
    SoundCardModem modem;
    modem.SetOutputSampleRate(options.rate);
    Configure(modem, options);
    const QByteArray text = TextFile::EncodeText(options.positional[0]);
    qsizetype next = 0;
    QObject::connect(&modem, &SoundCardModem::TxCharRequested, [&](int* character) {
        if (next < text.size())
            *character = quint8(text[next++]);
        else
            modem.SetRequestReceive(true);
    });
    WavFile wav;
    wav.sampleRate = options.rate;
    modem.SetTransmit(true);
    constexpr int Block = 1024;
    float block[Block];
    while (modem.Transmitting()) {
        const int produced = modem.GenerateOutput(block, Block);
        wav.samples.insert(wav.samples.end(), block, block + produced);
    }
    QString error;
    if (!wav.Write(options.positional[1], &error)) {
        PrintMessage(context.err, error);
        return CliFailure;
    }
    return CliOk;
}

// Decoded bytes as lines: CR LF, lone CR and lone LF all end a line; other control
// characters are dropped.
QString Printable(const QByteArray& bytes)
{
    QByteArray lines;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            lines += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (c == '\n' || c == '\t' || quint8(c) >= 0x20) {
            lines += c;
        }
    }
    QString text = TextFile::DecodeText(lines);
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

int Receive(CliContext& context, const Options& options)
{
    WavFile wav;
    QString error;
    if (!wav.Read(options.positional[0], &error)) {
        PrintMessage(context.err, error);
        return CliFailure;
    }
    SoundCardModem modem;
    modem.SetInputSampleRate(wav.sampleRate);
    Configure(modem, options);
    QByteArray decoded;
    QObject::connect(&modem, &SoundCardModem::CharReceived,
                     [&](int, const QString&, int code) { decoded += char(code); });
    constexpr int Block = 4096;
    for (size_t done = 0; done < wav.samples.size(); done += Block)
        modem.ProcessInput(wav.samples.data() + done, int(std::min<size_t>(Block, wav.samples.size() - done)));
    // Push the last symbols through the filters and the receivers' delay lines.
    const std::vector<float> silence(size_t(wav.sampleRate) * 2, 0.0f);
    modem.ProcessInput(silence.data(), int(silence.size()));
    context.out << Printable(decoded);
    return CliOk;
}

int ModemCommand(CliContext& context, const QStringList& args)
{
    Options options;
    const int parsed = ParseOptions(context, args, options);
    if (parsed != CliOk)
        return parsed;
    return options.transmit ? Transmit(context, options) : Receive(context, options);
}

const CliRegistrar registrar(
    "modem",
    "modem tx psk31|rtty [--freq HZ] [--usb|--lsb] [--rate HZ] \"TEXTO\" SALIDA.wav\n"
    "  modem rx psk31|rtty [--freq HZ] [--usb|--lsb] ENTRADA.wav",
    &ModemCommand);

} // namespace
