#pragma once

#include "app/PersonalSettings.h"

#include <QWidget>

class ContestGroup;
class KeyerSettingsBox;
class RigSettingsBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "&Configuración" page: personal data, the "Manipulador:" group and the contest
// group. The settings live in its controls; Settings() reads them and ApplySettings()
// writes them, running every change handler as typing would.
class ConfigPage : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigPage(QWidget* parent = nullptr);

    PersonalSettings Settings() const;
    void ApplySettings(const PersonalSettings& settings);

    // Sets the eight message fields to their defaults; nothing is saved.
    void SetDefaultMessages();

    QLineEdit* CallsignField() const { return m_callsign; }
    QLineEdit* NameField() const { return m_name; }
    QLabel* VersionLabel() const { return m_version; }
    KeyerSettingsBox* Keyer() const { return m_keyer; }
    ContestGroup* Contest() const { return m_contest; }
    RigSettingsBox* Rig() const { return m_rig; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* DefaultMessagesButton() const { return m_defaultMessages; }
    // The digital console's "Tipo:" (0 "Espectro", 1 "Cascada"), kept with the settings.
    void SetViewType(int type) { m_viewType = type; }

signals:
    void CallsignChanged(const QString& callsign);
    void SaveRequested();
    // Settings were applied: the console's "Tipo:" follows.
    void ViewTypeApplied(int type);

private:
    QWidget* BuildPersonalBox();

    QLabel* m_version;
    QLineEdit* m_callsign = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_postalCodeAndTown = nullptr;
    QLineEdit* m_provinceAndCountry = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_defaultMessages = nullptr;
    KeyerSettingsBox* m_keyer;
    ContestGroup* m_contest;
    RigSettingsBox* m_rig;
    int m_viewType = 0; // kept for the digital console's "Tipo:"
};
