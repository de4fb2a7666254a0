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
    // Only a missing file falls back to the program's own copy: one that is there but
    // cannot be read (a folder, a FIFO, no permission, a broken link) is the operator's
    // to mend, and the reader says what it is.
    const QFileInfo info(own);
    return !programFolder.isEmpty() && (info.exists() || info.isSymLink()) ? own
                                                                           : QStringLiteral(":/embedded/wl_cty.dat");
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

    m_path = path;
    return Enter(rules, std::move(header), error);
}

bool ContestSession::Enter(TConcurso* rules, ContestFileData header, QString* error)
{
    // Without its country file a contest would score every QSO 0: it is not opened.
    if (!m_countries.LoadCountryFile(CountryFilePath(m_programFolder), rules->CountsStarredEntities(), error)) {
        m_path.clear();
        return false;
    }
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

    m_rules = rules;
    m_log.Begin(rules);
    m_log.Reserve(static_cast<int>(header.qsos.size()));
    for (const QsoValues& qso : std::as_const(header.qsos))
        m_log.Append(qso);
    m_log.RefreshStatistics();
    m_encoded.Rebuild(m_log.Grid());
    header.qsos.clear();
    m_header = std::move(header);
    return true;
}

bool ContestSession::Create(const QString& path, TConcurso* rules, const ContestFileData& header,
                            const PersonalSettings& settings, const QStringList& ownStation, QString* error)
{
    ContestFileData fresh = header;
    fresh.qsos.clear();
    fresh.contestId = rules->GetContestId();
    m_settings = settings;
    m_settingsProblems.clear();
    m_ownStation = ownStation;
    m_path = path;
    if (!Enter(rules, std::move(fresh), error))
        return false;
    return Write(error);
}

bool ContestSession::Write(QString* error)
{
    if (!m_rules)
        return true;
    if (m_refresh)
        m_refresh(m_header);
    // The log is public: a change made past the session shows at least in the count.
    if (m_encoded.QsoCount() != m_log.Grid().QsoCount())
        m_encoded.Rebuild(m_log.Grid());
    return ContestFile::Write(m_path, m_header, m_encoded.Bytes(), error);
}

void ContestSession::Close()
{
    m_rules = nullptr;
    m_path.clear();
    m_log.Begin(nullptr);
    m_encoded.Clear();
    m_header = ContestFileData();
    m_usesLocator = false;
}

bool ContestSession::AddQso(const QsoValues& values, QString* error)
{
    if (!m_rules)
        return false;
    m_log.Append(values);
    m_encoded.Append(m_log.Grid());
    m_log.RefreshStatistics();
    return Write(error);
}

bool ContestSession::ReplaceQso(int row, const QsoValues& values, QString* error)
{
    if (!m_rules)
        return false;
    m_log.Replace(row, values);
    m_encoded.Replace(m_log.Grid(), row);
    m_log.RefreshStatistics();
    return Write(error);
}

bool ContestSession::RemoveQso(int row, QString* error)
{
    if (!m_rules)
        return false;
    m_log.Remove(row);
    m_encoded.Remove(row);
    m_log.RefreshStatistics();
    return Write(error);
}
