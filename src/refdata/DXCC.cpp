#include "refdata/DXCC.h"

#include "app/TextFile.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

// Comma text as the country file's consumers split it: pieces separated by "," or by
// runs of blanks; an empty piece before a leading or after a trailing "," counts.
QStringList SplitCommaText(const QString& text)
{
    QStringList pieces;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && IsBlankOrControl(text[i]))
        ++i;
    while (i < n) {
        const qsizetype start = i;
        while (i < n && !IsBlankOrControl(text[i]) && text[i] != u',')
            ++i;
        pieces.append(text.mid(start, i - start));
        while (i < n && IsBlankOrControl(text[i]))
            ++i;
        if (i < n && text[i] == u',') {
            if (i + 1 == n)
                pieces.append(QString());
            do
                ++i;
            while (i < n && IsBlankOrControl(text[i]));
        }
    }
    return pieces;
}

// Takes the longest piece (the first of equal length) out of the list.
QString TakeLongest(QStringList& pieces)
{
    if (pieces.isEmpty())
        return QString();
    qsizetype best = 0;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (pieces[i].size() > pieces[best].size())
            best = i;
    }
    return pieces.takeAt(best);
}

// The part of text before its last digit, followed by digit; text with no digit gets
// the digit appended.
QString ReplaceLastDigit(const QString& text, QChar digit)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (IsAsciiDigit(text[i]))
            return text.left(i) + digit;
    }
    return text + digit;
}

QString WithoutLeadingZeros(const QString& text)
{
    qsizetype i = 0;
    while (i + 1 < text.size() && text[i] == u'0')
        ++i;
    return text.mid(i);
}

// The text between open and the next close of alias, or a null view when absent.
QStringView Enclosed(QStringView alias, QChar open, QChar close)
{
    const qsizetype start = alias.indexOf(open);
    if (start < 0)
        return QStringView();
    const qsizetype end = alias.indexOf(close, start + 1);
    if (end < 0)
        return QStringView();
    const QStringView inside = alias.mid(start + 1, end - start - 1).trimmed();
    // Keep "()" distinguishable from no brackets at all.
    return inside.isNull() ? QStringView(u"") : inside;
}

struct Header
{
    QString name, cq, itu, continent, latitude, longitude, offset, prefix, aliases;
};

// Splits a record into its nine ":" fields; false when it has fewer.
bool SplitHeader(const QString& record, Header& header)
{
    QString* fields[8] = {&header.name,     &header.cq,        &header.itu,    &header.continent,
                          &header.latitude, &header.longitude, &header.offset, &header.prefix};
    qsizetype start = 0;
    for (QString* field : fields) {
        const qsizetype colon = record.indexOf(u':', start);
        if (colon < 0)
            return false;
        *field = record.mid(start, colon - start).trimmed();
        start = colon + 1;
    }
    header.aliases = record.mid(start).trimmed();
    header.cq = WithoutLeadingZeros(header.cq);
    header.itu = WithoutLeadingZeros(header.itu);
    return true;
}

// Joins each entity's lines into one record: its header followed directly by its
// alias lines. A "#" zone-exception group becomes "heading,aliases," so its heading
// prefix and aliases join the entity's list; the ";" that closes the group turns into
// "," so the alias after the group is kept.
QStringList JoinRecords(const QStringList& lines)
{
    QStringList records;
    bool inGroup = false;
    const auto append = [&records](const QString& text) {
        if (!records.isEmpty())
            records.last() += text;
    };
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QChar first = line[0];
        if (first == u'#') {
            const qsizetype colon = line.indexOf(u':');
            const QString heading = (colon < 0 ? line.mid(1) : line.mid(1, colon - 1)).trimmed();
            QString rest = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
            inGroup = !rest.endsWith(u';');
            if (!inGroup)
                rest.back() = u',';
            append(heading + u',' + rest);
        } else if (first.isSpace()) {
            QString text = line.trimmed();
            if (inGroup && text.endsWith(u';')) {
                text.back() = u',';
                inGroup = false;
            }
            append(text);
        } else {
            records.append(line);
            inGroup = false;
        }
    }
    return records;
}

} // namespace

TDXCC::TDXCC() = default;

