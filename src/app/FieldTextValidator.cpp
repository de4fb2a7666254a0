#include "app/FieldTextValidator.h"

#include "app/TextFile.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolTip>

#include <algorithm>

namespace {

bool IsEntryCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'/' || u == u'?' || u == u'.';
}

// finalText: the whole text, whose trailing line breaks are dropped (a pasted line
// usually ends in one); a prefix keeps them as a blank so the caret stays in step.
QString CleanPart(const QString& text, FieldTextValidator::Kind kind, bool finalText)
{
    QString out;
    out.reserve(text.size());
    if (kind == FieldTextValidator::Kind::EntryCharacters) {
        for (QChar c : text) {
            if (c == u'\'')
                c = u'?';
            else if (c == u'¡')
                c = u'/';
            c = c.toUpper();
            if (IsEntryCharacter(c))
                out += c;
        }
        return out;
    }
    bool inBreak = false;
    for (const QChar c : text) {
        if (TextFile::IsControlCharacter(c)) {
            if (!inBreak)
                out += u' ';
            inBreak = true;
            continue;
        }
        inBreak = false;
        out += c;
    }
    if (finalText && inBreak)
        out.chop(1);
    if (kind == FieldTextValidator::Kind::UpperCase)
        out = out.toUpper();
    return out;
}

} // namespace

FieldTextValidator::FieldTextValidator(Kind kind, QObject* parent) : QValidator(parent), m_kind(kind) {}

QString FieldTextValidator::Clean(const QString& text, Kind kind)
{
    return CleanPart(text, kind, true);
}

QString FieldTextValidator::Refused(const QString& text, Kind kind)
{
    return kind == Kind::EntryCharacters ? QString() : TextFile::UnencodableCharacters(Clean(text, kind));
}

QString FieldTextValidator::RefusalText(const QString& refused)
{
    return QStringLiteral("«%1» no se puede guardar en los ficheros de Tarvox (Windows-1252).").arg(refused);
}

QValidator::State FieldTextValidator::validate(QString& input, int& pos) const
{
    // Runs on every keystroke: the text is cleaned once for both questions.
    const QString clean = Clean(input, m_kind);
    m_lastRefused = m_kind == Kind::EntryCharacters ? QString() : TextFile::UnencodableCharacters(clean);
    if (!m_lastRefused.isEmpty())
        return Invalid;
    if (clean != input) {
        pos = std::min(CleanPart(input.left(pos), m_kind, false).size(), clean.size());
        input = clean;
    }
    return Acceptable;
}

void FieldTextValidator::Install(QLineEdit* field, Kind kind)
{
    auto* validator = new FieldTextValidator(kind, field);
    field->setValidator(validator);
    QObject::connect(field, &QLineEdit::inputRejected, field, [field, validator] {
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), RefusalText(validator->LastRefused()),
                           field);
    });
    // setText bypasses the validator: line breaks the program puts in are taken out too.
    QObject::connect(field, &QLineEdit::textChanged, field, [field, kind](const QString& text) {
        if (std::any_of(text.begin(), text.end(), TextFile::IsControlCharacter))
            field->setText(Clean(text, kind));
    });
}

void FieldTextValidator::InstallOnPlainFields(QWidget* root)
{
    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        if (field->validator() || !field->inputMask().isEmpty())
            continue;
        if (qobject_cast<QAbstractSpinBox*>(field->parent()) || qobject_cast<QComboBox*>(field->parent()))
            continue;
        Install(field, Kind::FreeText);
    }
}
