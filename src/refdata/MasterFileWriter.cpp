#include "refdata/MasterFileWriter.h"

#include "app/TextFile.h"
#include "refdata/MastCall.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace MasterFileWriter {
namespace {

bool HasPair(const QString& call)
{
    for (qsizetype i = 0; i + 1 < call.size(); ++i) {
        if (TMasterCallDB::AlphabetIndex(call[i]) >= 0 && TMasterCallDB::AlphabetIndex(call[i + 1]) >= 0)
            return true;
    }
    return false;
}

} // namespace

QStringList CallsFromList(const QStringList& lines, qsizetype* rejected)
{
    QStringList calls;
    QSet<QString> seen;
    qsizetype refused = 0;
    for (const QString& line : lines) {
        const QString call = line.trimmed().toUpper();
        if (call.isEmpty() || call.startsWith(u'#'))
            continue;
        const bool valid = std::all_of(call.begin(), call.end(), [](QChar c) {
            return c == u' ' || TMasterCallDB::AlphabetIndex(c) >= 0;
        });
        // A call without two adjacent alphabet characters would be in no group.
        if (!valid || !HasPair(call)) {
            ++refused;
            continue;
        }
        if (!seen.contains(call)) {
            seen.insert(call);
            calls.append(call);
        }
    }
    if (rejected)
        *rejected = refused;
    return calls;
}

QByteArray Build(const QStringList& calls, QString* error)
{
    std::vector<QByteArray> stored;
    stored.reserve(calls.size());
    for (const QString& call : calls) {
        QString text = call;
        text.replace(u' ', u'_');
        stored.push_back(TextFile::EncodeText(text));
    }
    std::sort(stored.begin(), stored.end(), std::greater<>());
    stored.erase(std::unique(stored.begin(), stored.end()), stored.end());

    // Calls are taken in descending order, so each group receives them in that order.
    std::array<std::vector<int>, TMasterCallDB::GroupCount> groups;
    for (int index = 0; index < static_cast<int>(stored.size()); ++index) {
        const QByteArray& call = stored[index];
        std::vector<int> listedIn; // a call is listed once per group, however often the pair recurs
        for (qsizetype i = 0; i + 1 < call.size(); ++i) {
            const int a = TMasterCallDB::AlphabetIndex(call[i]);
            const int b = TMasterCallDB::AlphabetIndex(call[i + 1]);
            if (a < 0 || b < 0)
                continue;
            const int group = a * TMasterCallDB::AlphabetSize + b;
            if (std::find(listedIn.begin(), listedIn.end(), group) != listedIn.end())
                continue;
            listedIn.push_back(group);
            groups[group].push_back(index);
        }
    }

    qint64 size = TMasterCallDB::TableBytes;
    for (const std::vector<int>& group : groups) {
        for (const int index : group)
            size += stored[index].size() + 1;
    }
    if (size > INT32_MAX) {
        if (error)
            *error = u"La lista de indicativos es demasiado grande para un fichero DTA"_s;
        return QByteArray();
    }

    QByteArray bytes(TMasterCallDB::TableBytes, '\0');
    bytes.reserve(size);
    for (int g = 0; g < TMasterCallDB::GroupCount; ++g) {
        qToLittleEndian<std::int32_t>(static_cast<std::int32_t>(bytes.size()), bytes.data() + 4 * g);
        for (const int index : groups[g]) {
            bytes.append(stored[index]);
            bytes.append('\0');
        }
    }
    qToLittleEndian<std::int32_t>(static_cast<std::int32_t>(bytes.size()),
                                  bytes.data() + 4 * (TMasterCallDB::TableEntries - 1));
    return bytes;
}

bool WriteFromCallList(const QString& inputPath, const QString& outputPath, qsizetype* callCount,
                       qsizetype* rejected, QString* error)
{
    QStringList lines;
    if (!TextFile::ReadLines(inputPath, lines, error))
        return false;
    const QStringList calls = CallsFromList(lines, rejected);
    const QByteArray bytes = Build(calls, error);
    if (bytes.isEmpty())
        return false;
    if (!TextFile::WriteBytes(outputPath, bytes, error))
        return false;
    if (callCount)
        *callCount = calls.size();
    return true;
}

} // namespace MasterFileWriter