void TDXCC::Clear()
{
    m_entries.clear();
    m_bestByKey.clear();
    m_exactCalls.clear();
    m_entityPrefixes.clear();
    m_longestKey = 0;
}

bool TDXCC::LoadCountryFile(const QString& path, int includeStarred, QString* error)
{
    Clear();
    QStringList lines;
    if (!TextFile::ReadLines(path, lines, error))
        return false;
    LoadCountryLines(lines, includeStarred);
    return true;
}

void TDXCC::LoadCountryLines(const QStringList& lines, int includeStarred)
{
    Clear();
    struct Sortable
    {
        QString sortText; // key padded to 16 characters, then the details
        Entry entry;
    };
    QList<Sortable> sortable;
    QHash<QString, QString> exact;
    // Today's file has about 20,000 exact calls; growing the hash step by step is costly.
    exact.reserve(lines.size() * 8);
    QSet<QString> prefixes;

    for (const QString& record : JoinRecords(lines)) {
        Header header;
        if (!SplitHeader(record, header))
            continue;
        QString primary = header.prefix;
        if (includeStarred != 0 && primary.startsWith(u'*'))
            primary.remove(0, 1);
        if (primary.startsWith(u'*'))
            continue;
        QString headerDetails;

        for (const QStringView rawAlias : QStringView(header.aliases).split(u',')) {
            QStringView alias = rawAlias.trimmed();
            if (alias.isEmpty())
                break;
            const bool isExact = alias.startsWith(u'=');
            if (isExact)
                alias = alias.mid(1);

            // Overrides are rare: the header's fields are shared unless one is present.
            QString cq = header.cq;
            QString itu = header.itu;
            QString latitude = header.latitude;
            QString longitude = header.longitude;
            QString continent = header.continent;
            QString offset = header.offset;
            qsizetype end = 0;
            while (end < alias.size() && !QStringView(u"([<{~;").contains(alias[end]))
                ++end;
            if (end < alias.size()) {
                if (const QStringView v = Enclosed(alias, u'(', u')'); !v.isNull())
                    cq = WithoutLeadingZeros(v.toString());
                if (const QStringView v = Enclosed(alias, u'[', u']'); !v.isNull())
                    itu = WithoutLeadingZeros(v.toString());
                // Today's files may also override the position, continent and time offset.
                const QStringView position = Enclosed(alias, u'<', u'>');
                if (const qsizetype slash = position.indexOf(u'/'); slash > 0) {
                    latitude = position.left(slash).trimmed().toString();
                    longitude = position.mid(slash + 1).trimmed().toString();
                }
                if (const QStringView v = Enclosed(alias, u'{', u'}'); !v.isEmpty())
                    continent = v.toString();
                if (const QStringView v = Enclosed(alias, u'~', u'~'); !v.isEmpty())
                    offset = v.toString();
            }
            const QString key = NormaliseCall(alias.left(end).trimmed().toString());

            // Aliases without overrides share their entity's details.
            const bool plain = cq == header.cq && itu == header.itu && latitude == header.latitude
                               && longitude == header.longitude && continent == header.continent
                               && offset == header.offset;
            const QString details = plain && !headerDetails.isNull()
                                        ? headerDetails
                                        : u",["_s + primary + u"],\""_s + header.name + u"\","_s + cq + u','
                                              + itu + u',' + continent + u',' + latitude + u',' + longitude
                                              + u',' + offset;
            if (plain && headerDetails.isNull())
                headerDetails = details;
            prefixes.insert(primary);
            if (isExact) {
                if (key.isEmpty())
                    continue;
                // The same call under two entities: the first that lists it wins, as
                // the country file's makers intend (4U1VIC under Vienna Intl Ctr, which
                // comes before Austria when starred entities count).
                if (!exact.contains(key))
                    exact.insert(key, details);
                continue;
            }
            QString sortText = key;
            if (sortText.size() < 16)
                sortText.append(QString(16 - sortText.size(), u' '));
            sortText += details;
            sortable.append({sortText, {key, details}});
        }
    }

    // Case-insensitive, character code order, the blank lowest: a longer key sorts
    // after the shorter keys it begins with, and among entries of the same key the one
    // sorting last wins, as in the original table walk.
    std::stable_sort(sortable.begin(), sortable.end(), [](const Sortable& a, const Sortable& b) {
        return QString::compare(a.sortText, b.sortText, Qt::CaseInsensitive) < 0;
    });
    sortable.erase(std::unique(sortable.begin(), sortable.end(),
                               [](const Sortable& a, const Sortable& b) {
                                   return QString::compare(a.sortText, b.sortText, Qt::CaseInsensitive) == 0;
                               }),
                   sortable.end());
    m_entries.reserve(sortable.size());
    for (Sortable& item : sortable) {
        if (!item.entry.key.isEmpty()) {
            m_bestByKey.insert(item.entry.key, m_entries.size());
            m_longestKey = std::max(m_longestKey, item.entry.key.size());
        }
        m_entries.append(std::move(item.entry));
    }
    m_exactCalls = std::move(exact);
    m_entityPrefixes = QStringList(prefixes.begin(), prefixes.end());
    std::sort(m_entityPrefixes.begin(), m_entityPrefixes.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

QString TDXCC::LookupNormalised(const QString& normalised) const
{
    if (const auto it = m_exactCalls.constFind(normalised); it != m_exactCalls.constEnd())
        return normalised + *it;
    // Only calls beginning with a digit or an upper-case letter have entries.
    const QChar first = normalised[0];
    if (!IsAsciiDigit(first) && !(first >= u'A' && first <= u'Z'))
        return QString();
    // The longest key that begins the call wins.
    for (qsizetype length = std::min(normalised.size(), m_longestKey); length > 0; --length) {
        const auto it = m_bestByKey.constFind(normalised.left(length));
        if (it != m_bestByKey.constEnd())
            return normalised + m_entries[*it].details;
    }
    return QString();
}

QString TDXCC::LookupCall(const QString& call) const
{
    const QString normalised = NormaliseCall(call);
    if (normalised.isEmpty())
        return QString();
    const QString line = LookupNormalised(normalised);
    if (!line.isEmpty())
        return line;
    // "EA4ABC/P" normalises to "P/EA4ABC", and "EA4ABC/A" to "A/EA4ABC"; neither prefix
    // is a country, so the base call decides.
    if (normalised.startsWith(u"P/") || normalised.startsWith(u"A/"))
        return LookupCall(normalised.mid(2));
    return QString();
}

void TDXCC::GetEntityPrefixes(QStringList& list) const
{
    list.append(m_entityPrefixes);
}

QString TDXCC::NormaliseCall(const QString& call)
{
    // Most calls and aliases are one piece, which is its own normal form.
    if (!call.isEmpty() && std::none_of(call.begin(), call.end(), [](QChar c) {
            return c == u'/' || c == u',' || IsBlankOrControl(c);
        }))
        return call;
    QString text = call;
    text.replace(u'/', u',');
    QStringList pieces = SplitCommaText(text);

    if (pieces.size() > 1 && (pieces.last() == u"MM" || pieces.last() == u"AM"))
        return QString();
    if (pieces.isEmpty() || pieces.size() > 3)
        return QString();
    if (pieces.size() > 1) {
        const QString& last = pieces.last();
        if (last == u"M" || last == u"QRP" || last == u"BCN" || last == u"B")
            pieces.removeLast();
    }

    const QString base = TakeLongest(pieces);
    QString prefix = TakeLongest(pieces);
    QString suffix = pieces.isEmpty() ? QString() : pieces.first();

    if (prefix.size() == 1 && IsAsciiDigit(prefix[0])) {
        const QChar digit = prefix[0];
        for (qsizetype i = base.size() - 1; i >= 0; --i) {
            if (IsAsciiDigit(base[i])) {
                prefix = base.left(i) + digit;
                break;
            }
        }
    }
    if (suffix.size() >= 2)
        return QString();
    if (suffix.size() == 1) {
        const QChar c = suffix[0];
        if (IsAsciiDigit(c)) {
            prefix = ReplaceLastDigit(prefix, c);
            suffix.clear();
        } else if (c != u'P' && c != u'A') {
            return QString();
        }
    }

    QString result = prefix + u'/' + base + u'/' + suffix;
    if (result.startsWith(u'/'))
        result.remove(0, 1);
    if (result.endsWith(u'/'))
        result.chop(1);
    return result;
}
