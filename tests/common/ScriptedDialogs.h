#pragma once

#include "app/Dialogs.h"

#include <QList>
#include <QPair>
#include <QStringList>

// Dialogs answered from a script: records every message and question, answers
// questions from a queue (then with defaultAnswer) and never blocks.
class ScriptedDialogs final : public IDialogs
{
public:
    void Message(const QString& text, Icon, const QString&) override { messages << text; }

    bool Question(const QString& title, const QString& text, Icon) override
    {
        questions << qMakePair(title, text);
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    int Choice(const QString& title, const QString& text, const QStringList& options, Icon) override
    {
        choiceQuestions << qMakePair(title, text);
        offeredChoices << options;
        return choices.isEmpty() ? static_cast<int>(options.size()) - 1 : choices.takeFirst();
    }

    QString SaveFileName(const QString&, const QString&, const QString&, const QStringList&) override
    {
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }

    bool InputText(const QString&, const QString&, QString& text) override
    {
        if (inputs.isEmpty())
            return false;
        text = inputs.takeFirst();
        return true;
    }

    QStringList messages;
    QList<QPair<QString, QString>> questions; // title, text
    QList<bool> answers;
    QList<QPair<QString, QString>> choiceQuestions; // title, text
    QList<QStringList> offeredChoices;
    QList<int> choices; // button indexes, then the last one (Esc)
    bool defaultAnswer = false;
    QStringList saveNames;
    QStringList inputs;
};
