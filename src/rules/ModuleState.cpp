#include "rules/ModuleState.h"

using namespace Qt::StringLiterals;

void TContestData::AddCategory(const QString& name, const QString& cabrillo, const QString& overlay,
                               const QString& ediSection, const TCabrillo3Category& cabrillo3)
{
    categories.append(name);
    cabrilloCategories.append(cabrillo);
    overlays.append(overlay);
    ediSections.append(ediSection.isEmpty() ? cabrillo : ediSection);
    cabrillo3Categories.append(cabrillo3);
}

QString TContestData::Cabrillo3Mode() const
{
    if (modes.size() != 1)
        return u"MIXED"_s;
    const QString& mode = modes.first();
    if (mode == u"PSK")
        return u"DIGI"_s;
    return mode;
}

int TContestData::BandFactor(const QString& band) const
{
    for (const auto& [label, factor] : bandFactors) {
        if (label == band)
            return factor;
    }
    return 1;
}

namespace Cabrillo3 {

TCabrillo3Category SingleOp(const QString& band, const QString& power, const QString& assisted)
{
    TCabrillo3Category category;
    category.operatorType = u"SINGLE-OP"_s;
    category.band = band;
    category.power = power;
    category.assisted = assisted;
    return category;
}

TCabrillo3Category MultiOp(const QString& band, const QString& transmitter, const QString& power)
{
    TCabrillo3Category category;
    category.operatorType = u"MULTI-OP"_s;
    category.band = band;
    category.transmitter = transmitter;
    category.power = power;
    return category;
}

TCabrillo3Category Checklog()
{
    TCabrillo3Category category;
    category.operatorType = u"CHECKLOG"_s;
    return category;
}

TCabrillo3Category AtStation(const QString& operatorType, const QString& station)
{
    TCabrillo3Category category;
    category.operatorType = operatorType;
    category.station = station;
    return category;
}

} // namespace Cabrillo3
