#include "station/modem/WavFile.h"

#include "app/TextFile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatExtensible = 0xFFFE;

quint16 U16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 U32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

void SetText(QString* text, const QString& value)
{
    if (text)
        *text = value;
}

} // namespace

bool WavFile::Parse(const QByteArray& bytes, QString* reason)
{
    samples.clear();
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        SetText(reason, QStringLiteral("no es un fichero WAV (falta la cabecera RIFF/WAVE)"));
        return false;
    }
    bool haveFormat = false;
    int channels = 0;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const char* chunk = data + pos;
        const qsizetype chunkSize = U32(chunk + 4);
        const qsizetype body = pos + 8;
        const qsizetype available = std::min(chunkSize, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) {
                SetText(reason, QStringLiteral("el bloque de formato está incompleto"));
                return false;
            }
            quint16 format = U16(data + body);
            channels = U16(data + body + 2);
            const quint32 rate = U32(data + body + 4);
            const quint16 bits = U16(data + body + 14);
            if (format == FormatExtensible && available >= 26)
                format = U16(data + body + 24);
            if (format != FormatPcm || bits != 16) {
                SetText(reason, QStringLiteral("formato de audio no admitido (se necesita PCM de 16 bits)"));
                return false;
            }
            if (channels < 1) {
                SetText(reason, QStringLiteral("el fichero no tiene canales de audio"));
                return false;
            }
            if (rate < quint32(MinimumRate) || rate > quint32(MaximumRate)) {
                SetText(reason, QStringLiteral("frecuencia de muestreo no admitida: %1 Hz (de %2 a %3 Hz)")
                                    .arg(rate).arg(MinimumRate).arg(MaximumRate));
                return false;
            }
            sampleRate = int(rate);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                SetText(reason, QStringLiteral("el bloque de datos llega antes que el de formato"));
                return false;
            }
            const qsizetype frameBytes = 2 * qsizetype(channels);
            const qsizetype frames = available / frameBytes;
            samples.resize(size_t(frames));
            for (qsizetype i = 0; i < frames; ++i)
                samples[size_t(i)] = float(qint16(U16(data + body + i * frameBytes))) / 32768.0f;
            return true;
        }
        pos = body + chunkSize + (chunkSize & 1);
    }
    SetText(reason, haveFormat ? QStringLiteral("falta el bloque de datos")
                               : QStringLiteral("falta el bloque de formato"));
    return false;
}

QByteArray WavFile::Encode() const
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray bytes(44 + qsizetype(dataBytes), '\0');
    char* p = bytes.data();
    std::memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(36 + dataBytes, p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(FormatPcm, p + 20);
    qToLittleEndian<quint16>(1, p + 22);
    qToLittleEndian<quint32>(quint32(sampleRate), p + 24);
    qToLittleEndian<quint32>(quint32(sampleRate) * 2, p + 28);
    qToLittleEndian<quint16>(2, p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(dataBytes, p + 40);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float x = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        qToLittleEndian<qint16>(qint16(std::lround(std::clamp(x * 32768.0f, -32768.0f, 32767.0f))), p + 44 + 2 * i);
    }
    return bytes;
}

bool WavFile::Read(const QString& path, QString* error)
{
    QByteArray bytes;
    if (!TextFile::ReadBytes(path, bytes, error))
        return false;
    QString reason;
    if (!Parse(bytes, &reason)) {
        SetText(error, QStringLiteral("El fichero %1 no es un WAV válido: %2").arg(path, reason));
        return false;
    }
    return true;
}

bool WavFile::Write(const QString& path, QString* error) const
{
    return TextFile::WriteBytes(path, Encode(), error);
}
