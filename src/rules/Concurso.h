#pragma once

#include "rules/LogView.h"
#include "rules/StatsGrid.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <QList>

#include <memory>

// The Cabrillo 3.0 category lines of one category. Each value is written after its
// keyword ("CATEGORY-OPERATOR: " ...); an empty value leaves its line out. The band is
// empty where the category covers whatever bands the log holds (the V-U-SHF contests,
// whose logs go one band per file).
struct TCabrillo3Category
{
    QString operatorType;   // SINGLE-OP, MULTI-OP, CHECKLOG
    QString assisted;       // ASSISTED, NON-ASSISTED
    QString band;           // ALL, 160M ... 10M
    QString mode;           // CW, SSB, FM, RTTY, DIGI, MIXED
    QString power;          // HIGH, LOW, QRP
    QString station;        // FIXED, PORTABLE, EXPEDITION
    QString transmitter;    // ONE, TWO, UNLIMITED

    bool operator==(const TCabrillo3Category&) const = default;
};

// A contest's rules module. Everything that differs from one contest to another is asked
// of the open contest's module; the rest of the program never tests which contest is open.
//
// Module state lives at unit level, one set per class, shared by every instance: creating
// an instance (re)initialises the fixed lists and flags, while the station data stored by
// SetStation survive until the next SetStation. All operations run on the main thread.
//
// Conventions of the whole interface:
// - Numbers travel as decimal texts; a text that does not read as a number falls back to
//   the default each operation states, never to an error.
// - List arguments belong to the caller; list operations empty the list first and then
//   append, so the list ends up holding exactly the module's entries.
// - Band labels: "160m" "80m" "40m" "30m" "20m" "17m" "15m" "12m" "10m" "50" "144" "432"
//   "1.2G" "2.3G" "5.7G" "10G" "24G" "47G". Mode labels: "CW" "SSB" "FM" "RTTY" "PSK".
class TConcurso
{
public:
    virtual ~TConcurso() = default;

    // Virtual constructor: a new instance of the same class, which reinitialises the
    // module state (the stored station data excepted).
    virtual std::unique_ptr<TConcurso> Create() const = 0;

    // Category display names (Spanish), in selector order. Entry k of the three lists
    // below belongs to entry k of this one; all four have the same length.
    virtual void GetCategories(QStringList& list) const = 0;
    // Value of the Cabrillo "CATEGORY: " line per category.
    virtual void GetCabrilloCategories(QStringList& list) const = 0;
    // Value of the Cabrillo "CATEGORY-OVERLAY: " line per category ("" for none).
    virtual void GetCabrilloOverlays(QStringList& list) const = 0;
    // Value of the EDI "PSect=" line per category.
    virtual void GetEdiSections(QStringList& list) const = 0;
    // 1 to 9 band labels in display order.
    virtual void GetBands(QStringList& list) const = 0;
    // 1 to 5 mode labels; the first is the mode at start.
    virtual void GetModes(QStringList& list) const = 0;
    // Exactly seven titles for log columns 6 to 12: sent exchange, own locator, received
    // exchange, received locator, points, first multiplier, second multiplier. "" marks a
    // column the contest does not use.
    virtual void GetLogColumns(QStringList& list) const = 0;

    // Text to send in the next QSO on the given band and mode; may read the log.
    virtual QString GetSentExchange(const QString& band, const QString& mode, const ILogView& log) const = 0;

