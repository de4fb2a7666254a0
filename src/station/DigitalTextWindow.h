#pragma once

#include <QString>
#include <QStringList>

// The lines of one text window of the digital console: the receive window (6 lines, a
// CR starts a new line) or the transmit window (2 lines, a CR only adds a blank, so the
// echo of a macro stays on one line). Characters below 0x20 other than CR are dropped.
// A line longer than the window's width in characters wraps at its last blank, as a
// word-wrapping text box shows it, and wrapped lines count against the limit: the
// oldest lines are dropped first.
class TDigitalTextWindow
{
public:
    enum class CrRule { NewLine, Blank };

    TDigitalTextWindow(int maxLines, CrRule crRule);

    // Characters per line, 0 for no wrapping (the default). Only what arrives later
    // wraps to a new width.
    void SetColumns(int columns) { m_columns = columns; }
    int Columns() const { return m_columns; }

    // One character as the modem reports it: its text and its code (0..255). False
    // when it changed nothing (a dropped control character).
    bool Add(const QString& text, int code);
    void Clear();

    // Always at least one line (the one being written), at most maxLines.
    const QStringList& Lines() const { return m_lines; }
    QString Text() const { return m_lines.join(u'\n'); }

private:
    void Wrap();
    void Trim();

    int m_maxLines;
    CrRule m_crRule;
    int m_columns = 0;
    QStringList m_lines{QString()};
};
