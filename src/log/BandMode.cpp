#include "log/BandMode.h"

namespace BandMode {

QString BandUp(const QStringList& bands, const QString& current)
{
    if (bands.isEmpty())
        return {};
    const qsizetype i = bands.indexOf(current);
    return i <= 0 ? bands.last() : bands.at(i - 1);
}

QString BandDown(const QStringList& bands, const QString& current)
{
    if (bands.isEmpty())
        return {};
    const qsizetype i = bands.indexOf(current);
    return i < 0 || i + 1 >= bands.size() ? bands.first() : bands.at(i + 1);
}

QString NextMode(const QStringList& modes, const QString& current)
{
    if (modes.isEmpty())
        return {};
    const qsizetype i = modes.indexOf(current);
    return i < 0 || i + 1 >= modes.size() ? modes.first() : modes.at(i + 1);
}

bool TypedShortcut(const QString& text, const QStringList& bands, const QStringList& modes, QString& band,
                   QString& mode)
{
    if (text.isEmpty())
        return false;
    for (const QString& candidate : {QString(text + u'm'), QString(text + u'G'), text}) {
        if (bands.contains(candidate)) {
            band = candidate;
            return true;
        }
    }
    if (modes.contains(text)) {
        mode = text;
        return true;
    }
    return false;
}

QString DefaultReport(const QString& mode)
{
    if (mode == u"CW" || mode == u"RTTY" || mode == u"PSK")
        return QStringLiteral("599");
    if (mode == u"SSB" || mode == u"FM")
        return QStringLiteral("59");
    return QStringLiteral("??");
}

} // namespace BandMode
