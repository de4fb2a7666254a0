#pragma once

#include <QValidator>

// Turns whatever is typed or pasted into upper case before the field takes it, so
// change handlers only ever see upper-case text.
class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
