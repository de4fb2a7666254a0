#pragma once

#include <QWidget>

// The input level of the sound card as a vertical bar: green up to half scale, yellow
// to 0.9, red above (the card is close to clipping). Level 0..1 (peak magnitude).
class LevelMeter : public QWidget
{
    Q_OBJECT

public:
    explicit LevelMeter(QWidget* parent = nullptr);

    void SetLevel(float level);
    float Level() const { return m_level; }

    QSize sizeHint() const override { return QSize(12, 110); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_level = 0.0f;
};
