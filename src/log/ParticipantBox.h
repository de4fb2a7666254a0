#pragma once

#include <QGroupBox>

class QLabel;

// "Participante:" on the QSO page: the own callsign, the province worked from and the
// station field of the configuration page.
class ParticipantBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ParticipantBox(QWidget* parent = nullptr);

    void SetCallsign(const QString& callsign);
    // An empty name shows "---".
    void SetProvince(const QString& provinceName);
    void SetStation(const QString& stationText);

    QString Callsign() const;
    QString Province() const;
    QString Station() const;

private:
    QLabel* m_callsign;
    QLabel* m_province;
    QLabel* m_station;
};
