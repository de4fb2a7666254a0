#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;
class QToolButton;

// "Estado actual:": the QSO rate, the band button with its arrows and the mode button
// with the CW speed arrows.
class CurrentStateBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit CurrentStateBox(QWidget* parent = nullptr);

    void SetRate(const QString& text);
    void SetBand(const QString& band);
    void SetMode(const QString& mode);
    // The radio's frequency, "" (and hidden) without a rig.
    void SetFrequency(const QString& text);
    QString Frequency() const;
    QString Band() const;
    QString Mode() const;
    QString Rate() const;

    QPushButton* BandButton() const { return m_band; }
    QPushButton* ModeButton() const { return m_mode; }

signals:
    void BandUp();
    void BandDown();
    void NextMode();
    void SpeedUp();
    void SpeedDown();

private:
    QLabel* m_rate;
    QLabel* m_frequency;
    QPushButton* m_band;
    QPushButton* m_mode;
    QWidget* m_speedArrows;
};
