#include "app/KeyerSettingsBox.h"

#include "app/PersonalSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QStringList ComPorts()
{
    QStringList ports;
    for (int i = 1; i <= 8; ++i)
        ports << QStringLiteral("COM %1").arg(i);
    return ports;
}

QComboBox* Selector(const QStringList& items, const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(items);
    combo->setObjectName(name);
    return combo;
}

QWidget* WithTrailingLabel(QWidget* field, const QString& text)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    layout->addWidget(new QLabel(text));
    layout->addStretch();
    return row;
}

} // namespace

KeyerSettingsBox::KeyerSettingsBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Manipulador:"), parent), m_tabs(new QTabWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
    m_tabs->addTab(BuildMessagesTab(), QStringLiteral("Mensajes"));
    m_tabs->addTab(BuildCwTab(), QStringLiteral("CW"));
    m_tabs->addTab(BuildDigitalTab(), QStringLiteral("Digital"));
}

QWidget* KeyerSettingsBox::BuildMessagesTab()
{
    static const std::array<const char16_t*, 8> Captions{
        u"F1 (Llamada CQ):", u"F2 (Intercambio):", u"F3 (Final QSO):", u"F4 (Mi Indicativo):",
        u"F5 (Su indicativo):", u"F6 (Texto libre):", u"F7 (Texto libre):", u"F8 (Texto libre):"};
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->setVerticalSpacing(2);
    const auto defaults = PersonalSettings::DefaultMessages();
    for (int i = 0; i < 8; ++i) {
        auto* field = new QLineEdit(defaults[static_cast<size_t>(i)], page);
        field->setObjectName(QStringLiteral("messageF%1").arg(i + 1));
        form->addRow(QString::fromUtf16(Captions[static_cast<size_t>(i)]), field);
        connect(field, &QLineEdit::textChanged, this, [this, i](const QString& text) { emit MessageChanged(i, text); });
        m_messages[static_cast<size_t>(i)] = field;
    }
    return page;
}

QWidget* KeyerSettingsBox::BuildCwTab()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    m_keyerPort = Selector(QStringList{QStringLiteral("Ninguno")} + ComPorts()
                               + QStringList{QStringLiteral("LPT 1"), QStringLiteral("LPT 2"), QStringLiteral("LPT 3")},
                           QStringLiteral("keyerPort"), page);
    form->addRow(QStringLiteral("Hardware:"), m_keyerPort);

    m_cwSpeed = new QSpinBox(page);
    m_cwSpeed->setObjectName(QStringLiteral("cwSpeed"));
    m_cwSpeed->setRange(PersonalSettings::MinCwSpeed, PersonalSettings::MaxCwSpeed);
    m_cwSpeed->setSingleStep(2);
    m_cwSpeed->setValue(14);
    form->addRow(QStringLiteral("Velocidad:"), WithTrailingLabel(m_cwSpeed, QStringLiteral("palabras por minuto")));

    m_autoCall = new QSpinBox(page);
    m_autoCall->setObjectName(QStringLiteral("autoCall"));
    m_autoCall->setRange(PersonalSettings::MinAutoCallMs, PersonalSettings::MaxAutoCallMs);
    m_autoCall->setSingleStep(500);
    m_autoCall->setValue(2500);
    // Stepped, not typed.
    if (auto* edit = m_autoCall->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    form->addRow(QStringLiteral("Autollamada cada :"), WithTrailingLabel(m_autoCall, QStringLiteral("ms")));

    m_anyKeyStops = new QCheckBox(QStringLiteral("Cualquier tecla detiene"), page);
    m_anyKeyStops->setObjectName(QStringLiteral("anyKeyStops"));
    form->addRow(QString(), m_anyKeyStops);
    return page;
}

QWidget* KeyerSettingsBox::BuildDigitalTab()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    m_soundCard = Selector({QStringLiteral("Por defecto"), QStringLiteral("Tarjeta primaria"),
                            QStringLiteral("Tarjeta secundaria")},
                           QStringLiteral("soundCard"), page);
    form->addRow(QStringLiteral("Tarjeta de sonido:"), m_soundCard);
    m_sideband = Selector({QStringLiteral("LSB"), QStringLiteral("USB")}, QStringLiteral("sideband"), page);
    form->addRow(QStringLiteral("Equipo usa modo:"), WithTrailingLabel(m_sideband, QStringLiteral("(solo para RTTY)")));
    m_pttPort = Selector(QStringList{QStringLiteral("Ninguno")} + ComPorts() + QStringList{QStringLiteral("CAT (equipo)")},
                         QStringLiteral("pttPort"), page);
    form->addRow(QStringLiteral("PTT situado en:"), m_pttPort);
    m_pttLine = Selector({QStringLiteral("RTS"), QStringLiteral("DTR"), QStringLiteral("TXD")},
                         QStringLiteral("pttLine"), page);
    form->addRow(QStringLiteral("Línea usada:"), m_pttLine);
    return page;
}
