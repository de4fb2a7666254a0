#pragma once

#include <QWidget>

#include <array>

class QLabel;

// The nine panels of the main window's status bar. Panel meanings:
// 0 UTC clock, 1 master file, 2 band, 3 mode, 4 keying/PTT port, 5 CW or modem speed,
// 6 auto-call mark "R", 7 text waiting to be sent, 8 "Alt-X: Salir", 9 the rig's
// connection (shown only while it has something to say).
class StatusPanels : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Count = 10;
    enum Panel { Clock = 0, MasterFile, Band, Mode, Port, Speed, AutoCall, Pending, Exit, Rig };

    explicit StatusPanels(QWidget* parent = nullptr);

    void SetText(int panel, const QString& text);
    QString Text(int panel) const;

private:
    std::array<QLabel*, Count> m_panels{};
};
