#include "log/QsoEntryBox.h"

#include "app/Clock.h"
#include "app/Dialogs.h"
#include "app/FieldTextValidator.h"
#include "log/BandMode.h"
#include "log/ContestSession.h"
#include "log/QsoDateTimeValidator.h"
#include "log/RateHistory.h"
#include "refdata/CallCheck.h"
#include "refdata/Locator.h"
#include "rules/Concurso.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* Field(const QString& name, int length, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(length);
    FieldTextValidator::Install(field, FieldTextValidator::Kind::EntryCharacters);
    return field;
}

QLabel* Caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// Characters the entry fields take: letters, digits, "/", "?" and ".".
bool IsEntryCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'/' || u == u'?'
           || u == u'.';
}

} // namespace

QsoEntryBox::QsoEntryBox(ContestSession& session, IDialogs& dialogs, IClock& clock, QWidget* parent)
    : QGroupBox(QStringLiteral("Datos de QSO:"), parent),
      m_session(session),
      m_dialogs(dialogs),
      m_clock(clock),
      m_bandSelector(new QComboBox(this)),
      m_modeSelector(new QComboBox(this)),
      m_date(new QLineEdit(this)),
      m_dateHint(new QLabel(QStringLiteral("aaaa-mm-dd    hhmm"), this)),
      m_time(new QLineEdit(this)),
      m_call(Field(QStringLiteral("callField"), 14, this)),
      m_sent(Field(QStringLiteral("sentField"), 5, this)),
      m_received(Field(QStringLiteral("receivedField"), 5, this)),
      m_locatorCaption(Caption(QStringLiteral("Locator:"), this)),
      m_locator(Field(QStringLiteral("locatorField"), 6, this)),
      m_locatorHint(new QLabel(this)),
      m_add(new QPushButton(QStringLiteral("Añadir"), this)),
      m_delete(new QPushButton(QStringLiteral("Borrar"), this)),
      m_modify(new QPushButton(QStringLiteral("Modificar"), this)),
      m_deferredOnly(new QWidget(this))
{
    m_bandSelector->setObjectName(QStringLiteral("bandSelector"));
    m_modeSelector->setObjectName(QStringLiteral("modeSelector"));
    m_date->setObjectName(QStringLiteral("dateField"));
    m_date->setInputMask(QStringLiteral("9999-99-99;_"));
    m_date->setValidator(new QsoDateTimeValidator(QsoDateTimeValidator::Field::Date, m_date));
    m_time->setObjectName(QStringLiteral("timeField"));
    m_time->setInputMask(QStringLiteral("9999;_"));
    m_time->setValidator(new QsoDateTimeValidator(QsoDateTimeValidator::Field::Time, m_time));
    m_add->setObjectName(QStringLiteral("addButton"));
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    m_modify->setObjectName(QStringLiteral("modifyButton"));
    for (QPushButton* button : {m_add, m_delete, m_modify})
        button->setFocusPolicy(Qt::NoFocus);
    m_sent->setEnabled(false);

    // One line with the captions beside the selectors keeps the box low enough for the
    // statistics below it. Its room is kept in real-time entry so the log does not jump.
    auto* deferred = new QGridLayout(m_deferredOnly);
    deferred->setContentsMargins(0, 0, 0, 0);
    deferred->setVerticalSpacing(0);
    deferred->addWidget(Caption(QStringLiteral("Banda"), m_deferredOnly), 0, 0);
    deferred->addWidget(m_bandSelector, 0, 1);
    deferred->addWidget(Caption(QStringLiteral("Modo"), m_deferredOnly), 0, 2);
    deferred->addWidget(m_modeSelector, 0, 3);
    deferred->addWidget(Caption(QStringLiteral("Fecha"), m_deferredOnly), 0, 4);
    deferred->addWidget(m_date, 0, 5);
    deferred->addWidget(Caption(QStringLiteral("UTC:"), m_deferredOnly), 0, 6);
    deferred->addWidget(m_time, 0, 7);
    deferred->addWidget(m_dateHint, 1, 5, 1, 3);
    deferred->setColumnStretch(1, 1);
    deferred->setColumnStretch(3, 1);
    m_date->setFixedWidth(80);
    m_time->setFixedWidth(44);
    QSizePolicy keepRoom = m_deferredOnly->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_deferredOnly->setSizePolicy(keepRoom);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->addWidget(m_deferredOnly, 0, 0, 1, 5);
    grid->addWidget(Caption(QStringLiteral("Indicativo"), this), 1, 0);
    grid->addWidget(Caption(QStringLiteral("Enviado:"), this), 1, 1);
    grid->addWidget(Caption(QStringLiteral("Recibido:"), this), 1, 2);
    grid->addWidget(m_locatorCaption, 1, 3);
    grid->addWidget(m_call, 2, 0);
    grid->addWidget(m_sent, 2, 1);
    grid->addWidget(m_received, 2, 2);
    grid->addWidget(m_locator, 2, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_modify);
    grid->addLayout(buttons, 2, 4);
    m_locatorHint->setObjectName(QStringLiteral("locatorHint"));
    m_locatorHint->setAlignment(Qt::AlignCenter);
    QFont small = m_locatorHint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_locatorHint->setFont(small);
    grid->addWidget(m_locatorHint, 3, 3);
    QFont big = m_call->font();
    big.setPointSize(14);
    big.setBold(true);
    for (QLineEdit* field : {m_call, m_sent, m_received, m_locator})
        field->setFont(big);
    m_call->setMinimumWidth(170);
    m_sent->setFixedWidth(70);
    m_received->setFixedWidth(70);
    m_locator->setFixedWidth(90);

    for (QLineEdit* field : {m_call, m_sent, m_received, m_locator, m_time, m_date})
        field->installEventFilter(this);
    connect(m_call, &QLineEdit::textChanged, this, &QsoEntryBox::CallChanged);
    connect(m_locator, &QLineEdit::textChanged, this, &QsoEntryBox::OnLocatorEdited);
    // textEdited comes from the operator only (typing, deleting, paste, drop, undo),
    // never from setText: the program's own fills leave the flags alone.
    connect(m_received, &QLineEdit::textEdited, this, [this] { m_receivedTyped = true; });
    connect(m_locator, &QLineEdit::textEdited, this, [this] { m_locatorTyped = true; });
    connect(m_add, &QPushButton::clicked, this, &QsoEntryBox::Add);
    connect(m_modify, &QPushButton::clicked, this, &QsoEntryBox::Modify);
    connect(m_delete, &QPushButton::clicked, this, &QsoEntryBox::Delete);

    ContestChanged();
    ShowLayout(Layout::RealTime);
}

