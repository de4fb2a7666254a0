#include "log/CountryInformation.h"

QStringList SplitCountryInformation(const QString& line)
{
    QStringList fields;
    if (line.isEmpty())
        return fields;
    fields.reserve(9);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes stands for one quote.
                if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}
