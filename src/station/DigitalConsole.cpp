#include "station/DigitalConsole.h"

#include "log/QsoEntryBox.h"
#include "station/DigitalConsoleCore.h"
#include "station/LevelMeter.h"
#include "station/StationControl.h"
#include "station/WaterfallView.h"
#include "station/modem/SoundCardModem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr double RttyShift = 170.0;

// "Tarvox modem 1.0" -> "1.0": the caption names the modem itself.
QString VersionNumber(const QString& version)
{
    return version.section(u' ', -1);
}

QPlainTextEdit* TextWindow(int lines, const QString& name, QWidget* parent)
{
    auto* window = new QPlainTextEdit(parent);
    window->setObjectName(name);
    window->setReadOnly(true);
    window->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The window's own rules wrap and drop lines; it never scrolls.
    window->setLineWrapMode(QPlainTextEdit::NoWrap);
    window->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->setFocusPolicy(Qt::NoFocus);
    window->document()->setDocumentMargin(1);
    const int lineHeight = QFontMetrics(window->font()).lineSpacing();
    window->setFixedHeight(lines * lineHeight + 2 * window->frameWidth() + 4);
    return window;
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // The keyboard focus stays where the operator types.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

DigitalConsole::DigitalConsole(SoundCardModem& modem, DigitalConsoleCore& core, TStationControl& station,
                               Hooks hooks, QWidget* parent)
    : QWidget(parent), m_modem(modem), m_core(core), m_station(station), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("digitalConsole"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(BuildModemGroup(), 1);
    layout->addWidget(BuildTextGroup());

    connect(&modem, &SoundCardModem::SpectrumReady, this, &DigitalConsole::OnSpectrum);
    connect(&modem, &SoundCardModem::ModeChanged, this, &DigitalConsole::OnModeChanged);
    connect(&core, &DigitalConsoleCore::RxChanged, m_rxWindow, &QPlainTextEdit::setPlainText);
    connect(&core, &DigitalConsoleCore::TxChanged, m_txWindow, &QPlainTextEdit::setPlainText);
    connect(&core, &DigitalConsoleCore::SendBufferEmptied, m_immediate, &QLineEdit::clear);
    connect(m_view, &WaterfallView::FrequencyClicked, this, [this](double hertz, bool receiveOnly) {
        m_modem.SetRxCarrier(hertz);
        if (!receiveOnly)
            m_modem.SetTxCarrier(hertz);
        ShowCarriers();
    });
    auto* readouts = new QTimer(this);
    readouts->setInterval(ReadoutMs);
    connect(readouts, &QTimer::timeout, this, &DigitalConsole::ShowReadouts);
    readouts->start();
    ShowDigitalConsole(false);
}

QGroupBox* DigitalConsole::BuildModemGroup()
{
    m_modemGroup = new QGroupBox(QStringLiteral("----------------"), this);
    m_modemGroup->setObjectName(QStringLiteral("modemGroup"));
    m_view = new WaterfallView(m_modemGroup);
    m_level = new LevelMeter(m_modemGroup);

    m_type = new QComboBox(m_modemGroup);
    m_type->setObjectName(QStringLiteral("viewType"));
    m_type->addItems({QStringLiteral("Espectro"), QStringLiteral("Cascada")});
    m_type->setFocusPolicy(Qt::NoFocus);
    m_afc = new QCheckBox(QStringLiteral("Control Automático de Frecuencia"), m_modemGroup);
    m_afc->setObjectName(QStringLiteral("afcBox"));
    m_afc->setChecked(true);
    m_afc->setFocusPolicy(Qt::NoFocus);
    m_net = new QCheckBox(QStringLiteral("TX=RX"), m_modemGroup);
    m_net->setObjectName(QStringLiteral("netBox"));
    m_net->setChecked(true);
    m_net->setFocusPolicy(Qt::NoFocus);
    m_snLabel = new QLabel(QStringLiteral("-"), m_modemGroup);
    m_snLabel->setObjectName(QStringLiteral("snLabel"));
    m_frequencyLabel = new QLabel(QStringLiteral("-"), m_modemGroup);
    m_frequencyLabel->setObjectName(QStringLiteral("frequencyLabel"));
    m_errorLabel = new QLabel(m_modemGroup);
    m_errorLabel->setObjectName(QStringLiteral("modemErrorLabel"));
    m_errorLabel->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->hide();

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Tipo:"), m_modemGroup));
    typeRow->addWidget(m_type);
    typeRow->addStretch();
    auto* side = new QVBoxLayout;
    side->setSpacing(1);
    side->addLayout(typeRow);
    side->addWidget(m_afc);
    side->addWidget(m_net);
    side->addWidget(m_snLabel);
    side->addWidget(m_frequencyLabel);
    side->addWidget(m_errorLabel);
    side->addStretch();

    auto* row = new QHBoxLayout(m_modemGroup);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(m_view, 1);
    row->addWidget(m_level);
    row->addLayout(side);

    connect(m_afc, &QCheckBox::toggled, this, [this](bool on) { m_modem.SetAfc(on); });
    connect(m_net, &QCheckBox::toggled, this, [this](bool on) {
        m_modem.SetNet(on);
        ShowCarriers();
    });
    connect(m_type, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_modem.Active())
            m_view->SetType(index);
        emit ViewTypeChosen(index);
    });
    return m_modemGroup;
}

