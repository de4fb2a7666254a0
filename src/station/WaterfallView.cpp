/*
 * Shows received spectra as a scrolling waterfall or a curve, one pixel per hertz from m_lowHz
 * upwards. AddSpectrum averages the bins into m_last, RebuildLine resamples them to one value per
 * column in m_line, and the result is coloured against a running noise floor and put on top of
 * m_picture. The picture is kept up in both display types, so switching to the waterfall shows its
 * history. New data and carrier moves only set m_dirty; a timer turns that into repaints.
 */
#include "station/WaterfallView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr double HighestShown = 4000.0;   // the modem's spectrum ends at half its 8 kHz rate
constexpr int CarrierMargin = 40;         // px: closer to an edge, the passband moves

// The stops must be in ascending order of decibels: ColourFor takes the first one not below the
// value and divides by its distance from the one before.
struct ColourStop
{
    float decibels;   // over the noise floor
    int r, g, b;
};

// Noise sits in dark blue; a signal a few dB above it turns light blue, 10 dB cyan,
// 15 dB yellow, and only strong signals reach red and white.
constexpr std::array<ColourStop, 7> Stops{{
    {-8.0f, 0, 0, 0},
    {0.0f, 0, 0, 110},
    {4.0f, 0, 70, 220},
    {9.0f, 0, 200, 230},
    {15.0f, 250, 240, 0},
    {24.0f, 255, 60, 0},
    {34.0f, 255, 255, 255},
}};

} // namespace

