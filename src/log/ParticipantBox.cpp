#include "log/ParticipantBox.h"

#include <QLabel>
#include <QVBoxLayout>

ParticipantBox::ParticipantBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Participante:"), parent),
      m_callsign(new QLabel(QStringLiteral("---"), this)),
      m_province(new QLabel(QStringLiteral("---"), this)),
      m_station(new QLabel(QStringLiteral(" ---"), this))
{
    QFont large = m_callsign->font();
    large.setPointSize(16);
    large.setBold(true);
    m_callsign->setFont(large);
    m_callsign->setStyleSheet(QStringLiteral("color: navy"));
    for (QLabel* label : {m_callsign, m_province, m_station})
        label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->addWidget(m_callsign);
    layout->addWidget(m_province);
    layout->addWidget(m_station);
}

void ParticipantBox::SetCallsign(const QString& callsign)
{
    m_callsign->setText(callsign);
}

void ParticipantBox::SetProvince(const QString& provinceName)
{
    m_province->setText(provinceName.isEmpty() ? QStringLiteral("---") : provinceName);
}

void ParticipantBox::SetStation(const QString& stationText)
{
    m_station->setText(stationText);
}

QString ParticipantBox::Callsign() const
{
    return m_callsign->text();
}

QString ParticipantBox::Province() const
{
    return m_province->text();
}

QString ParticipantBox::Station() const
{
    return m_station->text();
}
