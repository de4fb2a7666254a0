#pragma once

#include "station/rig/RigLink.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The "Equipo (CAT):" group of the configuration page: no rig, a Hamlib radio model on a
// serial port, or a running rigctld. "Aplicar" hands the settings on; the fields that do
// not belong to the chosen connection are disabled.
class RigSettingsBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit RigSettingsBox(QWidget* parent = nullptr);

    RigSettings Settings() const;
    void SetSettings(const RigSettings& settings);

    QComboBox* Connection() const { return m_connection; }
    QSpinBox* Model() const { return m_model; }
    QLineEdit* Port() const { return m_port; }
    QComboBox* Speed() const { return m_speed; }
    QLineEdit* Address() const { return m_address; }
    QPushButton* ApplyButton() const { return m_apply; }

signals:
    void ApplyRequested(const RigSettings& settings);

private:
    void EnableFields();

    QComboBox* m_connection;
    QSpinBox* m_model;
    QLineEdit* m_port;
    QComboBox* m_speed;
    QLineEdit* m_address;
    QPushButton* m_apply;
};
