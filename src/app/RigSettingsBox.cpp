/*
 * The widgets themselves hold the edited values: SetSettings writes a RigSettings into them and
 * Settings builds a fresh one from whatever they show at that moment. Pressing the button emits
 * ApplyRequested with that result, and nothing is stored or sent to a radio here. The index of the
 * connection list doubles as RigSettings::Kind in both directions. EnableFields runs on each
 * change of that index, whether the operator or SetSettings caused it.
 */
#include "app/RigSettingsBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int Speeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

} // namespace

RigSettingsBox::RigSettingsBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Equipo (CAT):"), parent),
      m_connection(new QComboBox(this)),
      m_model(new QSpinBox(this)),
      m_port(new QLineEdit(this)),
      m_speed(new QComboBox(this)),
      m_address(new QLineEdit(this)),
      m_apply(new QPushButton(QStringLiteral("Aplicar"), this))
{
    setObjectName(QStringLiteral("rigSettings"));
    // The order is part of the data: the index is cast to RigSettings::Kind, so 0 must stay no
    // rig, 1 the serial model and 2 rigctld.
    m_connection->addItems({QStringLiteral("Ninguno"), QStringLiteral("Modelo en puerto serie"),
                            QStringLiteral("rigctld (red)")});
    m_model->setRange(1, 999999);
    m_model->setValue(1);
    m_model->setToolTip(QStringLiteral("Número de modelo de Hamlib (rigctl --list)"));
    m_port->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    for (int speed : Speeds)
        m_speed->addItem(QString::number(speed));
    m_speed->setCurrentText(QStringLiteral("9600"));
    m_address->setText(RigSettings::DefaultAddress());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(new QLabel(QStringLiteral("Conexión:"), this), 0, 0);
    grid->addWidget(m_connection, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Modelo:"), this), 0, 2);
    grid->addWidget(m_model, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Puerto:"), this), 1, 0);
    grid->addWidget(m_port, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Velocidad:"), this), 1, 2);
    grid->addWidget(m_speed, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("rigctld:"), this), 2, 0);
    grid->addWidget(m_address, 2, 1);
    grid->addWidget(m_apply, 2, 3);

    connect(m_connection, &QComboBox::currentIndexChanged, this, &RigSettingsBox::EnableFields);
    connect(m_apply, &QPushButton::clicked, this, [this] { emit ApplyRequested(Settings()); });
    // The list took index 0 when it was filled, before the signal was connected, so the first
    // state has to be set by hand.
    EnableFields();
}

RigSettings RigSettingsBox::Settings() const
{
    RigSettings settings;
    // A combo box with nothing selected gives -1, which is raised to 0 to stay inside the enum.
    settings.kind = static_cast<RigSettings::Kind>(std::max(0, m_connection->currentIndex()));
    settings.model = m_model->value();
    settings.port = m_port->text().trimmed();
    settings.speed = m_speed->currentText().toInt();
    settings.address = m_address->text().trimmed();
    return settings;
}

void RigSettingsBox::SetSettings(const RigSettings& settings)
{
    m_connection->setCurrentIndex(static_cast<int>(settings.kind));
    m_model->setValue(std::max(1, settings.model));
    m_port->setText(settings.port);
    // setCurrentText on a list that is not editable selects existing entries only. Without this a
    // stored speed of 14400 would leave the former one selected, and Settings would return that.
    if (m_speed->findText(QString::number(settings.speed)) < 0)
        m_speed->addItem(QString::number(settings.speed));
    m_speed->setCurrentText(QString::number(settings.speed));
    m_address->setText(settings.address);
}

void RigSettingsBox::EnableFields()
{
    const auto kind = static_cast<RigSettings::Kind>(m_connection->currentIndex());
    // Disabling leaves the contents alone, so Settings still returns the port and speed after a
    // switch to rigctld.
    for (QWidget* w : std::initializer_list<QWidget*>{m_model, m_port, m_speed})
        w->setEnabled(kind == RigSettings::Kind::Serial);
    m_address->setEnabled(kind == RigSettings::Kind::Rigctld);
}
