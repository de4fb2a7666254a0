#pragma once

#include <QGroupBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

// The "Manipulador:" group of the configuration page: the F1-F8 messages ("Mensajes"),
// the CW keying settings ("CW") and the sound-card settings ("Digital").
class KeyerSettingsBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit KeyerSettingsBox(QWidget* parent = nullptr);

    QLineEdit* MessageField(int index) const { return m_messages[static_cast<size_t>(index)]; }
    QComboBox* KeyerPort() const { return m_keyerPort; }
    QSpinBox* CwSpeed() const { return m_cwSpeed; }
    QSpinBox* AutoCall() const { return m_autoCall; }
    QCheckBox* AnyKeyStops() const { return m_anyKeyStops; }
    QComboBox* SoundCard() const { return m_soundCard; }
    QComboBox* Sideband() const { return m_sideband; }
    QComboBox* PttPort() const { return m_pttPort; }
    QComboBox* PttLine() const { return m_pttLine; }
    QTabWidget* Tabs() const { return m_tabs; }

signals:
    void MessageChanged(int index, const QString& text);

private:
    QWidget* BuildMessagesTab();
    QWidget* BuildCwTab();
    QWidget* BuildDigitalTab();

    QTabWidget* m_tabs;
    std::array<QLineEdit*, 8> m_messages{};
    QComboBox* m_keyerPort = nullptr;
    QSpinBox* m_cwSpeed = nullptr;
    QSpinBox* m_autoCall = nullptr;
    QCheckBox* m_anyKeyStops = nullptr;
    QComboBox* m_soundCard = nullptr;
    QComboBox* m_sideband = nullptr;
    QComboBox* m_pttPort = nullptr;
    QComboBox* m_pttLine = nullptr;
};
