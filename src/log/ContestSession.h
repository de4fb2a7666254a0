#pragma once

#include "app/PersonalSettings.h"
#include "log/ContestFile.h"
#include "log/ContestLog.h"

#include <QString>
#include <QStringList>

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

    // False with a Spanish message when the file cannot be read, fails its checks or
    // names no known contest ("Concurso desconocido"); nothing is open then.
    bool Open(const QString& path, QString* error = nullptr);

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

    // The country file of the program folder, else the copy the program carries.
    static QString CountryFilePath(const QString& programFolder);

    // The category as a selector would show it: the text when the module offers it,
    // else "--Seleccione categoría--".
    static QString CategoryOrPlaceholder(const TConcurso& rules, const QString& category);

private:
    TContestCatalogue& m_catalogue;
    TDXCC& m_countries;
    QString m_programFolder;
    TConcurso* m_rules = nullptr;
    ContestLog m_log;
    ContestFileData m_header;
    PersonalSettings m_settings;
    QStringList m_settingsProblems;
    QStringList m_ownStation;
    QString m_provinceCode;
    bool m_usesLocator = false;
};
