#include "rules/SpanishHF.h"

#include "rules/CallParts.h"
#include "rules/Concurso.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace SpanishHF {

TContestData CommonData()
{
    TContestData data;
    data.needsProvince = true;
    data.usesLocator = false;
    data.usesCabrillo = true;
    data.multPerBand = true;
    data.sentExchange = TSentExchange::ProvinceOrSerial;
    data.normalise = TNormalise::ThreeDigitFill;
    data.scoreText = TScoreText::Product;
    data.logCaption = TLogCaption::None;
    return data;
}

void AddSMReyCategories(TContestData& data)
{
    data.AddCategory(u"Monooperador Multibanda"_s, u"SINGLE-OP ALL"_s, {}, {}, Cabrillo3::SingleOp(u"ALL"_s));
    for (const QString& band : {u"10M"_s, u"15M"_s, u"20M"_s, u"40M"_s, u"80M"_s, u"160M"_s})
        data.AddCategory(u"Monooperador Monobanda "_s + band, u"SINGLE-OP "_s + band, {}, {}, Cabrillo3::SingleOp(band));
    data.AddCategory(u"Multioperador Multibanda"_s, u"MULTI-MULTI ALL"_s, {}, {},
                     Cabrillo3::MultiOp(u"ALL"_s, u"UNLIMITED"_s));
    data.AddCategory(u"Lista de Control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
}

void AddEADigitalCategories(TContestData& data)
{
    data.AddCategory(u"Monooperador Multibanda"_s, u"SINGLE-OP ALL"_s, {}, {}, Cabrillo3::SingleOp(u"ALL"_s));
    for (const QString& band : {u"10M"_s, u"15M"_s, u"20M"_s, u"40M"_s, u"80M"_s})
        data.AddCategory(u"Monooperador Monobanda "_s + band, u"SINGLE-OP "_s + band, {}, {}, Cabrillo3::SingleOp(band));
    data.AddCategory(u"Multioperador Multibanda"_s, u"MULTI-MULTI ALL"_s, {}, {},
                     Cabrillo3::MultiOp(u"ALL"_s, u"UNLIMITED"_s));
    data.AddCategory(u"Lista de Control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
}

const QString& CallArea(QStringView provinceCode)
{
    // Codes are one or two ASCII letters: packed into a number they are found by binary
    // search, which keeps the per-QSO cost of a log rescan small.
    const auto key = [](QStringView code) -> quint32 {
        if (code.isEmpty() || code.size() > 2)
            return 0;
        return (quint32(code[0].unicode()) << 16) | (code.size() == 2 ? code[1].unicode() : 0u);
    };
    struct Entry
    {
        quint32 key;
        int area;
        bool operator<(const Entry& other) const { return key < other.key; }
    };
    static const std::vector<Entry> table = [&key] {
        const std::pair<QStringView, int> areas[] = {
            {u"AV", 1}, {u"BU", 1}, {u"C", 1},  {u"LE", 1}, {u"LO", 1}, {u"LU", 1}, {u"O", 1},  {u"OU", 1},
            {u"P", 1},  {u"PO", 1}, {u"S", 1},  {u"SA", 1}, {u"SG", 1}, {u"SO", 1}, {u"VA", 1}, {u"ZA", 1},
            {u"BI", 2}, {u"HU", 2}, {u"NA", 2}, {u"SS", 2}, {u"TE", 2}, {u"VI", 2}, {u"Z", 2},
            {u"B", 3},  {u"GI", 3}, {u"L", 3},  {u"T", 3},
            {u"BA", 4}, {u"CC", 4}, {u"CR", 4}, {u"CU", 4}, {u"GU", 4}, {u"M", 4},  {u"TO", 4},
            {u"A", 5},  {u"AB", 5}, {u"CS", 5}, {u"MU", 5}, {u"V", 5},
            {u"IB", 6},
            {u"AL", 7}, {u"CA", 7}, {u"CO", 7}, {u"GR", 7}, {u"H", 7},  {u"J", 7},  {u"MA", 7}, {u"SE", 7},
            {u"GC", 8}, {u"TF", 8},
            {u"CE", 9}, {u"ML", 9},
        };
        std::vector<Entry> entries;
        for (const auto& [code, area] : areas)
            entries.push_back({key(code), area});
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    static const QString names[] = {QString(), u"EA1"_s, u"EA2"_s, u"EA3"_s, u"EA4"_s,
                                    u"EA5"_s,  u"EA6"_s, u"EA7"_s, u"EA8"_s, u"EA9"_s};
    const quint32 wanted = key(provinceCode);
    const auto found = std::lower_bound(table.begin(), table.end(), Entry{wanted, 0});
    if (wanted == 0 || found == table.end() || found->key != wanted)
        return names[0];
    return names[found->area];
}

QString CallDistrict(const QStringList& country)
{
    TCallParts parts(Concurso::Field(country, Concurso::CallField));
    parts.RemoveAll({u"P", u"A", u"M"});
    QStringView base;
    if (parts.Count() == 1)
        base = parts.At(0);
    else if (parts.Count() == 2)
        base = parts.At(1).size() < parts.At(0).size() ? parts.At(1) : parts.At(0);
    else
        return {};
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        if (base[i].isDigit() && base[i].unicode() < 128) {
            const QString& prefix = Concurso::Field(country, Concurso::PrefixField);
            const QStringView stem = prefix.endsWith(u']') ? QStringView(prefix).chopped(1) : QStringView(prefix);
            return stem.toString() + base[i] + u']';
        }
    }
    return {};
}

void MergeSpanishPrefix(QStringList& country)
{
    if (country.size() <= Concurso::PrefixField)
        return;
    const QString& prefix = country.at(Concurso::PrefixField);
    if (prefix == u"[EA6]"_s || prefix == u"[EA8]"_s || prefix == u"[EA9]"_s)
        country[Concurso::PrefixField] = u"[EA]"_s;
}

} // namespace SpanishHF
