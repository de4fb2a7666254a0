#include "app/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Messages are written with "\r" for a line break.
QString Displayed(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QMessageBox::Icon ToQt(IDialogs::Icon icon)
{
    switch (icon) {
    case IDialogs::Icon::Information: return QMessageBox::Information;
    case IDialogs::Icon::Warning: return QMessageBox::Warning;
    case IDialogs::Icon::Error: return QMessageBox::Critical;
    case IDialogs::Icon::Question: return QMessageBox::Question;
    case IDialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtDialogs::Message(const QString& text, Icon icon, const QString& title)
{
    QMessageBox box(ToQt(icon), title.isEmpty() ? QApplication::applicationName() : title, Displayed(text),
                    QMessageBox::Ok, m_parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.exec();
}

bool QtDialogs::Question(const QString& title, const QString& text, Icon icon)
{
    QMessageBox box(ToQt(icon), title, Displayed(text), QMessageBox::Yes | QMessageBox::No, m_parent);
    // The keys S and N answer too.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtDialogs::Choice(const QString& title, const QString& text, const QStringList& choices, Icon icon)
{
    QMessageBox box(ToQt(icon), title, Displayed(text), QMessageBox::NoButton, m_parent);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons << box.addButton(choice, QMessageBox::ActionRole);
    if (!buttons.isEmpty()) {
        box.setDefaultButton(static_cast<QPushButton*>(buttons.first()));
        box.setEscapeButton(buttons.last());
    }
    box.exec();
    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    return static_cast<int>(pressed < 0 ? buttons.size() - 1 : pressed);
}

QString QtDialogs::SaveFileName(const QString& title, const QString& folder, const QString& suggestedName,
                                const QStringList& filters)
{
    // The overwrite question is asked afterwards about the final name (SaveFileChoice).
    return QFileDialog::getSaveFileName(m_parent, title, folder + suggestedName, filters.join(QLatin1String(";;")),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

bool QtDialogs::InputText(const QString& title, const QString& prompt, QString& text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, title, Displayed(prompt), QLineEdit::Normal, text, &ok);
    if (ok)
        text = answer;
    return ok;
}
