#include "rules/CallParts.h"

#include <algorithm>
#include <utility>

TCallParts::TCallParts(QStringView call)
{
    for (const QStringView part : call.tokenize(u'/', Qt::SkipEmptyParts))
        m_parts.append(part);
}

void TCallParts::RemoveAll(std::initializer_list<QStringView> words)
{
    const auto isWord = [&words](QStringView part) {
        return std::any_of(words.begin(), words.end(), [part](QStringView word) { return part == word; });
    };
    m_parts.erase(std::remove_if(m_parts.begin(), m_parts.end(), isWord), m_parts.end());
}

void TCallParts::OrderLongestFirst()
{
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i + 1 < m_parts.size(); ++i) {
            if (m_parts[i].size() < m_parts[i + 1].size())
                std::swap(m_parts[i], m_parts[i + 1]);
        }
    }
}