    // Scores one QSO. score receives exactly three texts: points (decimal, "0" for none;
    // "" also adds nothing), first multiplier, second multiplier ("" = none). received is
    // the exchange as typed; ownLocator is "" outside locator contests; receivedLocator is
    // as typed ("X" for an empty field). country is the worked call's country information
    // list (nine fields, empty when the call has no entity); the module may rewrite it and
    // the caller discards it afterwards. Called once per QSO on every log open and rescan.
    virtual void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                          const QString& sent, const QString& ownLocator, const QString& received,
                          const QString& receivedLocator, QStringList& country) const = 0;

    // The contest identifier: selector text, contest-file line, Cabrillo CONTEST and EDI
    // TName value, window caption.
    virtual QString GetContestId() const = 0;

    // Called once when a contest is created or opened, before anything is scored: the
    // province code ("DX" for none), the station field's text and the own call's country
    // information list (copied; later changes do not reach the module).
    virtual void SetStation(const QString& province, const QString& stationField, const QStringList& ownStation) = 0;

    // 1 when the country file is loaded with its starred entities as countries of their own.
    virtual quint8 CountsStarredEntities() const = 0;
    // True for contests scored by Maidenhead locator.
    virtual bool UsesLocator() const = 0;
    // Claimed-score text from the statistics grid; band is the band shown or exported
    // (used only by modules classified per band). May be "".
    virtual QString GetScoreText(const TStatsGrid& stats, const QString& band) const = 0;
    // Log-submission e-mail address; "" when the contest has none.
    virtual QString GetSubmissionAddress() const = 0;
    // Text placed before the own base call in the submission mail's subject.
    virtual QString GetMailSubject() const = 0;
    // True: the log is mailed as Cabrillo files; false: as EDI files, one per band.
    virtual bool UsesCabrillo() const = 0;
    // Caption of the station field, ending in ":"; "" hides the field.
    virtual QString GetStationFieldLabel() const = 0;
    // True when a province must be chosen before the contest is created.
    virtual bool NeedsProvince() const = 0;
    // Text appended to "Log: " as the log box caption; usually "".
    virtual QString GetLogCaption(const ILogView& log, const QString& band) const = 0;
    // Whether a multiplier value is new once per band (true) or once per contest (false).
    // Both always answer alike.
    virtual bool FirstMultPerBand() const = 0;
    virtual bool SecondMultPerBand() const = 0;
    // The received exchange as it is stored in the log.
    virtual QString NormaliseReceived(const QString& text) const = 0;

    // Today's log forms, beside the operations above. The defaults answer "nothing",
    // which leaves a module without these data to the designed forms.

    // Cabrillo 3.0 category lines per category, index-aligned with GetCategories.
    virtual void GetCabrillo3Categories(QList<TCabrillo3Category>& list) const;
    // The sponsor's published identifier of the contest (Cabrillo 3.0 CONTEST, ADIF 3
    // CONTEST_ID); "" when the sponsor publishes none.
    virtual QString GetPublishedContestId() const;
    // The web page where the sponsor takes logs when it takes them only there; "" when
    // the log goes by mail (GetSubmissionAddress) or nowhere.
    virtual QString GetSubmissionPage() const;
    // The ADIF 3 field the received exchange also fills ("CQZ" where the exchange is the
    // worked station's CQ zone); "" when none.
    virtual QString GetAdifExchangeField() const;
    // The ADIF 3 field the QSO's first multiplier as scored fills ("PFX" where it is the
    // WPX prefix); "" when none.
    virtual QString GetAdifFirstMultField() const;
};

// Building blocks shared by the rules modules.
namespace Concurso {

// A text reads as a number when it is an optional sign followed by one or more decimal
// digits and nothing else, within the 64-bit range. On success value (when given) holds it.
bool ReadWholeNumber(QStringView text, qint64* value = nullptr);

// The text with "0" put in front (after a leading sign, if any) until it has at least
// width characters.
QString ZeroFill(const QString& text, int width);

// The serial after last, zero-filled to three digits; 1 after a number too large to
// follow (a mistyped exchange must not overflow).
QString NextSerial(qint64 last);

// The next running serial: one more than the last QSO's sent exchange, or 1 when that is
// not a number (or there is no QSO), zero-filled to three digits.
QString RunningSerial(const ILogView& log);

// The stored value, or the running serial when the value is "DX".
QString ProvinceOrSerial(const QString& value, const ILogView& log);

// Received exchanges that read as a non-zero number are zero-filled to width characters;
// any other text is returned unchanged.
QString NumberFill(const QString& text, int width);

// "<P> puntos." with P the total points, times the sum of the total multipliers when the
// first-multiplier total is not empty; "" when the total points cell is empty.
QString ProductScore(const TStatsGrid& stats);

// Field i of a country information list, "" when the list is shorter.
const QString& Field(const QStringList& list, int index);

// Fields of the country information list.
enum CountryField : int { CallField = 0, PrefixField = 1, ContinentField = 5 };

// "[EA]", "[EA6]", "[EA8]" or "[EA9]".
bool IsSpanishPrefix(QStringView prefix);

// "10m", "15m" or "20m".
bool IsHighBand(QStringView band);

// Leaves exactly the three given texts in the score list, reusing its storage.
void SetScore(QStringList& score, const QString& points, const QString& firstMult, const QString& secondMult);

// "0", "", "".
void SetNoScore(QStringList& score);

// Decimal text of a small number (0..9) without allocating; other numbers are formatted.
QString Number(qint64 value);

} // namespace Concurso
