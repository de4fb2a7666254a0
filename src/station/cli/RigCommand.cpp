#include "app/SettingsFile.h"
#include "app/cli/CliCommand.h"
#include "station/rig/HamlibRigLink.h"
#include "station/rig/RigBandPlan.h"
#include "station/rig/RigSync.h"

#include <QFile>

// tarvox-cli [--dir DIR] rig [--rig MODEL --port DEVICE [--speed N] | --rigctld HOST:PORT] status
// Reads the radio once and prints its frequency and mode, for scripts and for finding
// out why the window says "Sin conexión con el equipo". Without a rig option the rig of
// the settings file of --dir is used, and without one rigctld at localhost:4532.
namespace {

int Usage(CliContext& context)
{
    context.err << "Uso: tarvox-cli rig [--rig MODELO --port DISPOSITIVO [--speed N] | --rigctld EQUIPO:PUERTO] "
                   "status\n";
    return CliUsage;
}

bool ReadNumber(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value > 0;
}

int RigStatus(CliContext& context, const QStringList& args)
{
    RigSettings rig;
    bool given = false;
    QString command;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--rig" && hasValue) {
            if (!ReadNumber(args[++i], rig.model)) {
                context.err << "El modelo de equipo debe ser un número de Hamlib (rigctl --list): " << args[i]
                            << '\n';
                return CliFailure;
            }
            rig.kind = RigSettings::Kind::Serial;
            given = true;
        } else if (arg == u"--port" && hasValue) {
            rig.port = args[++i];
            rig.kind = RigSettings::Kind::Serial;
            given = true;
        } else if (arg == u"--speed" && hasValue) {
            if (!ReadNumber(args[++i], rig.speed)) {
                context.err << "La velocidad debe ser un número de bits por segundo: " << args[i] << '\n';
                return CliFailure;
            }
        } else if (arg == u"--rigctld" && hasValue) {
            rig.kind = RigSettings::Kind::Rigctld;
            rig.address = args[++i];
            given = true;
        } else if (arg.startsWith(u"--") || !command.isEmpty()) {
            return Usage(context);
        } else {
            command = arg;
        }
    }
    if (command != u"status")
        return Usage(context);
    if (!given) {
        if (!context.programFolder.isEmpty())
            rig = SettingsFile::LoadRigSettings(context.programFolder);
        if (rig.kind == RigSettings::Kind::None)
            rig.kind = RigSettings::Kind::Rigctld;
    }
    if (const QString problem = HamlibRigLink::SettingsProblem(rig); !problem.isEmpty()) {
        context.err << problem << '\n';
        return CliFailure;
    }

    HamlibRigLink link(rig, 2000);
    QString error;
    RigState state;
    if (!link.Open(&error) || !link.ReadState(state, &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    const QString band = RigBandPlan::BandOf(state.frequencyHz);
    context.out << "Frecuencia: " << state.frequencyHz << " Hz (" << RigSync::DisplayText(state.frequencyHz)
                << ")\n"
                << "Modo: " << state.mode << '\n'
                << "Banda: " << (band.isEmpty() ? QStringLiteral("fuera de las bandas del log") : band) << '\n';
    return CliOk;
}

const CliRegistrar registrar("rig",
                             "rig [--rig MODELO --port DISPOSITIVO [--speed N] | --rigctld EQUIPO:PUERTO] status",
                             RigStatus);

} // namespace