WaterfallView::WaterfallView(QWidget* parent)
    : QWidget(parent), m_repaint(new QTimer(this))
{
    setObjectName(QStringLiteral("waterfallView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(60);
    setCursor(Qt::CrossCursor);
    m_repaint->setInterval(RepaintMs);
    // Spectra that arrive between two timeouts share one repaint.
    connect(m_repaint, &QTimer::timeout, this, [this] {
        if (m_dirty) {
            m_dirty = false;
            update();
        }
    });
    m_repaint->start();
}

QRgb WaterfallView::ColourFor(float decibelsOverNoise)
{
    if (decibelsOverNoise <= Stops.front().decibels)
        return qRgb(Stops.front().r, Stops.front().g, Stops.front().b);
    for (size_t i = 1; i < Stops.size(); ++i) {
        if (decibelsOverNoise > Stops[i].decibels)
            continue;
        const ColourStop& a = Stops[i - 1];
        const ColourStop& b = Stops[i];
        // Linear between two stops: 2 dB lies halfway between 0 and 4, so t is 0.5 and the colour
        // is (0, 35, 165).
        const float t = (decibelsOverNoise - a.decibels) / (b.decibels - a.decibels);
        return qRgb(int(float(a.r) + t * float(b.r - a.r)), int(float(a.g) + t * float(b.g - a.g)),
                    int(float(a.b) + t * float(b.b - a.b)));
    }
    return qRgb(Stops.back().r, Stops.back().g, Stops.back().b);
}

void WaterfallView::SetType(int type)
{
    // Any value other than Waterfall counts as Spectrum.
    type = type == Waterfall ? Waterfall : Spectrum;
    if (type == m_type)
        return;
    m_type = type;
    update();
}

QRect WaterfallView::PictureRect() const
{
    return QRect(0, ScaleHeight, width(), std::max(0, height() - ScaleHeight));
}

void WaterfallView::resizeEvent(QResizeEvent*)
{
    const QRect picture = PictureRect();
    // At least 1 by 1 pixel, so the image is never null and row 0 exists. The old picture is
    // copied to the top left, which keeps the newest lines; -100 dB is far below the lowest stop
    // and gives black.
    QImage resized(std::max(1, picture.width()), std::max(1, picture.height()), QImage::Format_RGB32);
    resized.fill(ColourFor(-100.0f));
    if (!m_picture.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_picture);
    }
    m_picture = resized;
    // One entry per picture column: AddSpectrum indexes m_line by picture width, so both must
    // change together.
    m_line.assign(size_t(m_picture.width()), 0.0f);
    FollowCarrier();
}

void WaterfallView::Clear()
{
    m_picture.fill(ColourFor(-100.0f));
    // With no previous spectrum and no known floor, the next spectrum is taken as it is instead of
    // being averaged with old data.
    m_last.clear();
    m_floorKnown = false;
    std::fill(m_line.begin(), m_line.end(), 0.0f);
    update();
}

void WaterfallView::SetCarriers(double rxHertz, double txHertz, double rttyShift)
{
    // Unchanged values must not reach FollowCarrier, or a passband moved with the wheel would jump
    // back to the carrier at every call.
    if (rxHertz == m_rxHertz && txHertz == m_txHertz && rttyShift == m_shift)
        return;
    m_rxHertz = rxHertz;
    m_txHertz = txHertz;
    m_shift = rttyShift;
    FollowCarrier();
    m_dirty = true;
}

void WaterfallView::FollowCarrier()
{
    const int w = m_picture.width();
    const int x = PositionOf(m_rxHertz);
    // The passband stays put while the carrier is clear of both margins, otherwise the carrier is
    // centred. With 600 columns and a carrier at 1500 Hz the lowest frequency becomes 1200,
    // subject to the limits in SetLowest.
    if (x >= CarrierMargin && x < w - CarrierMargin)
        return;
    SetLowest(m_rxHertz - w / 2.0);
}

void WaterfallView::SetLowest(double hertz)
{
    const int w = m_picture.width();
    // With 600 columns the range is 0..3400 Hz; a view wider than the spectrum starts at 0. Whole
    // hertz let the history move by whole pixels.
    hertz = std::round(std::clamp(hertz, 0.0, std::max(0.0, HighestShown - w)));
    const int shift = int(hertz - m_lowHz);
    if (shift == 0)
        return;
    m_lowHz = hertz;
    // The waterfall keeps its history: each line moves with the passband.
    const QRgb blank = ColourFor(-100.0f);
    for (int y = 0; y < m_picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
        // Nothing of the old passband remains in view. This case must come first, because w -
        // shift or w + shift would go negative below and become a huge size.
        if (std::abs(shift) >= w) {
            std::fill(row, row + w, blank);
        } else if (shift > 0) {
            // Going from 1000 to 1050 Hz moves the row 50 pixels left and blanks the 50 columns on
            // the right. Source and target overlap, hence memmove.
            std::memmove(row, row + shift, size_t(w - shift) * sizeof(QRgb));
            std::fill(row + w - shift, row + w, blank);
        } else {
            std::memmove(row - shift, row, size_t(w + shift) * sizeof(QRgb));
            std::fill(row, row - shift, blank);
        }
    }
    // Brings the curve to the new passband without waiting for a spectrum. RebuildLine needs at
    // least one bin.
    if (!m_last.isEmpty())
        RebuildLine();
    m_dirty = true;
}

void WaterfallView::RebuildLine()
{
    const int w = int(m_line.size());
    const qsizetype bins = m_last.size();
    for (int x = 0; x < w; ++x) {
        // Interpolates between neighbouring bins: with bins 8 Hz wide, 1004 Hz is position 125.5,
        // the mean of bins 125 and 126. Columns beyond the last bin repeat its value.
        const double position = FrequencyAt(x) / m_binWidth;
        const qsizetype low = std::clamp(qsizetype(position), qsizetype(0), bins - 1);
        const qsizetype high = std::min(low + 1, bins - 1);
        const float t = float(position - double(low));
        m_line[size_t(x)] = m_last[low] + std::clamp(t, 0.0f, 1.0f) * (m_last[high] - m_last[low]);
    }
}

void WaterfallView::AddSpectrum(const QList<float>& spectrum, double binWidth)
{
    // m_line is empty until the first resize; the median below needs at least one value.
    if (spectrum.isEmpty() || binWidth <= 0.0 || m_line.empty())
        return;
    // A light average over time: noise speckle settles, a steady signal stands out.
    if (m_last.size() == spectrum.size() && m_binWidth == binWidth) {
        // A rise shows at once and a fall goes halfway each time: 10 followed by 20 gives 20, but
        // 20 followed by 10 gives 15.
        for (qsizetype i = 0; i < spectrum.size(); ++i)
            m_last[i] = std::max(spectrum[i], 0.5f * (m_last[i] + spectrum[i]));
    } else {
        // Bins of another count or width cannot be averaged with the old ones, so the average
        // starts again.
        m_last = spectrum;
        m_binWidth = binWidth;
    }
    RebuildLine();

    // The noise floor is the median of the visible line, which signals covering less than half the
    // columns hardly move. It works on a copy because nth_element reorders. Later floors move a
    // tenth of the way: from -80 with a median of -70 to -79.
    std::vector<float> sorted(m_line);
    auto middle = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    m_floor = m_floorKnown ? 0.9f * m_floor + 0.1f * *middle : *middle;
    m_floorKnown = true;

    const int w = m_picture.width();
    const int h = m_picture.height();
    if (h > 1) {
        const qsizetype stride = m_picture.bytesPerLine();
        uchar* bits = m_picture.bits();
        // Each row moves down by one and the oldest drops out, leaving row 0 for the new line.
        std::memmove(bits + stride, bits, size_t(stride) * size_t(h - 1));
    }
    auto* top = reinterpret_cast<QRgb*>(m_picture.scanLine(0));
    // Coloured against the floor of this moment; older rows keep the colours they had.
    for (int x = 0; x < w; ++x)
        top[x] = ColourFor(m_line[size_t(x)] - m_floor);
    ++m_linesAdded;
    m_dirty = true;
}

void WaterfallView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect picture = PictureRect();
    if (m_type == Waterfall) {
        painter.drawImage(picture.topLeft(), m_picture);
    } else {
        painter.fillRect(picture, QColor(0, 0, 40));
        if (m_floorKnown) {
            // 0 dB over the noise a fifth of the way up, 40 dB at the top.
            const double base = picture.bottom() - picture.height() * 0.2;
            // In a picture 200 pixels high, the noise line is 40 pixels up and each decibel takes
            // 4, so a 10 dB signal reaches 80.
            const double perDecibel = picture.height() * 0.8 / 40.0;
            // Starts and ends one pixel below the picture, so that the filled area reaches its
            // lower edge.
            QPainterPath path(QPointF(0, picture.bottom() + 1));
            for (size_t x = 0; x < m_line.size(); ++x) {
                const double y = base - (m_line[x] - m_floor) * perDecibel;
                path.lineTo(double(x), std::clamp(y, double(picture.top()), double(picture.bottom() + 1)));
            }
            path.lineTo(double(m_line.size()), picture.bottom() + 1);
            painter.fillPath(path, QColor(0, 120, 200));
            painter.setPen(QColor(120, 220, 255));
            painter.drawPath(path);
        }
    }
    // Drawn after the picture, and the marks last, since they cover parts of both scale and
    // picture.
    DrawScale(painter);
    DrawMarks(painter);
}

