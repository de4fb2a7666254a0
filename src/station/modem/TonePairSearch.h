#pragma once

#include <complex>
#include <memory>
#include <vector>

// Finds a pair of tones (an FSK signal) in complex baseband: an FFT of the last
// Size samples, averaged over a few looks, and the power around both tones summed
// for each possible centre. A second of keying stands well above the noise even
// where single bits are lost in it, so this tunes a weak signal that a bit-by-bit
// discriminator cannot. Feed it baseband from a mixer that stays put: its average
// would smear if the frequency moved under it.
class TonePairSearch
{
public:
    using Complex = std::complex<float>;

    static constexpr int Size = 1024;

    struct Result
    {
        double offset = 0.0;   // Hz, centre of the strongest pair
        double ratio = 0.0;    // its power against what noise alone would give there
    };

    // halfShift: each tone's distance from the centre, Hz.
    TonePairSearch(double sampleRate, double halfShift);
    ~TonePairSearch();
    TonePairSearch(const TonePairSearch&) = delete;
    TonePairSearch& operator=(const TonePairSearch&) = delete;

    void Add(Complex z);
    bool Full() const { return m_fill >= Size; }

    // The strongest pair whose centre lies within +-halfWidth Hz of zero.
    Result Look(double halfWidth);

    // After Look: the strongest single tone's hump whose centre lies between nearHz and
    // farHz either side of centreHz, against what noise alone would give there.
    double StrongestTone(double centreHz, double nearHz, double farHz) const;

    void Reset();

private:
    struct Fft;
    std::unique_ptr<Fft> m_fft;
    const double m_sampleRate;
    const double m_halfShift;
    std::vector<Complex> m_ring;
    std::vector<float> m_power;
    int m_pos = 0;
    int m_fill = 0;
    bool m_averaged = false;
    double m_noiseMean = 0.0;   // of one bin, at the last look
};
