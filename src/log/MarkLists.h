#pragma once

#include <QSet>
#include <QString>

#include <array>

// The duplicate and multiplier lists: three families of 19 per-band lists (band index
// 0..18) of the base calls and multiplier values already counted. Values compare without
// regard to letter case; each is held once.
class MarkLists
{
public:
    static constexpr int BandCount = 19;

    // 1..18 for the band labels "160m" .. "47G" (compared exactly), 0 for any other text.
    static int BandIndex(const QString& band);

    // The longest "/"-separated piece of a call (the first of equal length), upper case.
    static QString BaseCall(const QString& call);

    // True when the base call is new on the band, which records it.
    bool TestWorked(const QString& baseCall, int bandIndex);
    // Looks without recording (the "DUPLICADO" warning while typing).
    bool IsWorked(const QString& baseCall, int bandIndex) const;

    // True when the value is new in the list of bandIndex, which records it.
    bool TestFirstMult(const QString& value, int bandIndex);
    bool TestSecondMult(const QString& value, int bandIndex);

    int FirstMultCount(int bandIndex) const;
    int SecondMultCount(int bandIndex) const;
    int WorkedCount(int bandIndex) const;

    // The values of a list, in no particular order (the boards sort what they show).
    const QSet<QString>& FirstMults(int bandIndex) const;
    const QSet<QString>& SecondMults(int bandIndex) const;

    void Clear();

private:
    using Family = std::array<QSet<QString>, BandCount>;
    static bool Test(Family& family, const QString& value, int bandIndex);
    static int Clamp(int bandIndex);

    Family m_worked;
    Family m_firstMults;
    Family m_secondMults;
};