void QsoEntryBox::ContestChanged()
{
    const bool locator = m_session.IsOpen() && m_session.UsesLocator();
    m_locatorCaption->setVisible(locator);
    m_locator->setVisible(locator);
    m_locatorHint->setVisible(locator);
    OnLocatorEdited(m_locator->text());
    setFixedWidth(locator ? 601 : 520);
    const QSignalBlocker bandBlocker(m_bandSelector);
    const QSignalBlocker modeBlocker(m_modeSelector);
    m_bandSelector->clear();
    m_modeSelector->clear();
    // The lists of the chosen contest, open or not yet created.
    m_bandSelector->addItems(m_session.Log().Bands());
    m_modeSelector->addItems(m_session.Log().Modes());
}

void QsoEntryBox::ApplyCallCheck(const CallCheck::CarriedValues& carried)
{
    if (!m_receivedTyped) {
        const QString& value = carried.hasReceived ? carried.received : QString();
        if (m_received->text() != value)
            m_received->setText(value);
    }
    if (!m_locatorTyped) {
        const QString& value = carried.hasLocator ? carried.locator : QString();
        if (m_locator->text() != value)
            m_locator->setText(value);
    }
}

QString QsoEntryBox::OwnLocator() const
{
    return m_session.IsOpen() && m_session.UsesLocator() ? m_session.Header().station : QString();
}

