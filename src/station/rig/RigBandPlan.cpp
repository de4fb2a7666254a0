/*
 * Translates between the radio's frequency and mode and the log's band and mode labels, using one
 * constant table and no other state. BandOf() and TarvoxModes() read the radio's side,
 * DefaultFrequency() and RadioMode() give what to send to it, and FollowMode() picks the log mode
 * to show. An empty string, an empty list or 0 means there is no match, and RigSync then leaves
 * things as they are.
 */
#include "station/rig/RigBandPlan.h"

namespace RigBandPlan {

namespace {

// Frequencies in kHz: band edges (IARU Region 1 allocations, kept generous so a radio
// just outside a sub-band still counts) and the spots a band change tunes to.
struct BandPlan
{
    // A plain UTF-16 pointer, unlike a QString, lets the table be constexpr.
    const char16_t* band;
    // 64 bits because the edges are multiplied to Hz: 47200000 kHz is 47200000000 Hz, beyond 32
    // bits.
    std::int64_t low, high;
    std::int64_t cw, phone, digital, fm;
};

// The ranges don't overlap, so a frequency matches one row at most. Labels must equal the log's
// exactly, since PlanOf() compares them as text.
constexpr BandPlan Plans[] = {
    {u"160m", 1800, 2000, 1830, 1850, 1838, 1850},
    {u"80m", 3500, 4000, 3520, 3700, 3580, 3700},
    {u"40m", 7000, 7300, 7020, 7100, 7040, 7100},
    {u"30m", 10100, 10150, 10120, 10120, 10140, 10120},
    {u"20m", 14000, 14350, 14025, 14200, 14080, 14200},
    {u"17m", 18068, 18168, 18080, 18130, 18100, 18130},
    {u"15m", 21000, 21450, 21025, 21250, 21080, 21250},
    {u"12m", 24890, 24990, 24900, 24950, 24920, 24950},
    {u"10m", 28000, 29700, 28025, 28500, 28080, 29600},
    {u"50", 50000, 54000, 50090, 50150, 50300, 51510},
    {u"144", 144000, 148000, 144050, 144300, 144300, 145500},
    {u"432", 430000, 440000, 432050, 432200, 432200, 433500},
    {u"1.2G", 1240000, 1300000, 1296050, 1296200, 1296200, 1297500},
    {u"2.3G", 2300000, 2450000, 2320050, 2320200, 2320200, 2320200},
    {u"5.7G", 5650000, 5850000, 5760050, 5760200, 5760200, 5760200},
    {u"10G", 10000000, 10500000, 10368050, 10368200, 10368200, 10368200},
    {u"24G", 24000000, 24250000, 24048050, 24048200, 24048200, 24048200},
    {u"47G", 47000000, 47200000, 47088050, 47088200, 47088200, 47088200},
};

const BandPlan* PlanOf(const QString& band)
{
    for (const BandPlan& plan : Plans)
        if (band == QStringView(plan.band))
            return &plan;
    return nullptr;
}

} // namespace

// For 20m, 14350000 Hz is still inside and 14350001 gives "".
QString BandOf(std::int64_t hz)
{
    // Whole Hz against kHz edges: the upper edge belongs to the band.
    for (const BandPlan& plan : Plans)
        if (hz >= plan.low * 1000 && hz <= plan.high * 1000)
            return QString::fromUtf16(plan.band);
    return {};
}

std::int64_t DefaultFrequency(const QString& band, const QString& mode)
{
    const BandPlan* plan = PlanOf(band);
    if (!plan)
        return 0;
    // CW's spot also serves a mode not named below, so a known band never yields 0. For example,
    // "40m" with "SSB" gives 7100000 Hz.
    std::int64_t kHz = plan->cw;
    if (mode == u"SSB")
        kHz = plan->phone;
    else if (mode == u"FM")
        kHz = plan->fm;
    else if (mode == u"RTTY" || mode == u"PSK")
        kHz = plan->digital;
    return kHz * 1000;
}

QString RadioMode(const QString& mode, const QString& band)
{
    if (mode == u"CW" || mode == u"FM" || mode == u"RTTY")
        return mode;
    if (mode == u"SSB") {
        const BandPlan* plan = PlanOf(band);
        // The test uses the band's upper edge: 40m ends at 7300 kHz and gives LSB, 30m ends at
        // 10150 and gives USB. An unknown band also gives USB.
        return plan && plan->high <= 10000 ? QStringLiteral("LSB") : QStringLiteral("USB");
    }
    if (mode == u"PSK")
        return QStringLiteral("PKTUSB");
    return {};
}

// Each mode RadioMode() returns must lead back here to a list holding the log mode it came from;
// otherwise a mode just sent to the radio would make the log change away from it.
QStringList TarvoxModes(const QString& radioMode)
{
    if (radioMode == u"CW" || radioMode == u"CWR")
        return {QStringLiteral("CW")};
    if (radioMode == u"USB" || radioMode == u"LSB")
        return {QStringLiteral("SSB"), QStringLiteral("PSK"), QStringLiteral("RTTY")};
    if (radioMode == u"FM" || radioMode == u"FMN" || radioMode == u"WFM")
        return {QStringLiteral("FM")};
    if (radioMode == u"RTTY" || radioMode == u"RTTYR")
        return {QStringLiteral("RTTY")};
    if (radioMode == u"PKTUSB")
        return {QStringLiteral("PSK"), QStringLiteral("RTTY")};
    if (radioMode == u"PKTLSB")
        return {QStringLiteral("RTTY"), QStringLiteral("PSK")};
    return {};
}

QString FollowMode(const QString& radioMode, const QString& current, const QStringList& contestModes)
{
    const QStringList candidates = TarvoxModes(radioMode);
    // Current wins even when it isn't the likeliest: on USB, RTTY stays RTTY. From CW, the same
    // USB gives SSB, or PSK if the contest lacks SSB.
    if (candidates.contains(current))
        return current;
    for (const QString& mode : candidates)
        if (contestModes.contains(mode))
            return mode;
    return {};
}

} // namespace RigBandPlan