QGroupBox* DigitalConsole::BuildTextGroup()
{
    m_textGroup = new QGroupBox(this);
    m_textGroup->setObjectName(QStringLiteral("textGroup"));
    m_rxWindow = TextWindow(DigitalConsoleCore::RxLines, QStringLiteral("rxWindow"), m_textGroup);
    m_txWindow = TextWindow(DigitalConsoleCore::TxLines, QStringLiteral("txWindow"), m_textGroup);
    m_txWindow->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #a00000; }"));
    m_rxWindow->viewport()->installEventFilter(this);

    m_immediateCaption = new QLabel(QStringLiteral("Envio inmediato:"), m_textGroup);
    m_immediateCaption->setObjectName(QStringLiteral("immediateCaption"));
    m_immediateCaption->installEventFilter(this);
    m_immediate = new QLineEdit(m_textGroup);
    m_immediate->setObjectName(QStringLiteral("immediateField"));
    m_immediate->installEventFilter(this);
    m_immediateCaption->setBuddy(m_immediate);

    auto* immediateRow = new QHBoxLayout;
    immediateRow->addWidget(m_immediateCaption);
    immediateRow->addWidget(m_immediate, 1);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_rxWindow);
    texts->addWidget(m_txWindow);
    texts->addLayout(immediateRow);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    for (int i = 0; i < 8; ++i) {
        QPushButton* button = Button(QStringLiteral("F%1").arg(i + 1), QStringLiteral("consoleF%1").arg(i + 1),
                                     m_textGroup);
        button->setFixedWidth(44);
        buttons->addWidget(button, i / 4, i % 4);
        connect(button, &QPushButton::clicked, this, [this, i] { m_station.SendMessageButton(i); });
        m_messageButtons[size_t(i)] = button;
    }
    m_stop = Button(QStringLiteral("Detener transmisión (Esc)"), QStringLiteral("stopButton"), m_textGroup);
    m_clear = Button(QStringLiteral("Borrar ventanas"), QStringLiteral("clearButton"), m_textGroup);
    buttons->addWidget(m_stop, 2, 0, 1, 4);
    buttons->addWidget(m_clear, 3, 0, 1, 4);
    buttons->setRowStretch(4, 1);
    connect(m_stop, &QPushButton::clicked, &m_core, &DigitalConsoleCore::StopTransmission);
    connect(m_clear, &QPushButton::clicked, &m_core, &DigitalConsoleCore::ClearWindows);

    auto* row = new QHBoxLayout(m_textGroup);
    row->setContentsMargins(4, 2, 4, 2);
    row->addLayout(texts, 1);
    row->addLayout(buttons);
    return m_textGroup;
}

void DigitalConsole::ShowDigitalConsole(bool show)
{
    if (show) {
        m_modem.SetActive(true);
        m_view->SetType(m_type->currentIndex());
        m_modemGroup->show();
        m_textGroup->show();
        ShowCarriers();
        return;
    }
    // What was waiting to be sent is dropped with the console: it belonged to the
    // digital mode just left.
    m_core.StopTransmission();
    m_modem.SetActive(false);
    m_modemGroup->hide();
    m_textGroup->hide();
    m_core.ClearRx();
    m_immediate->clear();
    m_view->Clear();
    m_level->SetLevel(0.0f);
}

void DigitalConsole::SetViewType(int type)
{
    m_type->setCurrentIndex(type >= 0 && type < m_type->count() ? type : -1);
}

