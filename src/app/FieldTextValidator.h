#pragma once

#include <QValidator>

class QLineEdit;
class QWidget;

// What a single-line field keeps of any text that reaches it: typed, pasted, dropped
// or filled in by the program. Every value ends up as one line of a file whose line
// numbers are its meaning, written in Windows-1252, so a field never holds a control
// character, and a character the code page cannot hold is refused when it is entered
// (the field shows why) instead of turning into "?" in a file.
class FieldTextValidator : public QValidator
{
    Q_OBJECT

public:
    enum class Kind {
        FreeText,        // names, addresses, messages: a run of line breaks becomes one blank
        UpperCase,       // callsign and station reference: also upper case
        EntryCharacters, // QSO fields: upper-case letters, digits, "/", "?" and "." only;
                         // "'" stands for "?" and "¡" for "/" as when typed
    };

    explicit FieldTextValidator(Kind kind, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // The text as the field keeps it, and the characters it refuses (empty when none).
    static QString Clean(const QString& text, Kind kind);
    static QString Refused(const QString& text, Kind kind);

    // The Spanish explanation shown when characters are refused.
    static QString RefusalText(const QString& refused);

    // Gives the field this validator, the explanation when input is refused, and a
    // check of what the program puts in with setText (which bypasses validators).
    static void Install(QLineEdit* field, Kind kind);

    // Installs FreeText on every plain line edit under root that has neither a
    // validator nor an input mask (spin boxes and combo boxes keep their own).
    static void InstallOnPlainFields(QWidget* root);

    Kind FieldKind() const { return m_kind; }
    // The characters the last refused input held that the code page cannot hold.
    QString LastRefused() const { return m_lastRefused; }

private:
    Kind m_kind;
    mutable QString m_lastRefused;
};
