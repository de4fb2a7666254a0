#include "rules/ModuleState.h"

void TContestData::AddCategory(const QString& name, const QString& cabrillo, const QString& overlay,
                               const QString& ediSection)
{
    categories.append(name);
    cabrilloCategories.append(cabrillo);
    overlays.append(overlay);
    ediSections.append(ediSection.isEmpty() ? cabrillo : ediSection);
}

int TContestData::BandFactor(const QString& band) const
{
    for (const auto& [label, factor] : bandFactors) {
        if (label == band)
            return factor;
    }
    return 1;
}