void WaterfallView::DrawScale(QPainter& painter) const
{
    painter.fillRect(QRect(0, 0, width(), ScaleHeight), QColor(30, 30, 30));
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(QColor(200, 200, 200));
    // First multiple of 50 inside the view: 1250 when the lowest is 1230. Only multiples of 100
    // get a label and the longer tick.
    const int first = int(std::ceil(m_lowHz / 50.0)) * 50;
    for (int hz = first; hz < m_lowHz + width(); hz += 50) {
        const int x = PositionOf(hz);
        const bool major = hz % 100 == 0;
        painter.drawLine(x, ScaleHeight - (major ? 5 : 3), x, ScaleHeight - 1);
        if (major)
            painter.drawText(x + 2, ScaleHeight - 4, QString::number(hz));
    }
}

void WaterfallView::DrawMarks(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    auto triangle = [&](double hertz, int top, const QColor& colour) {
        const double x = PositionOf(hertz);
        QPainterPath path;
        path.moveTo(x - 5, top);
        path.lineTo(x + 5, top);
        path.lineTo(x, top + 7);
        path.closeSubpath();
        painter.fillPath(path, colour);
    };
    const QRect picture = PictureRect();
    // The tones in use: ticks at both edges and a faint dotted line between, so the
    // signal under them still shows.
    const QList<double> tones = m_shift > 0.0 ? QList<double>{m_rxHertz - m_shift / 2, m_rxHertz + m_shift / 2}
                                              : QList<double>{m_rxHertz - 16.0, m_rxHertz + 16.0};
    QPen faint(QColor(255, 255, 255, 70));
    faint.setStyle(Qt::DotLine);
    const QPen tick(QColor(255, 255, 255, 220), 2);
    for (const double tone : tones) {
        const int x = PositionOf(tone);
        painter.setPen(faint);
        painter.drawLine(x, picture.top() + 7, x, picture.bottom() - 7);
        painter.setPen(tick);
        painter.drawLine(x, picture.top(), x, picture.top() + 6);
        painter.drawLine(x, picture.bottom() - 6, x, picture.bottom());
    }
    painter.setPen(QPen(QColor(80, 255, 80, 200), 2));
    const int rx = PositionOf(m_rxHertz);
    painter.drawLine(rx, picture.top(), rx, picture.top() + 8);
    triangle(m_rxHertz, 0, QColor(80, 255, 80));
    // Set lower than the receive triangle, which starts at the top of the scale.
    triangle(m_txHertz, ScaleHeight - 7, QColor(255, 60, 60));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void WaterfallView::mousePressEvent(QMouseEvent* event)
{
    // Only the x position counts, so a click on the scale works as well. The signal carries false
    // for the left button and true for the right.
    const double hertz = FrequencyAt(int(event->position().x()));
    if (event->button() == Qt::LeftButton)
        emit FrequencyClicked(hertz, false);
    else if (event->button() == Qt::RightButton)
        emit FrequencyClicked(hertz, true);
}

void WaterfallView::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120 units and moves the passband 50 Hz, downwards when the wheel turns
    // up; SetLowest keeps it in range.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        SetLowest(m_lowHz - steps * 50.0);
    event->accept();
}
