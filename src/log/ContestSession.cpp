#include "log/ContestSession.h"

#include "app/ProvinceLists.h"
#include "log/CountryInformation.h"
#include "refdata/DXCC.h"
#include "rules/Concurso.h"
#include "rules/ContestCatalogue.h"

#include <QFile>
#include <QFileInfo>

ContestSession::ContestSession(TContestCatalogue& catalogue, TDXCC& countries, QString programFolder)
    : m_catalogue(catalogue), m_countries(countries), m_programFolder(std::move(programFolder)), m_log(countries)
{
}

QString ContestSession::CountryFilePath(const QString& programFolder)
{
    const QString own = programFolder + QStringLiteral("wl_cty.dat");
    return !programFolder.isEmpty() && QFile::exists(own) ? own : QStringLiteral(":/embedded/wl_cty.dat");
}

QString ContestSession::CategoryOrPlaceholder(const TConcurso& rules, const QString& category)
{
    QStringList categories;
    rules.GetCategories(categories);
    return categories.contains(category) ? category : QStringLiteral("--Seleccione categoría--");
}

bool ContestSession::Open(const QString& path, QString* error)
{
    ContestFileData header;
    if (!ContestFile::Read(path, header, error))
        return false;
    const int position = m_catalogue.Find(header.contestId);
    if (position < 0) {
        if (error)
            *error = QStringLiteral("Concurso desconocido");
        return false;
    }
    TConcurso* rules = m_catalogue.Module(position);

    m_settingsProblems.clear();
    m_settings = PersonalSettings::FromLines(header.settingsLines, QFileInfo(path).fileName(), &m_settingsProblems);
    // The program starts with the country file read without starred entities; the own
    // station is looked up before the contest's own rule applies.
    m_ownStation = SplitCountryInformation(m_countries.LookupCall(m_settings.callsign));

    header.category = CategoryOrPlaceholder(*rules, header.category);
    if (!ProvinceLists::Names().contains(header.province))
        header.province = QStringLiteral("--Seleccione provincia--");
    const QString code = ProvinceLists::CodeOf(header.province);
    m_provinceCode = code.isEmpty() ? QStringLiteral("DX") : code;
    // The station field holds at most six characters.
    header.station = header.station.left(6);
    QStringList bands;
    rules->GetBands(bands);
    if (!bands.contains(header.band))
        header.band = bands.isEmpty() ? QString() : bands.first();

    rules->SetStation(m_provinceCode, header.station, m_ownStation);
    m_usesLocator = rules->UsesLocator();
    m_countries.LoadCountryFile(CountryFilePath(m_programFolder), rules->CountsStarredEntities());

    m_rules = rules;
    m_log.Begin(rules);
    for (const QsoValues& qso : std::as_const(header.qsos))
        m_log.Append(qso);
    m_log.RefreshStatistics();
    header.qsos.clear();
    m_header = std::move(header);
    return true;
}
