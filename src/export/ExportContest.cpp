#include "export/ExportContest.h"

#include "log/ContestSession.h"
#include "rules/Concurso.h"
#include "rules/LogView.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

ExportContest ExportContest::FromSession(const ContestSession& session, const QString& programFolder)
{
    ExportContest contest;
    contest.rules = session.Rules();
    contest.log = &session.Log().Grid();
    contest.statistics = &session.Log().Statistics();
    contest.usesLocator = session.UsesLocator();
    // The header's settings lines are what the window keeps up to date while a contest is
    // open (personal data stay editable); they equal the opened file's otherwise.
    const ContestFileData& header = session.Header();
    const PersonalSettings settings = header.settingsLines.size() >= PersonalSettings::LineCount
        ? PersonalSettings::FromLines(header.settingsLines, QString())
        : session.Settings();
    contest.callsign = settings.callsign;
    contest.name = settings.name;
    contest.address = settings.address;
    contest.postalCodeAndTown = settings.postalCodeAndTown;
    contest.provinceAndCountry = settings.provinceAndCountry;
    contest.category = header.category;
    contest.stationField = header.station;
    contest.operators = header.operators;
    contest.comments = header.comments;
    contest.programFolder = programFolder;
    contest.contestFile = session.Path();
    return contest;
}

int ExportContest::CategoryIndex() const
{
    if (!rules)
        return -1;
    QStringList categories;
    rules->GetCategories(categories);
    return static_cast<int>(categories.indexOf(category));
}

int ExportContest::QsoCount() const
{
    return log && log->RowCount() > 2 ? log->RowCount() - 2 : 0;
}

namespace ExportNames {

QString StationBaseCall(const QString& callsign)
{
    qsizetype bestStart = 0;
    qsizetype bestLength = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= callsign.size(); ++i) {
        if (i < callsign.size() && callsign.at(i) != u'/' && callsign.at(i) != u' ')
            continue;
        if (i - start > bestLength) {
            bestStart = start;
            bestLength = i - start;
        }
        start = i + 1;
    }
    return callsign.mid(bestStart, bestLength).toUpper();
}

QString FileBaseCall(const QString& callsign)
{
    constexpr qsizetype MaxLength = 64;
    QString name = StationBaseCall(callsign).left(MaxLength);
    for (QChar& c : name) {
        const char16_t u = c.unicode();
        const bool safe = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-';
        if (!safe)
            c = u'_';
    }
    // A leading "-" would read as an option to any tool the file is handed to.
    if (name.startsWith(u'-'))
        name[0] = u'_';
    return name.isEmpty() ? u"LOG"_s : name;
}

QString Stem(const QString& chosenPath)
{
    const QString name = QFileInfo(chosenPath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

const QStringList& PerBandOrder()
{
    static const QStringList bands{u"50"_s, u"144"_s, u"432"_s, u"1.2G"_s, u"2.3G"_s,
                                   u"5.7G"_s, u"10G"_s, u"24G"_s, u"47G"_s};
    return bands;
}

} // namespace ExportNames
