#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The master call list (".dta" files): which known contest calls contain the
// characters typed so far.
//
// File layout, little-endian, no other header:
//   bytes 0..5479  1370 signed 32-bit offsets: entry g (0..1368) is where the calls of
//                  pair group g begin, entry 1369 is the file size;
//   bytes 5480..   the groups in order, each a run of calls ended by a 0 byte.
// Pair group of two characters a, b of "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/" is
// 37 * index(a) + index(b); a call is listed in the group of every pair it contains.
// A "_" in a stored call stands for a blank.
class TMasterCallDB
{
public:
    static constexpr int AlphabetSize = 37;
    static constexpr int GroupCount = AlphabetSize * AlphabetSize; // 1369
    static constexpr int TableEntries = GroupCount + 1;            // 1370
    static constexpr qsizetype TableBytes = TableEntries * 4;      // 5480

    TMasterCallDB();

    // Reads and checks a whole master file. On failure returns false with a Spanish
    // message in error ("Error: Fichero DTA corrupto o no válido" for a file that fails
    // the checks) and keeps what was loaded before.
    bool LoadMasterFile(const QString& path, QString* error = nullptr);

    // Same as LoadMasterFile from the file's bytes.
    bool LoadMasterBytes(const QByteArray& bytes, QString* error = nullptr);

    // Fills Matches() with the stored calls containing fragment (trimmed, any case; "?"
    // stands for exactly one character) and returns true when there is at least one.
    // Finds nothing for a fragment with a character outside the pair alphabet and "?",
    // or without two adjacent alphabet characters.
    bool SearchPartial(const QString& fragment);

    // Matches of the last search, "_" shown as a blank, sorted case-insensitively,
    // each once.
    const QStringList& Matches() const { return m_matches; }

    bool IsLoaded() const { return !m_file.isEmpty(); }

    // Index 0..36 of c in the pair alphabet, or -1.
    static int AlphabetIndex(QChar c);
    static int AlphabetIndex(char c);

    static const QString& CorruptFileMessage();

private:
    QByteArray m_file;
    std::array<std::int32_t, TableEntries> m_table{};
    QStringList m_matches;
};
