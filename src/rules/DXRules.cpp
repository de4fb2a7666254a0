#include "rules/DXRules.h"

#include "rules/CallParts.h"

using namespace Qt::StringLiterals;

namespace DXRules {

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The part up to its last digit, keeping at least two characters.
QStringView Stem(QStringView part)
{
    qsizetype n = part.size();
    while (n > 2 && !IsDigit(part[n - 1]))
        --n;
    return part.first(n);
}

struct Choice
{
    QString name;
    QString code;
};

const QList<Choice>& Powers()
{
    static const QList<Choice> powers{
        {u"Alta Potencia"_s, u"HIGH"_s}, {u"Baja Potencia"_s, u"LOW"_s}, {u"QRP"_s, u"QRP"_s}};
    return powers;
}

const QList<Choice>& Bands()
{
    static const QList<Choice> bands{{u"Multibanda"_s, u"ALL"_s},        {u"Monobanda 10M"_s, u"10M"_s},
                                     {u"Monobanda 15M"_s, u"15M"_s},     {u"Monobanda 20M"_s, u"20M"_s},
                                     {u"Monobanda 40M"_s, u"40M"_s},     {u"Monobanda 80M"_s, u"80M"_s},
                                     {u"Monobanda 160M"_s, u"160M"_s}};
    return bands;
}

// The 42 single-operator categories: assisted outermost, then power, then band. Each
// can be followed by its overlay variants.
void AddSingleOperator(TContestData& data, const QString& modeWord, bool withOverlays)
{
    for (const bool assisted : {false, true}) {
        for (const Choice& power : Powers()) {
            for (const Choice& band : Bands()) {
                const QString name = u"Monooperador "_s + band.name + u' ' + power.name
                                     + (assisted ? u" Asistido"_s : QString());
                const QString cabrillo = (assisted ? u"SINGLE-OP-ASSISTED "_s : u"SINGLE-OP "_s) + band.code + u' '
                                         + power.code + u' ' + modeWord;
                const TCabrillo3Category cabrillo3 =
                    Cabrillo3::SingleOp(band.code, power.code, assisted ? u"ASSISTED"_s : u"NON-ASSISTED"_s);
                data.AddCategory(name, cabrillo, {}, {}, cabrillo3);
                if (!withOverlays)
                    continue;
                data.AddCategory(name + u" (Rookie)"_s, cabrillo, u"ROOKIE"_s, {}, cabrillo3);
                if (band.code == u"ALL"_s)
                    data.AddCategory(name + u" (TB-WIRES)"_s, cabrillo, u"TB-WIRES"_s, {}, cabrillo3);
            }
        }
    }
}

void AddMultiOperator(TContestData& data, const QString& modeWord)
{
    data.AddCategory(u"Multioperador Multibanda 1 Transmisor"_s, u"MULTI-ONE ALL HIGH "_s + modeWord, {}, {},
                     Cabrillo3::MultiOp(u"ALL"_s, u"ONE"_s, u"HIGH"_s));
    data.AddCategory(u"Multioperador Multibanda 2 Transmisor"_s, u"MULTI-TWO ALL HIGH "_s + modeWord, {}, {},
                     Cabrillo3::MultiOp(u"ALL"_s, u"TWO"_s, u"HIGH"_s));
    data.AddCategory(u"Multioperador Multibanda Multi Transmisor"_s, u"MULTI-MULTI ALL HIGH "_s + modeWord, {}, {},
                     Cabrillo3::MultiOp(u"ALL"_s, u"UNLIMITED"_s, u"HIGH"_s));
    data.AddCategory(u"Lista de control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
}

} // namespace

TContestData CommonData()
{
    TContestData data;
    data.needsProvince = false;
    data.usesLocator = false;
    data.usesCabrillo = true;
    data.multPerBand = true;
    data.sentExchange = TSentExchange::StationField;
    data.normalise = TNormalise::ThreeDigitFill;
    data.scoreText = TScoreText::Product;
    data.logCaption = TLogCaption::None;
    return data;
}

QString WpxPrefix(QStringView call)
{
    TCallParts parts(call);
    parts.OrderLongestFirst();
    parts.RemoveAll({u"A", u"E", u"J", u"P", u"M", u"MM", u"B"});
    if (parts.Count() == 1) {
        const QStringView stem = Stem(parts.At(0));
        return IsDigit(stem.back()) ? stem.toString() : stem.toString() + u'0';
    }
    if (parts.Count() != 2)
        return {};
    const QStringView stem = Stem(parts.At(0));
    const QStringView q = parts.At(1);
    switch (q.size()) {
    case 1:
        if (IsDigit(q[0]))
            return stem.chopped(1).toString() + q[0];
        return q.toString() + u'0';
    case 2:
    case 3:
        return IsDigit(q.back()) ? q.toString() : q.toString() + u'0';
    default:
        return {};
    }
}

void AddCQWWCategories(TContestData& data, const QString& modeWord)
{
    AddSingleOperator(data, modeWord, false);
    AddMultiOperator(data, modeWord);
}

void AddCQ160Categories(TContestData& data, const QString& modeWord, bool withMultiOne)
{
    for (const bool assisted : {false, true}) {
        for (const Choice& power : Powers()) {
            data.AddCategory(u"Monooperador Monobanda 160M "_s + power.name + (assisted ? u" Asistido"_s : QString()),
                             (assisted ? u"SINGLE-OP-ASSISTED 160M "_s : u"SINGLE-OP 160M "_s) + power.code + u' '
                                 + modeWord,
                             {}, {},
                             Cabrillo3::SingleOp(u"160M"_s, power.code,
                                                 assisted ? u"ASSISTED"_s : u"NON-ASSISTED"_s));
        }
    }
    if (withMultiOne)
        data.AddCategory(u"Multioperador Multibanda 1 Transmisor"_s, u"MULTI-ONE ALL HIGH "_s + modeWord, {}, {},
                         Cabrillo3::MultiOp(u"ALL"_s, u"ONE"_s, u"HIGH"_s));
    data.AddCategory(u"Lista de control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
}

void AddAllAsianCategories(TContestData& data, const QString& modeWord)
{
    data.AddCategory(u"Monooperador Multibanda Alta Potencia"_s, u"SINGLE-OP ALL HIGH "_s + modeWord, {}, {},
                     Cabrillo3::SingleOp(u"ALL"_s, u"HIGH"_s));
    for (const QString& band : {u"10M"_s, u"15M"_s, u"20M"_s, u"40M"_s, u"80M"_s}) {
        data.AddCategory(u"Monooperador Monobanda "_s + band + u" Alta Potencia"_s,
                         u"SINGLE-OP "_s + band + u" HIGH "_s + modeWord, {}, {}, Cabrillo3::SingleOp(band, u"HIGH"_s));
    }
    data.AddCategory(u"Multioperador Multibanda 1 Transmisor"_s, u"MULTI-ONE ALL HIGH "_s + modeWord, {}, {},
                     Cabrillo3::MultiOp(u"ALL"_s, u"ONE"_s, u"HIGH"_s));
    data.AddCategory(u"Multioperador Multibanda Multi Transmisor"_s, u"MULTI-MULTI ALL HIGH "_s + modeWord, {}, {},
                     Cabrillo3::MultiOp(u"ALL"_s, u"UNLIMITED"_s, u"HIGH"_s));
    data.AddCategory(u"Lista de control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
}

void AddWPXCategories(TContestData& data, const QString& modeWord)
{
    AddSingleOperator(data, modeWord, true);
    AddMultiOperator(data, modeWord);
}

void AddWPXRttyCategories(TContestData& data)
{
    const auto addWithRookie = [&data](const QString& name, const QString& cabrillo, const TCabrillo3Category& cabrillo3) {
        data.AddCategory(name, cabrillo, {}, {}, cabrillo3);
        data.AddCategory(name + u" (Rookie)"_s, cabrillo, u"ROOKIE"_s, {}, cabrillo3);
    };
    addWithRookie(u"Monooperador Multibanda Alta Potencia"_s, u"SINGLE-OP ALL HIGH RTTY"_s,
                  Cabrillo3::SingleOp(u"ALL"_s, u"HIGH"_s));
    for (const QString& band : {u"10M"_s, u"15M"_s, u"20M"_s, u"40M"_s, u"80M"_s})
        addWithRookie(u"Monooperador Monobanda "_s + band + u" Alta Potencia"_s, u"SINGLE-OP "_s + band + u" HIGH RTTY"_s,
                      Cabrillo3::SingleOp(band, u"HIGH"_s));
    addWithRookie(u"Monooperador Multibanda Baja Potencia"_s, u"SINGLE-OP ALL LOW RTTY"_s,
                  Cabrillo3::SingleOp(u"ALL"_s, u"LOW"_s));
    AddMultiOperator(data, u"RTTY"_s);
}

} // namespace DXRules
