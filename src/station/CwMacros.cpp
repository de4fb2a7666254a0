#include "station/CwMacros.h"

namespace {

QString Exchange(const QString& exchange, const CwMacroContext& context)
{
    if (!context.locatorContest)
        return exchange;
    return exchange + u' ' + context.ownLocator;
}

template<typename Bang>
QString Expand(const QString& text, const CwMacroContext& context, const QString& exchange, Bang bang)
{
    const QString withBlank = text + u' ';
    QString result;
    result.reserve(withBlank.size() + 16);
    for (const QChar c : withBlank) {
        if (c == u'*')
            result += context.ownCall.trimmed();
        else if (c == u'#')
            result += Exchange(exchange, context);
        else if (c == u'!')
            result += bang();
        else
            result += c;
    }
    return result;
}

} // namespace

QString CutNumbers(const QString& text)
{
    if (text.size() < 3)
        return text;
    QString result = text;
    for (int i = 0; i < 3 && result.at(i) == u'0'; ++i)
        result[i] = u'T';
    return result;
}

QString ExpandCwMacro(const QString& text, const CwMacroContext& context)
{
    return Expand(text, context, CutNumbers(context.sentExchange), [] { return QStringLiteral("!"); });
}

QString ExpandDigitalMacro(const QString& text, const CwMacroContext& context)
{
    return Expand(text, context, context.sentExchange, [&context] { return context.callsign.trimmed(); });
}
