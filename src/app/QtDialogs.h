#pragma once

#include "app/Dialogs.h"

class QWidget;

// The real dialogs: Qt message boxes, file dialogs and input boxes over the main window.
class QtDialogs final : public IDialogs
{
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    void Message(const QString& text, Icon icon, const QString& title) override;
    bool Question(const QString& title, const QString& text, Icon icon) override;
    int Choice(const QString& title, const QString& text, const QStringList& choices, Icon icon) override;
    QString SaveFileName(const QString& title, const QString& folder, const QString& suggestedName,
                         const QStringList& filters) override;
    bool InputText(const QString& title, const QString& prompt, QString& text) override;

private:
    QWidget* m_parent;
};