void DigitalConsole::ShowError(const QString& message)
{
    // Receiving and sending can fail for reasons of their own: both stay in sight.
    QString text = m_errorLabel->text();
    if (message.isEmpty())
        text.clear();
    else if (!text.split(u'\n').contains(message))
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + message;
    m_errorLabel->setText(text);
    m_errorLabel->setVisible(!text.isEmpty());
}

void DigitalConsole::ClearError()
{
    ShowError(QString());
}

void DigitalConsole::OnSpectrum(const QList<float>& spectrum, double binWidth, float level)
{
    m_view->AddSpectrum(spectrum, binWidth);
    m_level->SetLevel(level);
    ShowCarriers();
    m_readoutsDue = true;
}

void DigitalConsole::ShowReadouts()
{
    // Four times a second: a label's new text lays out and repaints its group, which
    // at the rate of the spectra cost more than the whole waterfall.
    if (!m_readoutsDue)
        return;
    m_readoutsDue = false;
    m_snLabel->setText(QStringLiteral("S/N: %1dB").arg(m_modem.SignalToNoise()));
    m_frequencyLabel->setText(QStringLiteral("RX: %1Hz, TX: %2Hz")
                                  .arg(qRound(m_modem.RxCarrier()))
                                  .arg(qRound(m_modem.TxCarrier())));
}

void DigitalConsole::ShowCarriers()
{
    const bool rtty = m_modem.Mode() != SoundCardModem::ModePsk;
    m_view->SetCarriers(m_modem.RxCarrier(), m_modem.TxCarrier(), rtty ? RttyShift : 0.0);
}

void DigitalConsole::OnModeChanged()
{
    m_modemGroup->setTitle(QStringLiteral("Módem Tarvox versión %1 (%2, %3 baudios)")
                               .arg(VersionNumber(m_modem.Version()), m_modem.ModeName(), QString::number(m_modem.Speed())));
    ShowCarriers();
}

bool DigitalConsole::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_immediate && event->type() == QEvent::KeyPress) {
        // Every character typed goes out at once, control characters too; the field
        // shows what was typed. Enter has no other meaning here.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_core.QueueDigitalText(key->text());
            return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        }
        return false;
    }
    if (watched == m_immediateCaption && event->type() == QEvent::MouseButtonDblClick) {
        m_core.QueueDigitalText(DigitalConsoleCore::TestText());
        return true;
    }
    if (watched == m_rxWindow->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        OnRxDoubleClick(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DigitalConsole::OnRxDoubleClick(const QPoint& position)
{
    // The word is what lies between blanks: a call with its "/P" and the comma after
    // it, which the cleaning below drops.
    QTextCursor cursor = m_rxWindow->cursorForPosition(position);
    const QString line = cursor.block().text();
    const int at = cursor.positionInBlock();
    int start = at;
    while (start > 0 && line.at(start - 1) != u' ')
        --start;
    int end = at;
    while (end < line.size() && line.at(end) != u' ')
        ++end;
    if (start == end)
        return;
    cursor.setPosition(cursor.block().position() + start);
    cursor.setPosition(cursor.block().position() + end, QTextCursor::KeepAnchor);
    m_rxWindow->setTextCursor(cursor);
    FillEntryFrom(DigitalConsoleCore::CallFromSelection(cursor.selectedText()));
}

void DigitalConsole::FillEntryFrom(const QString& call)
{
    QsoEntryBox* entry = m_hooks.entry;
    if (!entry || call.isEmpty())
        return;
    QLineEdit* target = nullptr;
    if (entry->CallField()->text().isEmpty())
        target = entry->CallField();
    else if (entry->ReceivedField()->text().isEmpty())
        target = entry->ReceivedField();
    else if (m_hooks.locatorContest && m_hooks.locatorContest() && entry->LocatorField()->text().isEmpty())
        target = entry->LocatorField();
    if (!target)
        return;
    // Inserted as if typed, so the field's own upper-casing and checks apply.
    target->setFocus();
    target->insert(call);
}

void DigitalConsole::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateColumns();
}

void DigitalConsole::UpdateColumns()
{
    const int advance = QFontMetrics(m_rxWindow->font()).horizontalAdvance(u'M');
    if (advance <= 0)
        return;
    // The document margin is 1 px on either side, and the cursor wants one more.
    m_core.SetColumns(std::max(1, (m_rxWindow->viewport()->width() - 4) / advance),
                      std::max(1, (m_txWindow->viewport()->width() - 4) / advance));
}
