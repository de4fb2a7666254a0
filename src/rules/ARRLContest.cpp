#include "rules/ARRLContest.h"

using namespace Qt::StringLiterals;
using namespace Concurso;

void TARRLContest::ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString&,
                            const QString&, const QString& received, const QString&, QStringList& country) const
{
    const QString& worked = Field(country, PrefixField);
    if (worked == u"[K]"_s || worked == u"[VE]"_s)
        SetScore(score, Number(3), received, {});
    else
        SetNoScore(score);
}
