/*
 * Converts a frequency between whole hertz and kHz text, and packs that text into the own-locator
 * line and back. The arithmetic is on 64-bit integers, so no floating-point error enters. ToHz is
 * the single validity test: packing, splitting and both export formats treat its 0 as no
 * frequency.
 */
#include "log/QsoFrequency.h"

#include <QRegularExpression>

namespace QsoFrequency {

namespace {

const QString& Suffix()
{
    static const QString suffix = QStringLiteral(" kHz");
    return suffix;
}

// Decimal digits of value / divisor with the zeros at the end of the fraction dropped.
QString Decimal(std::int64_t value, std::int64_t divisor, int decimals)
{
    QString text = QString::number(value / divisor);
    const std::int64_t fraction = value % divisor;
    if (fraction != 0) {
        // The zero padding keeps the place value: 14025050 Hz leaves 50, padded to "050" and
        // trimmed to "05", giving "14025.05" and not "14025.5".
        QString digits = QString::number(fraction).rightJustified(decimals, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text;
}

} // namespace

QString FromHz(std::int64_t hz)
{
    return hz > 0 ? Decimal(hz, 1000, 3) : QString();
}

std::int64_t ToHz(const QString& kHz)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,9})(?:\\.([0-9]{1,3}))?$"));
    const QRegularExpressionMatch match = form.match(kHz);
    if (!match.hasMatch())
        return 0;
    const std::int64_t whole = match.captured(1).toLongLong();
    // Padding on the right turns ".3" into 300 Hz; an absent fraction captures nothing and becomes
    // "000".
    const std::int64_t hz = whole * 1000 + match.captured(2).leftJustified(3, u'0').toLongLong();
    return hz;
}

QString StoredOwnLocator(const QString& ownLocator, const QString& kHz)
{
    return ownLocator.isEmpty() && ToHz(kHz) > 0 ? kHz + Suffix() : ownLocator;
}

void SplitOwnLocator(const QString& stored, QString& ownLocator, QString& kHz)
{
    if (stored.endsWith(Suffix())) {
        const QString value = stored.chopped(Suffix().size());
        // The suffix alone does not decide: text before it that is no valid frequency leaves the
        // whole line as locator.
        if (ToHz(value) > 0) {
            ownLocator.clear();
            kHz = value;
            return;
        }
    }
    ownLocator = stored;
    kHz.clear();
}

QString CabrilloKHz(const QString& kHz)
{
    const std::int64_t hz = ToHz(kHz);
    return hz > 0 ? QString::number(hz / 1000) : QString();
}

QString AdifMHz(const QString& kHz)
{
    const std::int64_t hz = ToHz(kHz);
    return hz > 0 ? Decimal(hz, 1000000, 6) : QString();
}

} // namespace QsoFrequency