void QsoEntryBox::SetSent(const QString& text)
{
    m_sent->setText(text);
}

void QsoEntryBox::SetOperatingBandMode(const QString& band, const QString& mode)
{
    m_operatingBand = band;
    m_operatingMode = mode;
}

void QsoEntryBox::FillDateTimeFromClock(bool onlyWhenIncomplete)
{
    const QDateTime now = m_clock.NowUtc();
    if (!onlyWhenIncomplete || !m_date->hasAcceptableInput())
        m_date->setText(QsoDate(now));
    if (!onlyWhenIncomplete || !m_time->hasAcceptableInput())
        m_time->setText(QsoTime(now));
}

void QsoEntryBox::ShowLayout(Layout layout)
{
    m_layout = layout;
    const bool realTime = layout == Layout::RealTime;
    const bool modification = layout == Layout::Modification;
    m_deferredOnly->setVisible(!realTime);
    m_add->setVisible(!modification);
    m_delete->setVisible(modification);
    m_modify->setVisible(modification);
    m_sent->setEnabled(modification);
    if (layout == Layout::Deferred)
        FillDateTimeFromClock(true);
    else if (modification)
        FillDateTimeFromClock(false);
    if (realTime)
        m_call->setFocus();
    else
        m_time->setFocus();
}

void QsoEntryBox::ShowEntryLayout()
{
    ShowLayout(m_realTime ? Layout::RealTime : Layout::Deferred);
}

void QsoEntryBox::StartRealTimeEntry()
{
    m_realTime = true;
    ShowLayout(Layout::RealTime);
}

void QsoEntryBox::OnLocatorEdited(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed != text) {
        m_locator->setText(trimmed); // comes back here with the trimmed text
        return;
    }
    m_locatorHint->setText(Locator::BearingHint(OwnLocator(), trimmed));
}

void QsoEntryBox::SwapEntryMode()
{
    if (m_modifying)
        return;
    m_realTime = !m_realTime;
    ShowEntryLayout();
}

void QsoEntryBox::ClearEntry()
{
    m_call->clear();
    m_call->setFocus();
    m_received->clear();
    m_locator->clear();
    m_receivedTyped = false;
    m_locatorTyped = false;
}

void QsoEntryBox::SelectQso(int row)
{
    if (m_modifying)
        return;
    m_selected = m_session.Log().Grid().IsQsoRow(row) ? row : 0;
    emit SelectionChanged(m_selected);
}

bool QsoEntryBox::StartModification()
{
    if (m_selected == 0 || !m_session.IsOpen())
        return false;
    ShowLayout(Layout::Modification);
    m_modifying = true;
    setTitle(QStringLiteral("Modificación del QSO Nº ") + QString::number(m_selected));
    const QsoValues qso = m_session.Log().Grid().Values(m_selected);
    {
        const QSignalBlocker bandBlocker(m_bandSelector);
        const QSignalBlocker modeBlocker(m_modeSelector);
        m_bandSelector->setCurrentIndex(m_bandSelector->findText(qso.band));
        m_modeSelector->setCurrentIndex(m_modeSelector->findText(qso.mode));
    }
    m_date->setText(qso.date);
    m_time->setText(qso.time);
    m_call->setText(qso.call);
    m_sent->setText(qso.sent);
    m_received->setText(qso.received);
    m_locator->setText(qso.receivedLocator);
    m_receivedTyped = true;
    m_locatorTyped = true;
    return true;
}

void QsoEntryBox::EndModification()
{
    if (!m_modifying && m_selected == 0)
        return;
    m_modifying = false;
    m_selected = 0;
    setTitle(QStringLiteral("Datos de QSO:"));
    emit SelectionChanged(0);
}

bool QsoEntryBox::WriteFailed(bool written, const QString& error)
{
    if (!written && !error.isEmpty())
        m_dialogs.Message(error + QStringLiteral("\r\rEl QSO sigue en el log; se volverá a intentar en el próximo "
                                                 "cambio."),
                          IDialogs::Icon::Error);
    return !written;
}

