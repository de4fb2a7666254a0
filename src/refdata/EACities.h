#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The Spanish reference geography: the 52 provinces, the 10 areas around them (seas,
// neighbouring countries, small islands) and the municipalities with their INE code
// (the DME reference) and locator.
//
// Area numbers 1-52 are the provinces by their two-digit number, 53-62 the areas
// "Mediterráneo", "Portugal", "Atlántico", "Francia", "Andorra", "Cantábrico", "África",
// "Gibraltar", "Islas Columbretes", "Isla de Alborán".
class TEACities
{
public:
    static constexpr int ProvinceCount = 52;
    static constexpr int AreaCount = 62;

    struct Municipality
    {
        QString code;    // five digits, the first two the province number
        QString name;
        QString locator; // as stored; normally six characters
    };

    // Loads the municipality table embedded in the program (":/refdata/municipios.txt").
    TEACities();

    // Replaces the table from a file of "code<TAB>name<TAB>locator" lines (Windows-1252).
    // Lines that are not of that form are skipped. False with a Spanish message when
    // the file cannot be read.
    bool LoadMunicipalities(const QString& path, QString* error = nullptr);
    void LoadMunicipalityLines(const QStringList& lines);

    // Empty when the table loaded, else why not (Spanish).
    const QString& LoadError() const { return m_loadError; }

    // Area-name entries 1-52: "(01) Álava" ... "(52) Melilla".
    QStringList GetProvinceList() const;

    // The municipality lines of province number provinceIndex + 1 (0 is Álava), sorted by
    // name (Spanish collation, ignoring case): name padded to 100 characters, code padded
    // to 10, locator padded to 10. The list is owned by this object and replaced by the
    // next call; empty for an index outside 0-51.
    const QStringList& GetMunicipalities(int provinceIndex);

    // The same municipalities, in the same order, as values.
    QList<Municipality> MunicipalitiesOf(int provinceIndex) const;

    // Every municipality, ascending code.
    const QList<Municipality>& AllMunicipalities() const { return m_municipalities; }

    // Name of area number 1-62 without its number prefix ("Madrid", "Portugal"); empty
    // outside that range.
    static QString GetAreaName(int number);

    // Area-name entry as listed: "(28) Madrid", or five blanks and the name for 53-62.
    static QString AreaEntry(int number);

    // The three fields of a municipality line, trimmed.
    static Municipality ParseMunicipalityLine(const QString& line);

private:
    QList<Municipality> m_municipalities;
    QStringList m_result;
    QString m_loadError;
};
