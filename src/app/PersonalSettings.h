#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The 22 settings lines that head the settings file and every contest file: personal
// data, keyer and digital-mode settings. Item indexes are the positions in their
// selectors (see the comments); numbers travel as decimal text. The CAT PTT choice
// rides along outside the lines.
struct PersonalSettings
{
    static constexpr int LineCount = 22;
    static constexpr int MinCwSpeed = 14;      // words per minute
    static constexpr int MaxCwSpeed = 60;
    static constexpr int MinAutoCallMs = 1500; // milliseconds
    static constexpr int MaxAutoCallMs = 9500;
    static constexpr int KeyerPortCount = 12;  // "Ninguno", "COM 1".."COM 8", "LPT 1".."LPT 3"
    static constexpr int SoundCardCount = 3;   // "Por defecto", "Tarjeta primaria", "Tarjeta secundaria"
    static constexpr int SidebandCount = 2;    // "LSB", "USB"
    static constexpr int PttPortCount = 9;     // line 20: "Ninguno", "COM 1".."COM 8"
    // "CAT (equipo)", the PTT selector's item after the eight ports. It is catPtt, never
    // a value of line 20: older readers of that line know 0 to 8 only.
    static constexpr int PttPortCat = 9;
    static constexpr int PttLineCount = 3;     // "RTS", "DTR", "TXD"
    static constexpr int ViewTypeCount = 2;    // "Espectro", "Cascada"

    QString callsign = QStringLiteral("EA4ZZZ");
    QString name;
    QString address;
    QString postalCodeAndTown;
    QString provinceAndCountry;
    int keyerPort = 0;
    int cwSpeed = 14;
    int autoCallMs = 2500;
    bool anyKeyStopsAutoCall = false;
    std::array<QString, 8> messages = DefaultMessages();
    int soundCard = 0;
    int sideband = 0;
    int pttPort = 0;           // written as 0 while catPtt is on
    int pttLine = 0;
    int viewType = 0;
    // PTT through the rig's CAT instead of a port. Not one of the 22 lines (so never in a
    // contest file): the settings file keeps it after them (SettingsFile).
    bool catPtt = false;

    static std::array<QString, 8> DefaultMessages();

    // The 22 lines in file order; catPtt is not among them.
    QStringList ToLines() const;

    // Builds settings from lines 1 to 22 of a settings or contest file. Every valid line
    // is taken; a missing line, a number that is not a whole number or an item index
    // outside its selector keeps the built-in value, and a Spanish sentence naming the
    // line of fileName is added to problems. CW speed and auto-call interval outside
    // their ranges are set to the nearer limit (not a problem). catPtt stays off.
    static PersonalSettings FromLines(const QStringList& lines, const QString& fileName,
                                      QStringList* problems = nullptr);

    bool operator==(const PersonalSettings&) const = default;
};

// Reads a whole number as the settings and contest files write it: optional blanks, an
// optional sign and decimal digits. Returns false for anything else.
bool ReadWholeNumber(const QString& text, int& value);
