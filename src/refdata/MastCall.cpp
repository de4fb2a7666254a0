#include "refdata/MastCall.h"

#include "app/TextFile.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The fragment as pair-alphabet bytes and "?", or empty when it holds anything else.
QByteArray FragmentBytes(const QString& fragment)
{
    const QString text = fragment.trimmed().toUpper();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c != u'?' && TMasterCallDB::AlphabetIndex(c) < 0)
            return QByteArray();
        bytes.append(static_cast<char>(c.unicode()));
    }
    return bytes;
}

bool MatchesAt(const char* call, qsizetype callLength, const QByteArray& fragment)
{
    const qsizetype n = fragment.size();
    const char* f = fragment.constData();
    for (qsizetype start = 0; start + n <= callLength; ++start) {
        qsizetype i = 0;
        while (i < n && (f[i] == '?' || f[i] == call[start + i]))
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

QString CallText(const char* call, qsizetype length)
{
    const QByteArray bytes = QByteArray::fromRawData(call, length);
    const bool ascii = std::all_of(call, call + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    QString text = ascii ? QString::fromLatin1(bytes) : TextFile::DecodeText(bytes);
    text.replace(u'_', u' ');
    return text;
}

} // namespace

TMasterCallDB::TMasterCallDB() = default;

const QString& TMasterCallDB::CorruptFileMessage()
{
    static const QString message = u"Error: Fichero DTA corrupto o no válido"_s;
    return message;
}

int TMasterCallDB::AlphabetIndex(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= '0' && c <= '9')
        return 26 + (c - '0');
    if (c == '/')
        return 36;
    return -1;
}

int TMasterCallDB::AlphabetIndex(QChar c)
{
    return c.unicode() < 0x80 ? AlphabetIndex(static_cast<char>(c.unicode())) : -1;
}

bool TMasterCallDB::LoadMasterFile(const QString& path, QString* error)
{
    QByteArray bytes;
    if (!TextFile::ReadBytes(path, bytes, error))
        return false;
    return LoadMasterBytes(bytes, error);
}

bool TMasterCallDB::LoadMasterBytes(const QByteArray& bytes, QString* error)
{
    const qsizetype size = bytes.size();
    std::array<std::int32_t, TableEntries> table{};
    bool valid = size >= TableBytes && size <= INT32_MAX;
    if (valid) {
        for (int g = 0; g < TableEntries; ++g)
            table[g] = qFromLittleEndian<std::int32_t>(bytes.constData() + 4 * g);
        valid = table[0] == TableBytes && table[TableEntries - 1] == size;
        // Every group must lie inside the call data, or a search would read past it.
        for (int g = 1; valid && g < TableEntries; ++g)
            valid = table[g] >= table[g - 1];
    }
    if (!valid) {
        if (error)
            *error = CorruptFileMessage();
        return false;
    }
    m_file = bytes;
    m_table = table;
    return true;
}

bool TMasterCallDB::SearchPartial(const QString& fragment)
{
    m_matches.clear();
    if (m_file.isEmpty())
        return false;
    const QByteArray f = FragmentBytes(fragment);
    // Any pair of the fragment finds every match (a matching call holds all of them), so
    // the smallest group is scanned: same result, far fewer calls for "DL1" than "DL".
    int group = -1;
    for (qsizetype i = 0; i + 1 < f.size(); ++i) {
        if (f[i] == '?' || f[i + 1] == '?')
            continue;
        const int candidate = AlphabetIndex(f[i]) * AlphabetSize + AlphabetIndex(f[i + 1]);
        if (group < 0
            || m_table[candidate + 1] - m_table[candidate] < m_table[group + 1] - m_table[group])
            group = candidate;
    }
    if (group < 0)
        return false;

    const char* data = m_file.constData();
    qsizetype pos = m_table[group];
    const qsizetype end = m_table[group + 1];
    while (pos < end) {
        const void* nul = std::memchr(data + pos, 0, static_cast<size_t>(end - pos));
        // A group's last call may lack its 0 byte in a damaged file: it ends with the group.
        const qsizetype callEnd = nul ? static_cast<const char*>(nul) - data : end;
        if (MatchesAt(data + pos, callEnd - pos, f))
            m_matches.append(CallText(data + pos, callEnd - pos));
        pos = callEnd + 1;
    }
    std::sort(m_matches.begin(), m_matches.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    m_matches.erase(std::unique(m_matches.begin(), m_matches.end(),
                                [](const QString& a, const QString& b) {
                                    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
                                }),
                    m_matches.end());
    return !m_matches.isEmpty();
}
