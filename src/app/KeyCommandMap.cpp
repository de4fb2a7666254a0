#include "app/KeyCommandMap.h"

#include <QKeyEvent>
#include <QWidget>

KeyCommandMap::KeyCommandMap(QWidget* window, std::function<bool()> qsoPageShown)
    : QObject(window), m_window(window), m_qsoPageShown(std::move(qsoPageShown))
{
}

bool KeyCommandMap::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    return Handle(*static_cast<QKeyEvent*>(event));
}

bool KeyCommandMap::Handle(const QKeyEvent& key)
{
    // Modifier states are tested exactly: Alt means Alt without Shift or Ctrl.
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int code = key.key();
    if (modifiers == Qt::AltModifier && code == Qt::Key_X) {
        emit CloseRequested();
        return true;
    }
    // Page accelerators have been matched as shortcuts before the key gets here; any
    // other Alt combination with a character would type it into the focused field.
    const bool altTyping = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)
                           && !key.text().isEmpty() && key.text().at(0).isPrint();
    if (!m_qsoPageShown || !m_qsoPageShown())
        return altTyping;
    if (code == Qt::Key_Escape && modifiers == Qt::NoModifier && m_cancel && m_cancel())
        return true;
    if (modifiers == Qt::NoModifier) {
        switch (code) {
        case Qt::Key_F9: emit SpeedDown(); return true;
        case Qt::Key_F10: emit SpeedUp(); return true;
        case Qt::Key_F11: emit ClearEntry(); return true;
        default: return false;
        }
    }
    if (modifiers == Qt::ControlModifier && code == Qt::Key_F1) {
        emit NextMode();
        return true;
    }
    if (modifiers == Qt::AltModifier) {
        switch (code) {
        case Qt::Key_D: emit SwapEntryMode(); return true;
        case Qt::Key_F1: emit BandDown(); return true;
        case Qt::Key_F2: emit BandUp(); return true;
        default: break;
        }
    }
    return altTyping;
}
