#pragma once

#include "rules/Concurso.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Everything a rules module knows, kept at unit level by each module (one set per
// class). TContestData is rebuilt whenever an instance is created; TStationData changes
// only through SetStation, so it survives a rebuild of the catalogue.

// How the sent exchange is made.
enum class TSentExchange {
    Province,               // the stored province code
    StationField,           // the stored station field
    ProvinceOrSerial,       // the province code, or the running serial when it is "DX"
    StationFieldOrSerial,   // the station field, or the running serial when it is "DX"
    RunningSerial,          // the running serial across bands and modes
    BandSerial,             // a serial per band
    LargeSquare,            // the first four characters of the station field
    ReportByMode,           // "599" in CW, RTTY and PSK, "59" otherwise
};

// How a received exchange is normalised before it is stored.
enum class TNormalise {
    Unchanged,
    TwoDigitFill,           // non-zero numbers to two digits
    ThreeDigitFill,         // non-zero numbers to three digits
    DmeFill,                // 1-999 to three digits, anything else to five characters
};

// How the claimed score is computed.
enum class TScoreText {
    Product,                // points x (first + second multipliers)
    BandScore,              // the given band's points, each band classified apart
    ThreeBandSum,           // points of 144, 432 and 1.2G added
    ThreeBandProducts,      // points x squares of 144, 432 and 1.2G added
    ReferenceProduct,       // points x references, 0 when either is not a number
    None,                   // ""
};

enum class TLogCaption {
    None,                   // ""
    BestDistance,           // the longest non-duplicate QSO of the band
};

struct TContestData
{
    QString contestId;
    // Index-aligned, one entry per category.
    QStringList categories;
    QStringList cabrilloCategories;
    QStringList overlays;
    QStringList ediSections;
    // Cabrillo 3.0 lines per category; the mode line is left empty here and answered
    // from the contest's modes (Cabrillo3Mode).
    QList<TCabrillo3Category> cabrillo3Categories;

    QStringList bands;
    QStringList modes;
    QStringList logColumns;         // seven titles, log columns 6 to 12

    QString stationFieldLabel;
    QString mailSubject;
    QString submissionAddress;
    // Where the sponsor takes logs when it takes them only on its web page; "" otherwise.
    QString submissionPage;
    // The sponsor's published identifier (Cabrillo 3.0 CONTEST, ADIF 3 CONTEST_ID), as the
    // ADIF 3.1 contest-identifier list and the sponsors' Cabrillo pages give it (read in
    // 2024); "" when none is published.
    QString publishedContestId;
    // ADIF 3 fields filled by the received exchange and by the scored first multiplier.
    QString adifExchangeField;
    QString adifFirstMultField;

    quint8 starredEntities = 0;
    bool needsProvince = false;
    bool usesLocator = false;
    bool usesCabrillo = true;
    bool multPerBand = true;

    TSentExchange sentExchange = TSentExchange::RunningSerial;
    TNormalise normalise = TNormalise::ThreeDigitFill;
    TScoreText scoreText = TScoreText::Product;
    TLogCaption logCaption = TLogCaption::None;

    // Points multiplier per band label; bands not listed count 1.
    QList<std::pair<QString, int>> bandFactors;

    // Appends one category to the five aligned lists; the EDI section defaults to the
    // Cabrillo category.
    void AddCategory(const QString& name, const QString& cabrillo, const QString& overlay = {},
                     const QString& ediSection = {}, const TCabrillo3Category& cabrillo3 = {});

    // CATEGORY-MODE of Cabrillo 3.0: the one mode of a single-mode contest (PSK is DIGI),
    // MIXED for several.
    QString Cabrillo3Mode() const;

    // Points factor of a band: 1 unless bandFactors names it.
    int BandFactor(const QString& band) const;
};

struct TStationData
{
    QString province;
    QString stationField;
    QStringList ownStation;     // country information list of the own call
};

struct TModuleState
{
    TContestData data;
    TStationData station;
};

// Cabrillo 3.0 category records, named after what the sponsors' rules call them.
namespace Cabrillo3 {

// A single operator on band ("ALL", "20M" ...); power and assistance where the contest
// classes by them.
TCabrillo3Category SingleOp(const QString& band, const QString& power = {}, const QString& assisted = {});
// Several operators: transmitter "ONE" (MULTI-ONE), "TWO" (MULTI-TWO) or "UNLIMITED"
// (MULTI-MULTI).
TCabrillo3Category MultiOp(const QString& band, const QString& transmitter, const QString& power = {});
TCabrillo3Category Checklog();
// A category told apart by where the station is ("FIXED", "PORTABLE", "EXPEDITION").
TCabrillo3Category AtStation(const QString& operatorType, const QString& station);

} // namespace Cabrillo3
