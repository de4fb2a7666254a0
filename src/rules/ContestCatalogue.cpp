#include "rules/ContestCatalogue.h"

#include "rules/ALLASIANCW.h"
#include "rules/ALLASIANSSB.h"
#include "rules/ANIVERSARIO.h"
#include "rules/ARRLDX160.h"
#include "rules/ARRLDXCW.h"
#include "rules/ARRLDXSSB.h"
#include "rules/ATLANTICO.h"
#include "rules/CNCW.h"
#include "rules/COMBINADO.h"
#include "rules/COSTADELSOL.h"
#include "rules/CQWW160CW.h"
#include "rules/CQWW160SSB.h"
#include "rules/CQWWCW.h"
#include "rules/CQWWRY.h"
#include "rules/CQWWSSB.h"
#include "rules/DME.h"
#include "rules/EAPSK.h"
#include "rules/EARTTY.h"
#include "rules/EXPEDIHF.h"
#include "rules/EXPEDIVHF.h"
#include "rules/IARU50.h"
#include "rules/IARUU.h"
#include "rules/IARUV.h"
#include "rules/MEDITERRANEO.h"
#include "rules/MEMORIAL.h"
#include "rules/NACIONALFM.h"
#include "rules/NACIONALVU.h"
#include "rules/QSL.h"
#include "rules/SADURNI.h"
#include "rules/SMREYCW.h"
#include "rules/SMREYSSB.h"
#include "rules/TTLOCHF.h"
#include "rules/WPXCW.h"
#include "rules/WPXRTTY.h"
#include "rules/WPXSSB.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

QString TContestCatalogue::Placeholder()
{
    return u"--Seleccione concurso--"_s;
}

TContestCatalogue::TContestCatalogue()
{
    Build();
}

void TContestCatalogue::Build()
{
    // Old instances go first, so the new ones' constructors leave the final state.
    m_modules.clear();
    m_modules.push_back(std::make_unique<TATLANTICO>());
    m_modules.push_back(std::make_unique<TCOMBINADO>());
    m_modules.push_back(std::make_unique<TCOSTADELSOL>());
    m_modules.push_back(std::make_unique<TMEMORIAL>());
    m_modules.push_back(std::make_unique<TMEDITERRANEO>());
    m_modules.push_back(std::make_unique<TNACIONALVU>());
    m_modules.push_back(std::make_unique<TQSL>());
    m_modules.push_back(std::make_unique<TSADURNI>());
    m_modules.push_back(std::make_unique<TIARUV>());
    m_modules.push_back(std::make_unique<TIARUU>());
    m_modules.push_back(std::make_unique<TIARU50>());
    m_modules.push_back(std::make_unique<TNACIONALFM>());
    m_modules.push_back(std::make_unique<TEXPEDIVHF>());
    m_modules.push_back(std::make_unique<TEXPEDIHF>());
    m_modules.push_back(std::make_unique<TCNCW>());
    m_modules.push_back(std::make_unique<TDME>());
    m_modules.push_back(std::make_unique<TSMREYCW>());
    m_modules.push_back(std::make_unique<TSMREYSSB>());
    m_modules.push_back(std::make_unique<TCQWWSSB>());
    m_modules.push_back(std::make_unique<TCQWWCW>());
    m_modules.push_back(std::make_unique<TCQWWRY>());
    m_modules.push_back(std::make_unique<TCQWW160CW>());
    m_modules.push_back(std::make_unique<TCQWW160SSB>());
    m_modules.push_back(std::make_unique<TEARTTY>());
    m_modules.push_back(std::make_unique<TEAPSK>());
    m_modules.push_back(std::make_unique<TARRLDXSSB>());
    m_modules.push_back(std::make_unique<TARRLDXCW>());
    m_modules.push_back(std::make_unique<TARRLDX160>());
    m_modules.push_back(std::make_unique<TALLASIANSSB>());
    m_modules.push_back(std::make_unique<TALLASIANCW>());
    m_modules.push_back(std::make_unique<TWPXSSB>());
    m_modules.push_back(std::make_unique<TWPXCW>());
    m_modules.push_back(std::make_unique<TWPXRTTY>());
    m_modules.push_back(std::make_unique<TTTLOCHF>());
    m_modules.push_back(std::make_unique<TANIVERSARIO>());
}

int TContestCatalogue::Count() const
{
    return int(m_modules.size());
}

TConcurso* TContestCatalogue::Module(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_modules[position - 1].get();
}

int TContestCatalogue::Find(const QString& id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_modules[i]->GetContestId() == id)
            return i + 1;
    }
    return -1;
}

QStringList TContestCatalogue::SortedIdentifiers() const
{
    QStringList ids;
    for (const auto& module : m_modules)
        ids.append(module->GetContestId());
    // Every user of this program is a Spanish operator: sort as a Spanish reader expects,
    // whatever the system locale, so the list reads the same everywhere.
    QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::stable_sort(ids.begin(), ids.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return ids;
}

QStringList TContestCatalogue::SelectorItems() const
{
    return QStringList{Placeholder()} + SortedIdentifiers();
}
