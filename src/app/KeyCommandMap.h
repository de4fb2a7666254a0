#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Sees every key of the main window before the control with the focus, and turns
// function keys and Alt/Ctrl combinations into commands. A handled key is consumed.
class KeyCommandMap : public QObject
{
    Q_OBJECT

public:
    // window: keys are taken only while they go to a widget of this window.
    explicit KeyCommandMap(QWidget* window);

signals:
    void CloseRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Handle(const QKeyEvent& key);

    QWidget* m_window;
};
