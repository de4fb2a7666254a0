#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "CW": free text keyed as it is typed. Created at start-up, shown modally on request.
// Accepts the blank, '/', digits, '?' and letters (lower case is keyed as upper case);
// every other key, backspace included, is swallowed.
class CwKeyboardWindow : public QDialog
{
    Q_OBJECT

public:
    explicit CwKeyboardWindow(QWidget* parent = nullptr);

    static bool IsAccepted(QChar c);
    QLineEdit* Field() const { return m_field; }

signals:
    // One accepted character, already upper case.
    void CharTyped(QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CloseAndClear();

    QLineEdit* m_field;
    QPushButton* m_close;
};