void QsoEntryBox::Add()
{
    if (!m_session.IsOpen())
        return;
    if (m_call->text().isEmpty()) {
        m_call->setFocus();
        return;
    }
    const qsizetype question = m_call->text().indexOf(u'?');
    if (question >= 0) {
        m_call->setFocus();
        m_call->setSelection(static_cast<int>(question), 1);
        return;
    }
    if (m_received->text().isEmpty()) {
        m_received->setFocus();
        return;
    }
    if (m_locator->isVisible() && m_locator->text().isEmpty())
        m_locator->setText(QStringLiteral("X"));
    if (!m_realTime) {
        if (!m_date->hasAcceptableInput()) {
            m_date->setFocus();
            return;
        }
        if (!m_time->hasAcceptableInput()) {
            m_time->setFocus();
            return;
        }
    }
    const QDateTime now = m_clock.NowUtc();
    const QsoValues qso{m_bandSelector->currentText(),
                        m_modeSelector->currentText(),
                        m_realTime ? QsoDate(now) : m_date->text(),
                        m_realTime ? QsoTime(now) : m_time->text(),
                        m_call->text(),
                        m_sent->text(),
                        OwnLocator(),
                        m_received->text(),
                        m_locator->text(),
                        // A QSO typed in afterwards was not worked where the radio is now.
                        m_realTime && m_frequency ? m_frequency(m_bandSelector->currentText()) : QString()};
    QString error;
    const bool written = m_session.AddQso(qso, &error);
    m_call->clear();
    m_received->clear();
    m_locator->clear();
    m_receivedTyped = false;
    m_locatorTyped = false;
    emit LogChanged(true);
    WriteFailed(written, error);
    emit SentFillNeeded();
    ShowEntryLayout();
}

void QsoEntryBox::Modify()
{
    if (!m_modifying)
        return;
    for (QLineEdit* field : {m_date, m_time, m_call, m_sent, m_received}) {
        if (field->text().isEmpty() || (field->hasAcceptableInput() == false && !field->inputMask().isEmpty())) {
            field->setFocus();
            return;
        }
    }
    QsoValues qso{m_bandSelector->currentText(), m_modeSelector->currentText(), m_date->text(),
                  m_time->text(),                m_call->text(),                m_sent->text(),
                  OwnLocator(),                  m_received->text(),            m_locator->text()};
    // A correction keeps the frequency the QSO was worked on, unless it moved band.
    const LogGrid& grid = m_session.Log().Grid();
    if (grid.At(LogGrid::BandColumn, m_selected) == qso.band)
        qso.frequency = grid.At(LogGrid::FrequencyColumn, m_selected);
    QString error;
    const bool written = m_session.ReplaceQso(m_selected, qso, &error);
    CommonEndOfModification();
    WriteFailed(written, error);
}

void QsoEntryBox::Delete()
{
    if (!m_modifying)
        return;
    const QString call = m_session.Log().Grid().At(LogGrid::CallColumn, m_selected);
    bool written = true;
    QString error;
    if (m_dialogs.Question(QStringLiteral("Borrar QSO"), QStringLiteral("¿Borrar el QSO con ") + call + u'?',
                           IDialogs::Icon::Warning))
        written = m_session.RemoveQso(m_selected, &error);
    CommonEndOfModification();
    WriteFailed(written, error);
}

void QsoEntryBox::CommonEndOfModification()
{
    {
        const QSignalBlocker bandBlocker(m_bandSelector);
        const QSignalBlocker modeBlocker(m_modeSelector);
        m_bandSelector->setCurrentIndex(m_bandSelector->findText(m_operatingBand));
        m_modeSelector->setCurrentIndex(m_modeSelector->findText(m_operatingMode));
    }
    m_call->clear();
    emit SentFillNeeded();
    m_received->clear();
    m_locator->clear();
    const int row = m_selected;
    EndModification();
    m_receivedTyped = false;
    m_locatorTyped = false;
    emit LogChanged(false, row);
    ShowEntryLayout();
}

