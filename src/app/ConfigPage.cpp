#include "app/ConfigPage.h"

#include "app/KeyerSettingsBox.h"
#include "app/RigSettingsBox.h"
#include "app/FieldTextValidator.h"
#include "app/Version.h"
#include "log/ContestGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Indexes outside a selector leave it with no selection, as a selector shows them.
void SelectIndex(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

QLineEdit* Field(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

} // namespace

ConfigPage::ConfigPage(QWidget* parent)
    : QWidget(parent),
      m_version(new QLabel(::VersionLabel(), this)),
      m_keyer(new KeyerSettingsBox(this)),
      m_contest(new ContestGroup(this)),
      m_rig(new RigSettingsBox(this))
{
    auto* title = new QLabel(QStringLiteral("Tarvox: Corvena para Linux"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: navy"));
    m_version->setObjectName(QStringLiteral("versionLabel"));
    QFont versionFont = m_version->font();
    versionFont.setBold(true);
    m_version->setFont(versionFont);

    auto* header = new QHBoxLayout;
    header->addWidget(title);
    header->addWidget(m_version);
    header->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(BuildPersonalBox());
    left->addWidget(m_keyer, 1);

    // The contest file list has room to spare; the message fields have none.
    auto* right = new QVBoxLayout;
    right->addWidget(m_contest, 1);
    right->addWidget(m_rig);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(header);
    layout->addLayout(columns, 1);

    connect(m_callsign, &QLineEdit::textChanged, this, &ConfigPage::CallsignChanged);
    connect(m_save, &QPushButton::clicked, this, &ConfigPage::SaveRequested);
    connect(m_defaultMessages, &QPushButton::clicked, this, &ConfigPage::SetDefaultMessages);
}

QWidget* ConfigPage::BuildPersonalBox()
{
    auto* box = new QGroupBox(QStringLiteral("Datos personales:"), this);
    auto* form = new QFormLayout(box);
    form->setVerticalSpacing(2);
    m_callsign = Field(QStringLiteral("callsignField"), box);
    m_callsign->setText(PersonalSettings().callsign);
    FieldTextValidator::Install(m_callsign, FieldTextValidator::Kind::UpperCase);
    m_name = Field(QStringLiteral("nameField"), box);
    m_address = Field(QStringLiteral("addressField"), box);
    m_postalCodeAndTown = Field(QStringLiteral("postalCodeAndTownField"), box);
    m_provinceAndCountry = Field(QStringLiteral("provinceAndCountryField"), box);
    form->addRow(QStringLiteral("Indicativo:"), m_callsign);
    form->addRow(QStringLiteral("Nombre:"), m_name);
    form->addRow(QStringLiteral("Dirección:"), m_address);
    form->addRow(QStringLiteral("C.P. y Población:"), m_postalCodeAndTown);
    form->addRow(QStringLiteral("Provincia - País:"), m_provinceAndCountry);

    m_save = new QPushButton(QStringLiteral("Guardar configuración personal"), box);
    m_defaultMessages = new QPushButton(QStringLiteral("Mensajes por defecto"), box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_defaultMessages);
    form->addRow(buttons);
    return box;
}

PersonalSettings ConfigPage::Settings() const
{
    PersonalSettings settings;
    settings.callsign = m_callsign->text();
    settings.name = m_name->text();
    settings.address = m_address->text();
    settings.postalCodeAndTown = m_postalCodeAndTown->text();
    settings.provinceAndCountry = m_provinceAndCountry->text();
    settings.keyerPort = m_keyer->KeyerPort()->currentIndex();
    settings.cwSpeed = m_keyer->CwSpeed()->value();
    settings.autoCallMs = m_keyer->AutoCall()->value();
    settings.anyKeyStopsAutoCall = m_keyer->AnyKeyStops()->isChecked();
    for (int i = 0; i < 8; ++i)
        settings.messages[static_cast<size_t>(i)] = m_keyer->MessageField(i)->text();
    settings.soundCard = m_keyer->SoundCard()->currentIndex();
    settings.sideband = m_keyer->Sideband()->currentIndex();
    settings.catPtt = m_keyer->PttPort()->currentIndex() == PersonalSettings::PttPortCat;
    settings.pttPort = settings.catPtt ? 0 : m_keyer->PttPort()->currentIndex();
    settings.pttLine = m_keyer->PttLine()->currentIndex();
    settings.viewType = m_viewType;
    return settings;
}

void ConfigPage::ApplySettings(const PersonalSettings& settings)
{
    // Reloading the same callsign still runs its change handling.
    if (m_callsign->text() == settings.callsign)
        emit CallsignChanged(settings.callsign);
    else
        m_callsign->setText(settings.callsign);
    m_name->setText(settings.name);
    m_address->setText(settings.address);
    m_postalCodeAndTown->setText(settings.postalCodeAndTown);
    m_provinceAndCountry->setText(settings.provinceAndCountry);
    SelectIndex(m_keyer->KeyerPort(), settings.keyerPort);
    m_keyer->CwSpeed()->setValue(settings.cwSpeed);
    m_keyer->AutoCall()->setValue(settings.autoCallMs);
    m_keyer->AnyKeyStops()->setChecked(settings.anyKeyStopsAutoCall);
    for (int i = 0; i < 8; ++i)
        m_keyer->MessageField(i)->setText(settings.messages[static_cast<size_t>(i)]);
    SelectIndex(m_keyer->SoundCard(), settings.soundCard);
    SelectIndex(m_keyer->Sideband(), settings.sideband);
    SelectIndex(m_keyer->PttPort(), settings.catPtt ? PersonalSettings::PttPortCat : settings.pttPort);
    SelectIndex(m_keyer->PttLine(), settings.pttLine);
    m_viewType = settings.viewType;
    emit ViewTypeApplied(m_viewType);
}

void ConfigPage::SetDefaultMessages()
{
    const auto defaults = PersonalSettings::DefaultMessages();
    for (int i = 0; i < 8; ++i)
        m_keyer->MessageField(i)->setText(defaults[static_cast<size_t>(i)]);
}
