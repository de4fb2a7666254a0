#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// 16-bit PCM WAV files, the way audio goes in and out of the modem without a sound
// card. Reading accepts any channel count (the first channel is used), the extensible
// header, extra chunks, and a data size larger than the file (streams written
// without knowing their length); everything else gets a Spanish reason.
class WavFile
{
public:
    static constexpr int MinimumRate = 8000;     // Hz
    static constexpr int MaximumRate = 192000;   // Hz

    int sampleRate = 8000;
    std::vector<float> samples;   // -1..1

    // Parses WAV bytes; on failure returns false and the reason (Spanish, no file name).
    bool Parse(const QByteArray& bytes, QString* reason);
    // Mono 16-bit PCM bytes; samples beyond -1..1 are clipped.
    QByteArray Encode() const;

    // Whole files; the error names the file.
    bool Read(const QString& path, QString* error);
    bool Write(const QString& path, QString* error) const;
};
