#include "log/MarkLists.h"

#include <QStringList>

int MarkLists::BandIndex(const QString& band)
{
    static const QStringList labels{
        QStringLiteral("160m"), QStringLiteral("80m"), QStringLiteral("40m"), QStringLiteral("30m"),
        QStringLiteral("20m"),  QStringLiteral("17m"), QStringLiteral("15m"), QStringLiteral("12m"),
        QStringLiteral("10m"),  QStringLiteral("50"),  QStringLiteral("144"), QStringLiteral("432"),
        QStringLiteral("1.2G"), QStringLiteral("2.3G"), QStringLiteral("5.7G"), QStringLiteral("10G"),
        QStringLiteral("24G"),  QStringLiteral("47G")};
    return static_cast<int>(labels.indexOf(band)) + 1;
}

QString MarkLists::BaseCall(const QString& call)
{
    qsizetype bestStart = 0;
    qsizetype bestLength = -1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= call.size(); ++i) {
        if (i < call.size() && call.at(i) != u'/')
            continue;
        if (i - start > bestLength) {
            bestStart = start;
            bestLength = i - start;
        }
        start = i + 1;
    }
    return call.mid(bestStart, bestLength).toUpper();
}

int MarkLists::Clamp(int bandIndex)
{
    return bandIndex >= 0 && bandIndex < BandCount ? bandIndex : 0;
}

bool MarkLists::Test(Family& family, const QString& value, int bandIndex)
{
    QSet<QString>& list = family[static_cast<size_t>(Clamp(bandIndex))];
    const qsizetype before = list.size();
    list.insert(value.toUpper());
    return list.size() != before;
}

bool MarkLists::TestWorked(const QString& baseCall, int bandIndex)
{
    return Test(m_worked, baseCall, bandIndex);
}

bool MarkLists::IsWorked(const QString& baseCall, int bandIndex) const
{
    return m_worked[static_cast<size_t>(Clamp(bandIndex))].contains(baseCall.toUpper());
}

bool MarkLists::TestFirstMult(const QString& value, int bandIndex)
{
    return Test(m_firstMults, value, bandIndex);
}

bool MarkLists::TestSecondMult(const QString& value, int bandIndex)
{
    return Test(m_secondMults, value, bandIndex);
}

int MarkLists::FirstMultCount(int bandIndex) const
{
    return static_cast<int>(m_firstMults[static_cast<size_t>(Clamp(bandIndex))].size());
}

int MarkLists::SecondMultCount(int bandIndex) const
{
    return static_cast<int>(m_secondMults[static_cast<size_t>(Clamp(bandIndex))].size());
}

int MarkLists::WorkedCount(int bandIndex) const
{
    return static_cast<int>(m_worked[static_cast<size_t>(Clamp(bandIndex))].size());
}

const QSet<QString>& MarkLists::FirstMults(int bandIndex) const
{
    return m_firstMults[static_cast<size_t>(Clamp(bandIndex))];
}

const QSet<QString>& MarkLists::SecondMults(int bandIndex) const
{
    return m_secondMults[static_cast<size_t>(Clamp(bandIndex))];
}

void MarkLists::Clear()
{
    for (Family* family : {&m_worked, &m_firstMults, &m_secondMults})
        for (QSet<QString>& list : *family)
            list.clear();
}
