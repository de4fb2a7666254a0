#include "station/CwKeyboardWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CwKeyboardWindow::CwKeyboardWindow(QWidget* parent)
    : QDialog(parent), m_field(new QLineEdit(this)), m_close(new QPushButton(QStringLiteral("Cerrar"), this))
{
    setWindowTitle(QStringLiteral("CW"));
    setModal(true);
    m_field->setObjectName(QStringLiteral("cwKeyboardField"));
    m_field->installEventFilter(this);
    m_close->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_field);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    setFixedWidth(320);
    connect(m_close, &QPushButton::clicked, this, &CwKeyboardWindow::CloseAndClear);
}

bool CwKeyboardWindow::IsAccepted(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'/' || u == u'?' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')
           || (u >= u'a' && u <= u'z');
}

bool CwKeyboardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        CloseAndClear();
        return true;
    }
    const QString text = key->text();
    if (text.size() == 1 && IsAccepted(text.at(0))) {
        const QChar upper = text.at(0).toUpper();
        m_field->insert(QString(upper));
        emit CharTyped(upper);
    }
    return true;
}

void CwKeyboardWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_field->setFocus();
}

void CwKeyboardWindow::CloseAndClear()
{
    m_field->clear();
    accept();
}
