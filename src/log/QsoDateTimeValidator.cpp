#include "log/QsoDateTimeValidator.h"

#include <QDate>
#include <QTime>

namespace {

bool AllDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool QsoDateTimeValidator::IsRealDate(const QString& text)
{
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-' || !AllDigits(QStringView(text).left(4))
        || !AllDigits(QStringView(text).mid(5, 2)) || !AllDigits(QStringView(text).mid(8, 2)))
        return false;
    const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    return date.isValid() && date.year() >= 1900 && date.year() <= 2099;
}

bool QsoDateTimeValidator::IsRealTime(const QString& text)
{
    if (text.size() != 4 || !AllDigits(text))
        return false;
    return QTime(text.left(2).toInt(), text.mid(2, 2).toInt()).isValid();
}

QValidator::State QsoDateTimeValidator::validate(QString& input, int&) const
{
    return (m_field == Field::Date ? IsRealDate(input) : IsRealTime(input)) ? Acceptable : Intermediate;
}
