#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Which provinces and areas (TEACities area numbers) a locator's subsquare touches, and
// where the 50 MHz band is restricted.
//
// The raster has one cell per subsquare: 275 columns from 18° W eastwards (12 per
// degree) and 408 rows from 27° N northwards (24 per degree). Each cell holds up to three
// area numbers (1-62), the first covering most of the cell; 0 means none.
class ProvinceRaster
{
public:
    static constexpr int Columns = 275;
    static constexpr int Rows = 408;
    static constexpr qsizetype FileSize = Columns * Rows * 3;

    // Loads the raster embedded in the program (":/refdata/provincias.bin").
    ProvinceRaster();

    // Replaces the raster with a file's: exactly FileSize bytes, row 0 first, three area
    // bytes per cell, each 0-62. False with a Spanish message otherwise (the raster
    // is then empty and every locator is unknown).
    bool Load(const QString& path, QString* error = nullptr);
    bool LoadBytes(const QByteArray& bytes, QString* error = nullptr);

    bool IsLoaded() const { return !m_cells.isEmpty(); }
    const QString& LoadError() const { return m_loadError; }

    // Cell of a valid locator; false when it lies outside the raster.
    static bool CellOf(const QString& locator, int& column, int& row);

    // The area numbers of a valid locator's cell: up to three, then zeros. All zero
    // outside the raster or when nothing is loaded.
    std::array<int, 3> AreasAt(const QString& locator) const;

    // Whether the 50 MHz band may be used in area number area at the locator's subsquare
    // centre (latitude degrees north, longitude degrees EAST). Ávila, Madrid, Segovia and
    // Toledo never; Burgos, Palencia and Valladolid north of 42° N; Salamanca and Zamora
    // west of 5° 40' W; Cuenca, Guadalajara and Soria east of 2° 30' W; elsewhere always.
    static bool Allows50MHz(int area, double latitude, double longitudeEast);

    // What the "Buscar provincia(s)" button shows for the text of a locator field:
    // provinces = "Locator no válido", "Desconocido" (outside the raster), "???" (an
    // empty cell) or the area names joined by " - "; note = "( Área limitada en 50 MHz )"
    // when one of the areas restricts 50 MHz there, else empty.
    struct Search
    {
        QString provinces;
        QString note;
        bool found = false; // true when provinces names areas
    };
    Search Lookup(const QString& locator) const;

private:
    QByteArray m_cells;
    QString m_loadError;
};
