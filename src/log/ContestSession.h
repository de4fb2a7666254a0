#pragma once

#include "app/PersonalSettings.h"
#include "log/ContestFile.h"
#include "log/ContestLog.h"
#include "log/EncodedQsos.h"

#include <QString>
#include <QStringList>

#include <functional>

class TConcurso;
class TContestCatalogue;
class TDXCC;

// Opening a contest file the way the program does: the rules module named at line 23,
// the settings lines, the own station from the callsign, SetStation, the country file
// reloaded with the module's starred rule, then every QSO appended in order. The window
// and tarvox-cli share it.
class ContestSession
{
public:
    ContestSession(TContestCatalogue& catalogue, TDXCC& countries, QString programFolder);

    // False with a Spanish message when the file cannot be read, fails its checks,
    // names no known contest ("Concurso desconocido") or the country file cannot be
    // read; nothing is open then.
    bool Open(const QString& path, QString* error = nullptr);

    // Opens a new contest with the given module and header (its QSO list ignored) and
    // writes its file. The contest stays open even when the write fails (error says
    // why); the next write tries again. A country file that cannot be read leaves
    // nothing open (IsOpen() false, error says why).
    bool Create(const QString& path, TConcurso* rules, const ContestFileData& header,
                const PersonalSettings& settings, const QStringList& ownStation, QString* error = nullptr);

    // Writes the contest file whole: the header as the refresher leaves it, then the log.
    // Only the header is encoded here; the QSOs were encoded as they were logged.
    bool Write(QString* error = nullptr);

    // Ends the contest: nothing is open afterwards (the caller writes it first).
    void Close();

    // Log changes, each followed by the statistics refresh and a write of the file.
    // The log keeps the change when the write fails.
    bool AddQso(const QsoValues& values, QString* error = nullptr);
    bool ReplaceQso(int row, const QsoValues& values, QString* error = nullptr);
    bool RemoveQso(int row, QString* error = nullptr);

    // Called before every write so the caller can put the controls' current values
    // (settings, category, operators, band...) into the header.
    void SetHeaderRefresher(std::function<void(ContestFileData&)> refresher) { m_refresh = std::move(refresher); }

    // Brings the header up to date with the refresher (before an export, say).
    void RefreshHeader()
    {
        if (m_refresh)
            m_refresh(m_header);
    }

    const QString& Path() const { return m_path; }
    ContestFileData& MutableHeader() { return m_header; }

    bool IsOpen() const { return m_rules != nullptr; }
    TConcurso* Rules() const { return m_rules; }
    ContestLog& Log() { return m_log; }
    const ContestLog& Log() const { return m_log; }
    const ContestFileData& Header() const { return m_header; }
    const PersonalSettings& Settings() const { return m_settings; }
    const QStringList& SettingsProblems() const { return m_settingsProblems; }
    const QStringList& OwnStation() const { return m_ownStation; }
    QString ProvinceCode() const { return m_provinceCode; }
    bool UsesLocator() const { return m_usesLocator; }

    // The country file of the program folder; the copy the program carries only when
    // the folder has none (one that cannot be read is reported, not replaced).
    static QString CountryFilePath(const QString& programFolder);

    // The category as a selector would show it: the text when the module offers it,
    // else "--Seleccione categoría--".
    static QString CategoryOrPlaceholder(const TConcurso& rules, const QString& category);

private:
    bool Enter(TConcurso* rules, ContestFileData header, QString* error);

    TContestCatalogue& m_catalogue;
    TDXCC& m_countries;
    QString m_programFolder;
    TConcurso* m_rules = nullptr;
    ContestLog m_log;
    // The file's QSO lines, in step with m_log's grid.
    EncodedQsos m_encoded;
    ContestFileData m_header;
    PersonalSettings m_settings;
    QStringList m_settingsProblems;
    QStringList m_ownStation;
    QString m_provinceCode;
    bool m_usesLocator = false;
    QString m_path;
    std::function<void(ContestFileData&)> m_refresh;
};