void QsoEntryBox::EnterPressed(QLineEdit* field)
{
    if (m_modifying) {
        Modify();
        return;
    }
    if (field == m_call && m_received->text().isEmpty() && m_locator->text().isEmpty() && m_session.IsOpen()) {
        QString band;
        QString mode;
        if (BandMode::TypedShortcut(m_call->text(), m_session.Log().Bands(), m_session.Log().Modes(), band, mode)) {
            m_call->clear();
            if (!band.isEmpty())
                emit BandTyped(band);
            else
                emit ModeTyped(mode);
            return;
        }
    }
    Add();
}

void QsoEntryBox::OnFocusIn(QLineEdit* field)
{
    if (field == m_call) {
        const qsizetype question = m_call->text().indexOf(u'?');
        if (question >= 0)
            m_call->setSelection(static_cast<int>(question), 1);
        else
            m_call->end(false);
    } else if (field == m_received) {
        m_received->end(false);
        if (m_session.IsOpen() && m_session.Header().contestId.contains(u"Expedición")) {
            if (m_received->text().isEmpty())
                m_received->setText(BandMode::DefaultReport(m_operatingMode));
        } else if (!m_received->text().isEmpty()) {
            m_received->selectAll();
        }
    } else if (field == m_locator || field == m_time) {
        field->selectAll();
    }
}

void QsoEntryBox::FocusNextField(QLineEdit* field, int step)
{
    // The fields Space walks through; after the last it comes back to the first rather
    // than leaving the box, where typing would go nowhere.
    QList<QLineEdit*> chain;
    if (m_layout != Layout::RealTime)
        chain << m_time;
    chain << m_call;
    if (m_sent->isEnabled())
        chain << m_sent;
    chain << m_received;
    if (m_locator->isVisible())
        chain << m_locator;
    // A field outside the ring (the date) leads into it.
    const qsizetype at = chain.indexOf(field);
    QLineEdit* next = at < 0 ? (step > 0 ? chain.first() : chain.last())
                             : chain.at((at + step + chain.size()) % chain.size());
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool QsoEntryBox::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return QGroupBox::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // After Qt has placed the caret for the focus change.
        QMetaObject::invokeMethod(this, [this, field] { OnFocusIn(field); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::KeyPress)
        return HandleKey(field, static_cast<QKeyEvent*>(event));
    return QGroupBox::eventFilter(watched, event);
}

bool QsoEntryBox::HandleKey(QLineEdit* field, QKeyEvent* key)
{
    // Tab would otherwise leave the box or do nothing, and the next characters would
    // land in the same field.
    if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        FocusNextField(field, (key->modifiers() & Qt::ShiftModifier) ? -1 : 1);
        return true;
    }
    if (key->key() == Qt::Key_Backtab) {
        FocusNextField(field, -1);
        return true;
    }
    if (field == m_date)
        return false;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (field == m_time) {
        if (key->key() == Qt::Key_Space) {
            FocusNextField(field);
            return true;
        }
        return false;
    }
    if (enter) {
        EnterPressed(field);
        return true;
    }
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        // Even on an empty field: the operator wants it left as it is.
        if (field == m_received)
            m_receivedTyped = true;
        else if (field == m_locator)
            m_locatorTyped = true;
        return false;
    }
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Backspace || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = text.at(0);
    if (field != m_sent && c == u' ') {
        FocusNextField(field);
        return true;
    }
    // '+' sends the closing message and logs; it needs station control, which comes
    // with CW keying. It is never typed.
    if (c == u'+') {
        emit PlusPressed();
        return true;
    }
    if (field == m_received)
        m_receivedTyped = true;
    else if (field == m_locator)
        m_locatorTyped = true;
    if (c == u'\'') {
        field->insert(QStringLiteral("?"));
        return true;
    }
    if (c == u'¡') {
        field->insert(QStringLiteral("/"));
        return true;
    }
    return !IsEntryCharacter(c);
}
