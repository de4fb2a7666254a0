/*
 * Keeps one clamped level and paints it as a bar growing from the bottom; a repaint is requested
 * only when the clamped value differs from the stored one.
 */
#include "station/LevelMeter.h"

#include <QPainter>

#include <algorithm>

LevelMeter::LevelMeter(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("levelMeter"));
    setFixedWidth(12);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelMeter::SetLevel(float level)
{
    level = std::clamp(level, 0.0f, 1.0f);
    if (level == m_level)
        return;
    m_level = level;
    update();
}

void LevelMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const int h = height() - 2;
    // Rounded to the nearest pixel: at height 110, h is 108 and level 0.5 fills 54 rows, y 55 to
    // 108.
    const int filled = int(m_level * float(h) + 0.5f);
    const QColor colour = m_level > 0.9f ? QColor(230, 40, 40) : m_level > 0.5f ? QColor(230, 210, 40)
                                                                                 : QColor(40, 200, 60);
    painter.fillRect(QRect(1, 1 + h - filled, width() - 2, filled), colour);
    painter.setPen(QColor(90, 90, 90));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
