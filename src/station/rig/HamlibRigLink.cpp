/*
 * Drives one radio through libhamlib, either on a serial port or through a rigctld daemon. Open()
 * builds and configures a Hamlib handle, and a non-null m_rig marks the link as open for the other
 * calls. Each radio call passes a bad return code to Failed(), which decides whether the link
 * survives: a refused command keeps it, anything else closes it. After such a closing, the calls
 * report no connection until Open() succeeds again. Nothing here locks, so one thread at a time
 * must use a link.
 */
#include "station/rig/HamlibRigLink.h"

#include <hamlib/rig.h>

#include <mutex>

namespace {

void QuietHamlib()
{
    // Hamlib prints its traces on stderr by default; the program reports errors itself.
    static std::once_flag once;
    // The debug level is global to the process, so setting it once serves every link.
    std::call_once(once, [] { rig_set_debug(RIG_DEBUG_NONE); });
}

// Counts the first attempt too: the retry loop starts at 1, so 2 allows one more rig_open.
constexpr int kDaemonOpenAttempts = 2;

// Callers that don't want the text may pass nullptr, as RigPoller does for its last PTT release.
void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Hamlib's error text is its saved debug trace with the reason on the last line; the
// operator gets the reason only.
QString Reason(int code)
{
    // Skipping empty sections matters when the text ends in a newline: "trace\nreason\n" gives
    // "reason", not an empty string.
    return QString::fromLocal8Bit(rigerror(code)).section(u'\n', -1, -1, QString::SectionSkipEmpty).trimmed();
}

} // namespace

// Stores the settings without contacting the radio; that waits for Open().
HamlibRigLink::HamlibRigLink(RigSettings settings, int timeoutMs) : m_settings(std::move(settings)), m_timeoutMs(timeoutMs)
{
    QuietHamlib();
}

HamlibRigLink::~HamlibRigLink()
{
    Close();
}

QString HamlibRigLink::Description() const
{
    if (m_settings.kind == RigSettings::Kind::Rigctld)
        return QStringLiteral("rigctld en %1").arg(m_settings.address);
    return QStringLiteral("modelo %1 en %2").arg(m_settings.model).arg(m_settings.port);
}

QString HamlibRigLink::SettingsProblem(const RigSettings& settings)
{
    switch (settings.kind) {
    case RigSettings::Kind::None:
        return {};
    case RigSettings::Kind::Serial:
        // The network model is refused here because it expects a host and port, not a serial
        // device.
        if (settings.model <= 0 || settings.model == RIG_MODEL_NETRIGCTL)
            return QStringLiteral("Indique el número de modelo de Hamlib del equipo (rigctl --list).");
        if (settings.port.isEmpty())
            return QStringLiteral("Indique el puerto serie del equipo, por ejemplo /dev/ttyUSB0.");
        if (settings.speed <= 0)
            return QStringLiteral("La velocidad del puerto serie debe ser un número de bits por segundo.");
        return {};
    case RigSettings::Kind::Rigctld: {
        // The last colon splits host from port, so a host that contains colons still works.
        // "localhost:4532" gives 4532; ":4532" has no host, "localhost" no colon and "localhost:"
        // no digits, and all three are refused.
        const qsizetype colon = settings.address.lastIndexOf(u':');
        bool ok = false;
        const int port = colon > 0 ? settings.address.mid(colon + 1).toInt(&ok) : 0;
        if (!ok || port < 1 || port > 65535)
            return QStringLiteral("La dirección de rigctld «%1» no es válida: debe ser equipo:puerto, por "
                                  "ejemplo localhost:4532.")
                .arg(settings.address);
        return {};
    }
    }
    // Reached when kind holds a number outside the enum, for example one cast from a stored
    // integer.
    return QStringLiteral("Tipo de conexión con el equipo desconocido.");
}

