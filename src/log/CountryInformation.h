#pragma once

#include <QString>
#include <QStringList>

// Splits a country information line into the nine-field list the rules modules
// receive: fields separated by ","; a field in double quotes (the entity name) keeps
// its commas and blanks and loses the quotes. An empty line gives an empty list.
QStringList SplitCountryInformation(const QString& line);
