#include "app/KeyCommandMap.h"

#include <QKeyEvent>
#include <QWidget>

KeyCommandMap::KeyCommandMap(QWidget* window) : QObject(window), m_window(window) {}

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
    if (modifiers == Qt::AltModifier && key.key() == Qt::Key_X) {
        emit CloseRequested();
        return true;
    }
    return false;
}
