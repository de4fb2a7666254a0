#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The one text-file layer of the program. Every file Tarvox reads or writes as text
// (settings, contest files, exports) is Windows-1252 with CR LF after every line, and
// is read and written whole. Writes are atomic: a crash at any instant leaves either
// the old file or the new one, never a mixture or an empty file.
namespace TextFile {

// Lines as written: each one followed by CR LF, encoded in Windows-1252. A value is
// one line: a CR, LF, NUL or other control character inside it is written as a blank,
// so no text can add lines to a file whose line numbers are its meaning (a tab stays).
// Characters outside the code page become "?": callers that must not lose them check
// with UnencodableCharacters first.
QByteArray EncodeLines(const QStringList& lines);

// The line as EncodeLines writes it: control characters other than tab become blanks.
QString OneLine(const QString& value);

// Splits Windows-1252 bytes into lines. CR LF, lone LF and lone CR all end a line; a
// line end at the very end adds no empty line.
QStringList DecodeLines(const QByteArray& bytes);

QByteArray EncodeText(const QString& text);

// The distinct characters of text that Windows-1252 cannot hold, in order of first
// appearance ("ł" for "Łódź" gives "Łł"; "€" is in the code page). Empty when every
// character can be written.
QString UnencodableCharacters(const QString& text);
QString DecodeText(const QByteArray& bytes);

// Reads a whole file. On failure returns false and, when error is given, a Spanish
// message naming the file and the reason.
bool ReadBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);
bool ReadLines(const QString& path, QStringList& lines, QString* error = nullptr);

// Replaces the file atomically: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old file; the folder entry is
// flushed too. On failure the old file is untouched, the temporary file is removed and
// error receives a Spanish message naming the file and the reason.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Spanish text for a system error number ("permiso denegado", "disco lleno", ...).
QString SystemErrorText(int errorNumber);

// Tests only: called after the temporary file is complete and before the rename.
void SetBeforeRenameHookForTests(std::function<void()> hook);

} // namespace TextFile
