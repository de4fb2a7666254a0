#include "log/QsoPage.h"

#include "log/ParticipantBox.h"

#include <QGridLayout>

QsoPage::QsoPage(QWidget* parent) : QWidget(parent), m_participant(new ParticipantBox(this))
{
    auto* layout = new QGridLayout(this);
    m_participant->setFixedWidth(180);
    layout->addWidget(m_participant, 0, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
}
