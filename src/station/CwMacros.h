#pragma once

#include <QString>

// What the macro characters stand for when a message is sent: '*' the own call, '!'
// the worked call, '#' the exchange (followed, in a locator contest, by one blank and
// the own locator).
struct CwMacroContext
{
    QString ownCall;          // station callsign of the personal data
    QString callsign;         // callsign field of QSO entry
    QString sentExchange;     // sent field of QSO entry
    bool locatorContest = false;
    QString ownLocator;       // station field of the configuration page
};

// Replaces leading zeros among the first three characters by 'T' ("001" -> "TT1",
// "010" -> "T10"); texts shorter than three characters are unchanged.
QString CutNumbers(const QString& text);

// The CW form of a message, one blank appended: '*' and '#' (cut numbers) are replaced,
// '!' is left for the keyer, which reads the call afresh for every character.
QString ExpandCwMacro(const QString& text, const CwMacroContext& context);

// The digital form, one blank appended: '*', '!' (trimmed call) and '#' (exchange as
// it stands) are replaced.
QString ExpandDigitalMacro(const QString& text, const CwMacroContext& context);
