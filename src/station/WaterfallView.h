#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <vector>

class QTimer;

// The spectrum or waterfall of the received audio, one horizontal pixel per hertz,
// with the receive and transmit carriers marked. Spectra arrive as they are computed
// (16 a second from the modem); the view repaints on its own timer, so a burst of
// spectra costs one paint. The passband shown is as many hertz as the view is wide;
// it follows the receive carrier when the carrier nears an edge, and the wheel moves
// it. A left click tunes receive and transmit, a right click receive only.
//
// Colours: each line is scaled against its own noise floor (the median of the bins
// shown, smoothed over lines), so a signal 3 dB above the noise already reads blue
// on black and 10 dB reads yellow, whatever the level of the input.
class WaterfallView : public QWidget
{
    Q_OBJECT

public:
    enum Type { Spectrum = 0, Waterfall = 1 };

    static constexpr int ScaleHeight = 14;   // frequency scale above the picture, px
    static constexpr int RepaintMs = 40;

    explicit WaterfallView(QWidget* parent = nullptr);

    void SetType(int type);
    int Type() const { return m_type; }

    // dB per bin from 0 Hz, binWidth Hz apart.
    void AddSpectrum(const QList<float>& spectrum, double binWidth);
    // Carrier marks in Hz; RTTY adds the mark and space tones shift/2 either side.
    void SetCarriers(double rxHertz, double txHertz, double rttyShift);
    // Blanks the picture (a mode change, the console hidden).
    void Clear();

    // The audio frequency at a horizontal position, and back.
    double FrequencyAt(int x) const { return m_lowHz + x; }
    int PositionOf(double hertz) const { return int(hertz - m_lowHz + 0.5); }
    double LowestShown() const { return m_lowHz; }
    // Lines added to the waterfall since it was made.
    qint64 LinesAdded() const { return m_linesAdded; }
    static QRgb ColourFor(float decibelsOverNoise);

    QSize sizeHint() const override { return QSize(560, 110); }

signals:
    // receiveOnly: the right button (only the receive carrier moves).
    void FrequencyClicked(double hertz, bool receiveOnly);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FollowCarrier();
    void SetLowest(double hertz);
    void RebuildLine();
    void DrawScale(QPainter& painter) const;
    void DrawMarks(QPainter& painter) const;
    QRect PictureRect() const;

    int m_type = Spectrum;
    double m_lowHz = 700.0;
    double m_rxHertz = 1000.0;
    double m_txHertz = 1000.0;
    double m_shift = 0.0;
    QList<float> m_last;          // the newest spectrum, as received
    double m_binWidth = 0.0;
    std::vector<float> m_line;    // the newest spectrum resampled to one value per pixel
    float m_floor = 0.0f;
    bool m_floorKnown = false;
    QImage m_picture;             // the waterfall, newest line on top
    qint64 m_linesAdded = 0;
    bool m_dirty = false;
    QTimer* m_repaint;
};
