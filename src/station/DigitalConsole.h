#pragma once

#include <QWidget>

#include <array>
#include <functional>

class DigitalConsoleCore;
class LevelMeter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QsoEntryBox;
class SoundCardModem;
class TStationControl;
class WaterfallView;

// "Consola digi&tal", the lower tab of the QSO page for RTTY and PSK: the waterfall or
// spectrum with the level meter and the read-outs (first group), the receive and
// transmit windows, the F1-F8 buttons and the immediate-send field (second group).
// The window rules and the send buffer are DigitalConsoleCore's; this widget shows
// them and turns clicks and keys into calls on it, the modem and station control.
class DigitalConsole : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ReadoutMs = 250;   // S/N and frequency labels

    struct Hooks
    {
        QsoEntryBox* entry = nullptr;          // where a double-click in the RX window writes
        std::function<bool()> locatorContest;  // the open contest has a locator field
    };

    DigitalConsole(SoundCardModem& modem, DigitalConsoleCore& core, TStationControl& station, Hooks hooks,
                   QWidget* parent = nullptr);

    // Shows the groups and switches the modem on (with the view type of "Tipo:"), or
    // switches it off, hides the groups, clears the RX window, the pending text and
    // the immediate-send field. The tab itself belongs to the QSO page.
    void ShowDigitalConsole(bool show);

    // "Tipo:" as loaded from the settings: 0 "Espectro", 1 "Cascada".
    void SetViewType(int type);
    // A sound card or PTT problem, in Spanish, shown under the read-outs (added to
    // those shown already) until the next change of those settings.
    void ShowError(const QString& message);
    void ClearError();

    QGroupBox* ModemGroup() const { return m_modemGroup; }
    QGroupBox* TextGroup() const { return m_textGroup; }
    WaterfallView* View() const { return m_view; }
    LevelMeter* Level() const { return m_level; }
    QPlainTextEdit* RxWindow() const { return m_rxWindow; }
    QPlainTextEdit* TxWindow() const { return m_txWindow; }
    QLineEdit* ImmediateField() const { return m_immediate; }
    QLabel* ImmediateCaption() const { return m_immediateCaption; }
    QPushButton* MessageButton(int index) const { return m_messageButtons[size_t(index)]; }
    QPushButton* StopButton() const { return m_stop; }
    QPushButton* ClearButton() const { return m_clear; }
    QCheckBox* AfcBox() const { return m_afc; }
    QCheckBox* NetBox() const { return m_net; }
    QComboBox* TypeSelector() const { return m_type; }
    QLabel* SignalToNoiseLabel() const { return m_snLabel; }
    QLabel* FrequencyLabel() const { return m_frequencyLabel; }
    QLabel* ErrorLabel() const { return m_errorLabel; }

signals:
    void ViewTypeChosen(int type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QGroupBox* BuildModemGroup();
    QGroupBox* BuildTextGroup();
    void OnSpectrum(const QList<float>& spectrum, double binWidth, float level);
    void OnModeChanged();
    void ShowCarriers();
    void ShowReadouts();
    void OnRxDoubleClick(const QPoint& position);
    void FillEntryFrom(const QString& call);
    void UpdateColumns();

    SoundCardModem& m_modem;
    DigitalConsoleCore& m_core;
    TStationControl& m_station;
    Hooks m_hooks;
    QGroupBox* m_modemGroup = nullptr;
    QGroupBox* m_textGroup = nullptr;
    WaterfallView* m_view = nullptr;
    LevelMeter* m_level = nullptr;
    QComboBox* m_type = nullptr;
    QCheckBox* m_afc = nullptr;
    QCheckBox* m_net = nullptr;
    QLabel* m_snLabel = nullptr;
    QLabel* m_frequencyLabel = nullptr;
    QLabel* m_errorLabel = nullptr;
    QPlainTextEdit* m_rxWindow = nullptr;
    QPlainTextEdit* m_txWindow = nullptr;
    QLabel* m_immediateCaption = nullptr;
    QLineEdit* m_immediate = nullptr;
    std::array<QPushButton*, 8> m_messageButtons{};
    QPushButton* m_stop = nullptr;
    QPushButton* m_clear = nullptr;
    bool m_readoutsDue = false;
};
