#pragma once

#include <QString>
#include <QStringList>

// Every message box, question, save dialog and input box of the program goes through
// this interface, so tests can answer them from a script and never block. Texts may
// hold "\r" for a line break, as the program's messages are written.
class IDialogs
{
public:
    enum class Icon { None, Information, Warning, Error, Question };

    virtual ~IDialogs() = default;

    // A message box with one "Aceptar" button.
    virtual void Message(const QString& text, Icon icon = Icon::None, const QString& title = {}) = 0;

    // A Yes/No question with "No" as the default button; true for "Sí".
    virtual bool Question(const QString& title, const QString& text, Icon icon = Icon::Question) = 0;

    // A message box with one button per choice, the first being the default and the last
    // the one Esc presses; returns the index of the button pressed.
    virtual int Choice(const QString& title, const QString& text, const QStringList& choices,
                       Icon icon = Icon::Warning) = 0;

    // A save dialog; returns the path as chosen, or an empty text when cancelled.
    // filters: e.g. {"Cabrillo (*.log)"}. It does not ask before overwriting: callers go
    // through SaveFileChoice::Choose, which asks about the file that will be written.
    virtual QString SaveFileName(const QString& title, const QString& folder,
                                 const QString& suggestedName, const QStringList& filters) = 0;

    // An input box; returns false when cancelled.
    virtual bool InputText(const QString& title, const QString& prompt, QString& text) = 0;
};
