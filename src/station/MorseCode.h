#pragma once

#include <QChar>
#include <QLatin1StringView>

// Unit pattern of one character: '1' is one unit key down, '0' one unit key up. Dots
// are "1", dashes "111", one "0" between elements and "000" after the last one, so
// every pattern ends with three key-up units. The blank is "000". Only the blank, '/',
// '?', digits and upper-case letters have a pattern; any other character answers an
// empty view.
QLatin1StringView MorseUnitPattern(QChar c);
