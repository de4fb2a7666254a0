#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Turns a callsign into its DXCC entity, from a country file in the AD1C layout
// (wl_cty.dat): one header line of nine ":" fields per entity, then its aliases.
//
// Two alias kinds are kept apart:
//  - prefix aliases ("EA8", "K6(3)[6]", also whole calls of the old layout, which
//    match every call beginning with them);
//  - exact calls, written with a leading "=" in today's files ("=EF6"): they match
//    that one call only, and are looked up before the prefixes.
// Old-layout "#" zone-exception groups are read as extra aliases of their entity.
//
// The country information line LookupCall returns has nine comma-separated fields:
//   call,[prefix],"entity name",cq,itu,continent,latitude,longitude,offset
// latitude degrees north positive, longitude degrees WEST positive, offset in hours to
// add to local time to get UTC; zones without leading zeros; "." as decimal point.
//
// Usable without a window: the settings layer asks it about the own callsign.
class TDXCC
{
public:
    TDXCC();

    // Replaces the tables with the file's content. includeStarred non-zero keeps the
    // starred entities ("*IT9"), zero leaves them out so their calls fall to the parent
    // entity. On a read failure the tables are left empty, false is returned and error
    // receives a Spanish message. Any bytes are accepted: what does not parse is skipped.
    bool LoadCountryFile(const QString& path, int includeStarred, QString* error = nullptr);

    // Same as LoadCountryFile from lines already read.
    void LoadCountryLines(const QStringList& lines, int includeStarred);

    // The country information line of a call (upper case, as typed, portable forms
    // allowed), or an empty text when the call has no entity.
    QString LookupCall(const QString& call) const;

    // Appends the primary prefixes of the loaded entities (without "*"), sorted
    // case-insensitively, each once.
    void GetEntityPrefixes(QStringList& list) const;

    // The prefix/base/suffix form used for keys and calls alike: "EA4ABC/EA8" gives
    // "EA8/EA4ABC", "W1ABC/4" gives "W4/W1ABC", "EA4ABC/P" gives "P/EA4ABC",
    // "EA4ABC/M" gives "EA4ABC"; empty for calls without an entity ("/MM", "/AM") or
    // that do not normalise (four pieces, a long third piece).
    static QString NormaliseCall(const QString& call);

    // Sizes of the loaded tables: distinct (key, entity) prefix entries, distinct exact
    // calls, entities that contributed at least one entry.
    qsizetype PrefixEntryCount() const { return m_entries.size(); }
    qsizetype ExactCallCount() const { return m_exactCalls.size(); }
    qsizetype EntityCount() const { return m_entityPrefixes.size(); }

private:
    struct Entry
    {
        QString key;     // normalised alias; empty when the alias does not normalise
        QString details; // ",[prefix],"name",cq,itu,continent,lat,lon,offset"
    };

    QString LookupNormalised(const QString& normalised) const;
    void Clear();

    QList<Entry> m_entries;                // sorted like the original table; see .cpp
    QHash<QString, qsizetype> m_bestByKey; // key -> the entry that wins for that key
    QHash<QString, QString> m_exactCalls;  // normalised call -> details
    QStringList m_entityPrefixes;
    qsizetype m_longestKey = 0;
};