bool HamlibRigLink::Open(QString* error)
{
    // Lets Open() be called on an open link without leaking the previous handle.
    Close();
    if (m_settings.kind == RigSettings::Kind::None) {
        SetError(error, QStringLiteral("No hay ningún equipo configurado."));
        return false;
    }
    const bool daemon = m_settings.kind == RigSettings::Kind::Rigctld;
    const rig_model_t model = daemon ? RIG_MODEL_NETRIGCTL : m_settings.model;
    m_rig = rig_init(model);
    if (!m_rig) {
        SetError(error, QStringLiteral("Hamlib no conoce el modelo de equipo %1.").arg(m_settings.model));
        return false;
    }
    const QByteArray path = (daemon ? m_settings.address : m_settings.port).toLocal8Bit();
    // The path, time-out, retries and speed go in between rig_init, which fills the handle with
    // the model's defaults, and rig_open, which uses them.
    rig_set_conf(m_rig, rig_token_lookup(m_rig, "rig_pathname"), path.constData());
    m_rig->state.rigport.timeout = m_timeoutMs;
    // Without this, a silent radio would hold the caller for one time-out per retry.
    m_rig->state.rigport.retry = 0;
    if (!daemon)
        m_rig->state.rigport.parm.serial.rate = m_settings.speed;
    int code = rig_open(m_rig);
    // rigctld 4.5 now and then leaves a fresh connection unanswered; a second connection
    // gets its answer at once, so a failed opening is tried again before it counts. Only
    // once: a daemon that is really stuck holds the poller, and the program's exit, for
    // each attempt's time-out.
    for (int attempt = 1; daemon && attempt < kDaemonOpenAttempts && code != RIG_OK; ++attempt)
        code = rig_open(m_rig);
    // Hamlib answers from a cache for half a second by default: the poll would see a
    // turn of the dial that late. Every reading asks the radio.
    if (code == RIG_OK)
        rig_set_cache_timeout_ms(m_rig, HAMLIB_CACHE_ALL, 0);
    if (code != RIG_OK) {
        SetError(error, QStringLiteral("No se puede conectar con el equipo (%1): %2")
                            .arg(Description(), Reason(code)));
        // The handle was never opened, so it is freed without rig_close; clearing the pointer
        // keeps IsOpen() false.
        rig_cleanup(m_rig);
        m_rig = nullptr;
        return false;
    }
    return true;
}

void HamlibRigLink::Close()
{
    // Makes a second Close() harmless: Open(), Failed() and the destructor call it without
    // checking first.
    if (!m_rig)
        return;
    rig_close(m_rig);
    rig_cleanup(m_rig);
    m_rig = nullptr;
}

// Returns false on both paths, so callers can return its result directly. Hamlib reports errors as
// negated codes, hence the sign change before comparing.
bool HamlibRigLink::Failed(int code, QString* error)
{
    // A command the radio cannot do says nothing about the connection.
    const int kind = code < 0 ? -code : code;
    if (kind == RIG_EINVAL || kind == RIG_ENIMPL || kind == RIG_ENAVAIL || kind == RIG_ERJCTED
        || kind == RIG_ENTARGET) {
        SetError(error, QStringLiteral("El equipo no admite la orden (%1): %2")
                            .arg(Description(), Reason(code)));
        return false;
    }
    SetError(error, QStringLiteral("El equipo no contesta (%1): %2")
                        .arg(Description(), Reason(code)));
    Close();
    return false;
}

bool HamlibRigLink::ReadState(RigState& state, QString* error)
{
    if (!m_rig) {
        SetError(error, QStringLiteral("Sin conexión con el equipo"));
        return false;
    }
    freq_t hz = 0;
    int code = rig_get_freq(m_rig, RIG_VFO_CURR, &hz);
    if (code != RIG_OK)
        return Failed(code, error);
    rmode_t mode = RIG_MODE_NONE;
    pbwidth_t width = 0;
    code = rig_get_mode(m_rig, RIG_VFO_CURR, &mode, &width);
    if (code != RIG_OK)
        return Failed(code, error);
    // Hamlib's frequency is a double: adding 0.5 before truncating turns 14025299.9999 into
    // 14025300. The state is written after both readings succeed, so a failure leaves the caller's
    // copy untouched.
    state.frequencyHz = static_cast<std::int64_t>(hz + 0.5);
    state.mode = QString::fromLatin1(rig_strrmode(mode));
    return true;
}

bool HamlibRigLink::SetFrequency(std::int64_t hz, QString* error)
{
    if (!m_rig) {
        SetError(error, QStringLiteral("Sin conexión con el equipo"));
        return false;
    }
    const int code = rig_set_freq(m_rig, RIG_VFO_CURR, static_cast<freq_t>(hz));
    // Failed() runs just for an error code and yields false, so the expression is also the result.
    return code == RIG_OK || Failed(code, error);
}

bool HamlibRigLink::SetMode(const QString& mode, QString* error)
{
    if (!m_rig) {
        SetError(error, QStringLiteral("Sin conexión con el equipo"));
        return false;
    }
    const rmode_t parsed = rig_parse_mode(mode.toLatin1().constData());
    // An unknown name stops here: nothing is sent and the link stays open.
    if (parsed == RIG_MODE_NONE) {
        SetError(error, QStringLiteral("Modo de equipo desconocido: %1").arg(mode));
        return false;
    }
    const int code = rig_set_mode(m_rig, RIG_VFO_CURR, parsed, RIG_PASSBAND_NOCHANGE);
    return code == RIG_OK || Failed(code, error);
}

bool HamlibRigLink::SetPtt(bool on, QString* error)
{
    if (!m_rig) {
        SetError(error, QStringLiteral("Sin conexión con el equipo"));
        return false;
    }
    // On false, whether refused or timed out, RigPoller leaves its record of the keyed state
    // unchanged.
    const int code = rig_set_ptt(m_rig, RIG_VFO_CURR, on ? RIG_PTT_ON : RIG_PTT_OFF);
    return code == RIG_OK || Failed(code, error);
}
