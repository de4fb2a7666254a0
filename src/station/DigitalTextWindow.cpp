#include "station/DigitalTextWindow.h"

TDigitalTextWindow::TDigitalTextWindow(int maxLines, CrRule crRule)
    : m_maxLines(qMax(1, maxLines)), m_crRule(crRule)
{
}

bool TDigitalTextWindow::Add(const QString& text, int code)
{
    if (code == '\r') {
        if (m_crRule == CrRule::NewLine)
            m_lines.append(QString());
        else
            m_lines.last() += u' ';
    } else if (code >= 0x20 && !text.isEmpty()) {
        m_lines.last() += text;
    } else {
        return false;
    }
    Wrap();
    Trim();
    return true;
}

void TDigitalTextWindow::Clear()
{
    m_lines = QStringList{QString()};
}

void TDigitalTextWindow::Wrap()
{
    if (m_columns <= 0)
        return;
    while (m_lines.last().size() > m_columns) {
        QString& line = m_lines.last();
        // The blank the line breaks at stays at the end of the upper line.
        const qsizetype blank = line.lastIndexOf(u' ', m_columns - 1);
        const qsizetype cut = blank > 0 ? blank + 1 : m_columns;
        QString rest = line.mid(cut);
        line.truncate(cut);
        m_lines.append(rest);
    }
}

void TDigitalTextWindow::Trim()
{
    while (m_lines.size() > m_maxLines)
        m_lines.removeFirst();
}
