#pragma once

#include "rules/Concurso.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The contest catalogue: one instance of every rules module, in roster order. Positions
// are 1 to Count(), the contest's number in the roster ("Atlántico" is 1, "CQ-WW-CW" 20).
//
// Build() discards the previous instances and creates new ones, which returns every
// module's lists and flags to their initial values while the station data stored by
// SetStation stay until the next SetStation. Pointers from Module() are valid until the
// next Build() or the catalogue's end: rebuild only once the open contest is closed.
class TContestCatalogue
{
public:
    // The contest selector's first item, which chooses no contest.
    static QString Placeholder();

    TContestCatalogue();

    void Build();

    int Count() const;

    // The module at position 1..Count(); nullptr outside that range.
    TConcurso* Module(int position) const;

    // Position of the first module whose identifier equals id exactly (case-sensitive,
    // whole text); -1 when none does (the placeholder included).
    int Find(const QString& id) const;

    // The contest identifiers sorted for the selector: ascending, case-insensitive, by
    // Spanish collation (accents sort with their base letters).
    QStringList SortedIdentifiers() const;

    // The selector's items: the placeholder followed by SortedIdentifiers().
    QStringList SelectorItems() const;

private:
    std::vector<std::unique_ptr<TConcurso>> m_modules;
};
