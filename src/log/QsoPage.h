#pragma once

#include <QWidget>

class ParticipantBox;

// The "&QSO" page: QSO entry, the log and its boards.
class QsoPage : public QWidget
{
    Q_OBJECT

public:
    explicit QsoPage(QWidget* parent = nullptr);

    ParticipantBox* Participant() const { return m_participant; }

private:
    ParticipantBox* m_participant;
};
