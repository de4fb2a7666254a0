#pragma once

#include <QValidator>

// The deferred-entry date ("aaaa-mm-dd") and time ("hhmm") fields: the input mask only
// asks for digits, so "2024-13-99" or "9977" would pass. A complete text that is not a
// real date or time stays in the field (the operator corrects it) but is not
// acceptable, so the entry refuses it and puts the focus there.
class QsoDateTimeValidator : public QValidator
{
public:
    enum class Field { Date, Time };

    explicit QsoDateTimeValidator(Field field, QObject* parent = nullptr) : QValidator(parent), m_field(field) {}

    State validate(QString& input, int& pos) const override;

    // True for a real date (year 1900 to 2099, month 1 to 12, a day of that month) or
    // a real time (00 to 23 hours, 00 to 59 minutes) written as the fields show them.
    static bool IsRealDate(const QString& text);
    static bool IsRealTime(const QString& text);

private:
    Field m_field;
};
