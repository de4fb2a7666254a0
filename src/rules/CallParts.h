#pragma once

#include <QStringView>
#include <QVarLengthArray>

#include <initializer_list>

// The "/"-separated parts of a callsign, as views into the caller's text (which must
// outlive this object). Empty parts ("EA4XYZ/" or "//") carry no information and are
// left out. Calls of up to eight parts need no allocation.
class TCallParts
{
public:
    explicit TCallParts(QStringView call);

    qsizetype Count() const { return m_parts.size(); }
    QStringView At(qsizetype index) const { return m_parts.at(index); }

    // Removes every part equal to one of words.
    void RemoveAll(std::initializer_list<QStringView> words);

    // Two passes over neighbouring pairs, exchanging a pair whenever the left part is
    // strictly shorter: longest first for up to three parts, equal lengths keep their order.
    void OrderLongestFirst();

private:
    QVarLengthArray<QStringView, 8> m_parts;
};
