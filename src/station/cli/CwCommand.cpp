#include "app/PersonalSettings.h"
#include "app/SettingsFile.h"
#include "app/cli/CliCommand.h"
#include "station/HiResTimer.h"
#include "station/KeyLine.h"
#include "station/Keyer.h"

#include <QFile>

#include <condition_variable>
#include <mutex>

// tarvox-cli [--dir DIR] cw [--port "COM n"|"LPT n"|DEVICE] [--wpm N] TEXT
// Keys TEXT as it stands (no macros) through the window's keyer, tick source and key
// line; port and speed default to the settings file of the program folder.
namespace {

int Usage(CliContext& context)
{
    context.err << "Uso: tarvox-cli cw [--port \"COM n\"|\"LPT n\"|DISPOSITIVO] [--wpm N] TEXTO\n"
                << "     N: de " << PersonalSettings::MinCwSpeed << " a " << PersonalSettings::MaxCwSpeed << '\n';
    return CliUsage;
}

QString PortName(int index)
{
    if (index >= 1 && index <= 8)
        return QStringLiteral("COM %1").arg(index);
    if (index >= 9 && index <= 11)
        return QStringLiteral("LPT %1").arg(index - 8);
    return {};
}

int KeyText(CliContext& context, const QStringList& args)
{
    QString port;
    int wpm = 0;
    QStringList words;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--port" && i + 1 < args.size()) {
            port = args[++i];
        } else if (args[i] == u"--wpm" && i + 1 < args.size()) {
            bool ok = false;
            wpm = args[++i].toInt(&ok);
            if (!ok || wpm < PersonalSettings::MinCwSpeed || wpm > PersonalSettings::MaxCwSpeed)
                return Usage(context);
        } else if (args[i].startsWith(u"--")) {
            return Usage(context);
        } else {
            words << args[i];
        }
    }
    if (words.isEmpty())
        return Usage(context);

    if (!context.programFolder.isEmpty() && (port.isEmpty() || wpm == 0)
        && QFile::exists(context.programFolder + SettingsFile::FileName())) {
        const SettingsFile::LoadResult settings = SettingsFile::Load(context.programFolder);
        if (settings.read) {
            if (port.isEmpty())
                port = PortName(settings.settings.keyerPort);
            if (wpm == 0)
                wpm = settings.settings.cwSpeed;
        }
    }
    if (wpm == 0)
        wpm = PersonalSettings::MinCwSpeed;

    InstallKeyLineEmergencyRelease();
    std::unique_ptr<TKeyLine> line;
    QString error;
    // Tests read back what was keyed through a recording stand-in line.
    if (const QString record = qEnvironmentVariable("TARVOX_KEYLINE_RECORD"); !record.isEmpty())
        line = OpenRecordingKeyLine(record, &error);
    else if (!port.isEmpty() && port.compare(u"Ninguno", Qt::CaseInsensitive) != 0)
        line = OpenKeyLine(port, &error);
    if (!error.isEmpty()) {
        context.err << error << '\n';
        return CliFailure;
    }

    TKeyer keyer;
    keyer.SetLine(line.get());
    keyer.Append(words.join(u' '));
    std::mutex doneLock;
    std::condition_variable doneSignal;
    bool done = false;
    QObject::connect(&keyer, &TKeyer::TransmissionEnded, &keyer, [&] {
        const std::lock_guard guard(doneLock);
        done = true;
        doneSignal.notify_one();
    }, Qt::DirectConnection);
    // A text of unkeyed characters only still ends: the end is reported after the
    // first character taken.
    THiResTimer timer;
    timer.SetInterval(std::chrono::milliseconds(1000 / wpm));
    timer.SetOnTimer([&keyer] { keyer.KeyerTick(); });
    timer.Start();
    {
        std::unique_lock guard(doneLock);
        doneSignal.wait(guard, [&done] { return done; });
    }
    timer.Stop();
    keyer.SetLine(nullptr);
    line.reset(); // key up and close
    return CliOk;
}

const CliRegistrar registrar("cw", "cw [--port \"COM n\"|\"LPT n\"|DISPOSITIVO] [--wpm N] TEXTO", KeyText);

} // namespace
