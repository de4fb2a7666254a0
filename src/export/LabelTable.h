#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>

// The export look-ups: a fixed table from band or mode label to text, compared exactly
// and case-sensitively, with a fallback for any other label.
struct LabelPair
{
    QStringView label;
    QStringView text;
};

template <std::size_t N>
QString LookUpLabel(const LabelPair (&table)[N], const QString& label, QStringView fallback = {})
{
    for (const LabelPair& pair : table) {
        if (pair.label == label)
            return pair.text.toString();
    }
    return fallback.toString();
}
