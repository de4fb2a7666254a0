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
    // A modifier pressed on its own is the start of a combination, not a key.
    const bool modifierAlone = code == Qt::Key_Shift || code == Qt::Key_Control || code == Qt::Key_Alt
                               || code == Qt::Key_Meta || code == Qt::Key_AltGr;
    if (!modifierAlone && m_anyKeyStops && m_anyKeyStops())
        emit StopAutoCall();
    if (code == Qt::Key_Escape && modifiers == Qt::NoModifier && m_cancel && m_cancel())
        return true;
    const bool allowed = m_allowed && m_allowed();
    if (modifiers == Qt::NoModifier) {
        if (code >= Qt::Key_F1 && code <= Qt::Key_F8) {
            if (!allowed)
                return false;
            emit SendMessage(code - Qt::Key_F1);
            return true;
        }
        switch (code) {
        case Qt::Key_Escape:
            if (!allowed)
                return false;
            emit StopSending();
            return true;
        case Qt::Key_Insert: emit SendExchange(); return true;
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
        case Qt::Key_R:
            if (allowed)
                emit ToggleAutoCall();
            return true;
        case Qt::Key_K:
            // Consumed, unlike a key that passes on: the window opens after this key
            // has been handled, and the letter must not reach the field afterwards.
            if (allowed)
                emit CwKeyboard();
            return true;
        case Qt::Key_F1: emit BandDown(); return true;
        case Qt::Key_F2: emit BandUp(); return true;
        default: break;
        }
    }
    return altTyping;
}
