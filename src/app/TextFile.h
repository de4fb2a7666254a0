#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDateTime;

// The one text-file layer of the program. Every file Tarvox reads or writes as text
// (settings, contest files, exports) is Windows-1252 with CR LF after every line, and
// is read and written whole. Writes are atomic: a crash at any instant leaves either
// the old file or the new one, never a mixture or an empty file.
//
// Reading accepts what an operator's editor may have saved: a file that starts with the
// UTF-8 byte-order mark, or whose bytes are valid UTF-8 holding multi-byte sequences, is
// read as UTF-8 (the mark never reaches a value); anything else is Windows-1252, whose
// accented letters are almost never valid UTF-8. Characters Windows-1252 cannot hold are
// never written as "?" behind the operator's back: the contest-file reader refuses such a
// file naming the line, and the settings reader turns them into blanks with a warning
// naming the line. Writing is always Windows-1252.
namespace TextFile {

// Largest file read whole (256 MiB): see ReadBytes.
constexpr qint64 MaxReadBytes = qint64(256) << 20;

// Lines as written: each one followed by CR LF, encoded in Windows-1252. A value is
// one line: a CR, LF, NUL or other control character inside it is written as a blank,
// so no text can add lines to a file whose line numbers are its meaning (a tab stays).
// Characters outside the code page become "?": callers that must not lose them check
// with UnencodableCharacters first.
QByteArray EncodeLines(const QStringList& lines);

// The line as EncodeLines writes it: control characters other than tab become blanks.
QString OneLine(const QString& value);

// C0 and C1 control characters (tab included), DEL and the Unicode line and paragraph
// separators: what never belongs inside a one-line value.
bool IsControlCharacter(QChar c);

// True when EncodeLines writes value unchanged as one line (no control character but tab).
bool IsOneLine(const QString& value);

// Splits file bytes into lines, decoded as DecodeFileText does. CR LF, lone LF and lone
// CR all end a line; a line end at the very end adds no empty line.
QStringList DecodeLines(const QByteArray& bytes);

// Text of a file: UTF-8 after a UTF-8 byte-order mark (dropped) or when the bytes are
// valid UTF-8 with at least one multi-byte sequence; Windows-1252 otherwise.
QString DecodeFileText(const QByteArray& bytes);

// At most the first maxCharacters of value, with "…" when cut: what a message quotes of
// a value read from a file, which may be megabytes of junk.
QString Excerpt(const QString& value, int maxCharacters = 40);

QByteArray EncodeText(const QString& text);

// The distinct characters of text that Windows-1252 cannot hold, in order of first
// appearance ("ł" for "Łódź" gives "Łł"; "€" is in the code page). Empty when every
// character can be written.
QString UnencodableCharacters(const QString& text);
QString DecodeText(const QByteArray& bytes);

// Reads a whole file. On failure returns false and, when error is given, a Spanish
// message naming the file and what it really is: "el fichero no existe", "es una
// carpeta", "no es un fichero normal (es una tubería)", a name the system's encoding
// cannot hold... Only regular files are read: the file is opened without blocking, so
// a FIFO, a device (/dev/zero) or a socket is refused at once instead of hanging or
// filling memory, and a file above MaxReadBytes is refused. Paths starting with ":"
// are the program's own resources.
bool ReadBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);
bool ReadLines(const QString& path, QStringList& lines, QString* error = nullptr);

// Replaces the file atomically: the bytes go to a temporary file ".NAME.tmp-XXXXXX" in
// the same folder, which is flushed to disk and then renamed over the old file; the
// folder entry is flushed too. On failure the old file is untouched, the temporary file
// is removed and error receives a Spanish message naming the file and the reason.
// The new file keeps the old one's permissions, and its owner and group where the
// system allows; a new file gets 0666 less the umask. A symbolic link (or a chain of
// them, or a dangling one) is written through: the file it points to is replaced and
// the link stays a link. A path that names a folder, a FIFO or a device is refused.
// A file with other hard links gets a new inode: the other names keep the old bytes.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// WriteBytes of the parts one after another, written in one pass without joining them.
bool WriteParts(const QString& path, const QList<QByteArray>& parts, QString* error = nullptr);

// Removes the temporary files that writers killed mid-write left in folder: only
// regular files (not links) named exactly as WriteBytes names them, owned by this user
// and last modified before startedBefore. Call it once the single-instance lock is held,
// with the program's start time, so no write of a running copy can be caught. Returns
// how many were removed.
int RemoveStaleTemporaries(const QString& folder, const QDateTime& startedBefore);

// Spanish text for a system error number ("permiso denegado", "disco lleno", ...).
QString SystemErrorText(int errorNumber);

// Tests only: called after the temporary file is complete and before the rename.
void SetBeforeRenameHookForTests(std::function<void()> hook);

} // namespace TextFile
