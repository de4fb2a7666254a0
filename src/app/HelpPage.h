#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

// "Ayuda (Alt-&H)": the key map, the current F1-F8 messages, the manual button and
// "Restaurar ficheros".
class HelpPage : public QWidget
{
    Q_OBJECT

public:
    explicit HelpPage(QWidget* parent = nullptr);

    // Keeps the label beside "F<index+1>:" equal to the message field.
    void SetMessage(int index, const QString& text);
    QString Message(int index) const;

    QPushButton* ManualButton() const { return m_manual; }
    QPushButton* RestoreButton() const { return m_restore; }

signals:
    void ManualRequested();
    void RestoreRequested();

private:
    QWidget* BuildGeneralBox();
    QWidget* BuildStationBox();
    QWidget* BuildProgramBox();

    std::array<QLabel*, 8> m_messages{};
    QPushButton* m_manual = nullptr;
    QPushButton* m_restore = nullptr;
};
