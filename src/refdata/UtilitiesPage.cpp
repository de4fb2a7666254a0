#include "refdata/UtilitiesPage.h"

#include "app/Dialogs.h"
#include "refdata/Locator.h"
#include "refdata/WorldMapWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Every field that takes a locator turns what is typed to upper case.
void UpperCaseInput(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

QSpinBox* SpinBox(const QString& name, int maximum, const QString& tip)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(0, maximum);
    spin->setToolTip(tip);
    return spin;
}

QComboBox* Hemisphere(const QString& name, const QString& positive, const QString& negative)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItems({positive, negative});
    return combo;
}

QLineEdit* LocatorEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(6);
    edit->setFixedWidth(80);
    UpperCaseInput(edit);
    return edit;
}

QPushButton* Button(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

} // namespace

UtilitiesPage::UtilitiesPage(IDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildLocatorGroup());
    auto* right = new QVBoxLayout;
    right->addWidget(BuildProvinceGroup());
    right->addWidget(BuildMunicipalityGroup());
    right->addStretch();
    layout->addLayout(right);

    m_provinceBox->addItems(m_cities.GetProvinceList());
    m_provinceBox->setCurrentIndex(0);
    OnProvinceChanged(0);
    // The locator tools open empty: a locator made from the zeroed coordinates
    // (JJ00AA, a cross in the Gulf of Guinea) would mean nothing.
}

void UtilitiesPage::OfferStationLocator(const QString& locator)
{
    if (!m_locator->text().isEmpty() || !Locator::IsValidLocator(locator))
        return;
    m_locator->setText(locator);
    OnCalculateLocator();
    if (m_distanceFrom->text().isEmpty())
        m_distanceFrom->setText(locator);
}

QWidget* UtilitiesPage::BuildLocatorGroup()
{
    auto* group = new QGroupBox(u"Utilidades Locator:"_s);
    auto* grid = new QGridLayout;

    m_latitudeDegrees = SpinBox(u"latitudeDegrees"_s, 89, u"Grados"_s);
    m_latitudeMinutes = SpinBox(u"latitudeMinutes"_s, 59, u"Minutos"_s);
    m_latitudeHemisphere = Hemisphere(u"latitudeHemisphere"_s, u"N"_s, u"S"_s);
    m_longitudeDegrees = SpinBox(u"longitudeDegrees"_s, 179, u"Grados"_s);
    m_longitudeMinutes = SpinBox(u"longitudeMinutes"_s, 59, u"Minutos"_s);
    m_longitudeHemisphere = Hemisphere(u"longitudeHemisphere"_s, u"E"_s, u"O"_s);

    grid->addWidget(new QLabel(u"Grados"_s), 0, 1);
    grid->addWidget(new QLabel(u"Minutos"_s), 0, 2);
    grid->addWidget(new QLabel(u"Latitud :"_s), 1, 0);
    grid->addWidget(m_latitudeDegrees, 1, 1);
    grid->addWidget(m_latitudeMinutes, 1, 2);
    grid->addWidget(m_latitudeHemisphere, 1, 3);
    grid->addWidget(new QLabel(u"Longitud :"_s), 2, 0);
    grid->addWidget(m_longitudeDegrees, 2, 1);
    grid->addWidget(m_longitudeMinutes, 2, 2);
    grid->addWidget(m_longitudeHemisphere, 2, 3);

    m_locator = LocatorEdit(u"locator"_s);
    auto* calculate = Button(u"calculate"_s, u"Calcular"_s);
    grid->addWidget(new QLabel(u"Locator:"_s), 3, 0);
    grid->addWidget(m_locator, 3, 1, 1, 2);
    grid->addWidget(calculate, 3, 3);

    m_map = new WorldMapWidget;
    m_map->setObjectName(u"worldMap"_s);

    m_distanceFrom = LocatorEdit(u"distanceFrom"_s);
    m_distanceTo = LocatorEdit(u"distanceTo"_s);
    auto* calculateDistance = Button(u"calculateDistance"_s, u"Calcular"_s);
    m_distanceResult = new QLabel;
    m_distanceResult->setObjectName(u"distanceResult"_s);
    QFont resultFont = m_distanceResult->font();
    resultFont.setPixelSize(19);
    resultFont.setBold(true);
    m_distanceResult->setFont(resultFont);

    auto* distanceRow = new QHBoxLayout;
    distanceRow->addWidget(m_distanceFrom);
    distanceRow->addWidget(new QLabel(u"> > >"_s));
    distanceRow->addWidget(m_distanceTo);
    distanceRow->addWidget(calculateDistance);
    distanceRow->addStretch();

    auto* column = new QVBoxLayout(group);
    column->addLayout(grid);
    column->addWidget(m_map, 0, Qt::AlignHCenter);
    column->addWidget(new QLabel(u"Distancia y rumbo entre locators: "_s));
    column->addLayout(distanceRow);
    column->addWidget(m_distanceResult);
    column->addStretch();

    for (QSpinBox* spin : {m_latitudeDegrees, m_latitudeMinutes, m_longitudeDegrees, m_longitudeMinutes})
        connect(spin, &QSpinBox::valueChanged, this, &UtilitiesPage::OnCoordinatesChanged);
    for (QComboBox* combo : {m_latitudeHemisphere, m_longitudeHemisphere})
        connect(combo, &QComboBox::currentIndexChanged, this, &UtilitiesPage::OnCoordinatesChanged);
    connect(calculate, &QPushButton::clicked, this, &UtilitiesPage::OnCalculateLocator);
    connect(m_locator, &QLineEdit::returnPressed, this, &UtilitiesPage::OnCalculateLocator);
    connect(m_map, &WorldMapWidget::Pressed, this, &UtilitiesPage::OnMapPressed);
    connect(calculateDistance, &QPushButton::clicked, this, &UtilitiesPage::OnCalculateDistance);
    connect(m_distanceTo, &QLineEdit::returnPressed, this, &UtilitiesPage::OnCalculateDistance);
    return group;
}

QWidget* UtilitiesPage::BuildProvinceGroup()
{
    auto* group = new QGroupBox(u"Provincia de locator:"_s);
    auto* grid = new QGridLayout(group);
    m_provinceLocator = LocatorEdit(u"provinceLocator"_s);
    auto* search = Button(u"searchProvince"_s, u"Buscar provincia(s)"_s);
    m_provinces = new QLineEdit;
    m_provinces->setObjectName(u"provinces"_s);
    m_provinces->setReadOnly(true);
    m_provinceNote = new QLabel;
    m_provinceNote->setObjectName(u"provinceNote"_s);
    m_provinceNote->setAlignment(Qt::AlignCenter);
    m_provinceNote->setStyleSheet(u"color: red"_s);

    grid->addWidget(new QLabel(u"Locator:"_s), 0, 0);
    grid->addWidget(m_provinceLocator, 0, 1);
    grid->addWidget(search, 0, 2);
    grid->addWidget(new QLabel(u"Provincia(s):"_s), 1, 0);
    grid->addWidget(m_provinces, 1, 1, 1, 2);
    grid->addWidget(m_provinceNote, 2, 0, 1, 3);

    connect(search, &QPushButton::clicked, this, &UtilitiesPage::OnSearchProvince);
    connect(m_provinceLocator, &QLineEdit::returnPressed, this, &UtilitiesPage::OnSearchProvince);
    return group;
}

QWidget* UtilitiesPage::BuildMunicipalityGroup()
{
    auto* group = new QGroupBox(u"Datos de localidad:"_s);
    auto* grid = new QGridLayout(group);
    m_provinceBox = new QComboBox;
    m_provinceBox->setObjectName(u"provinceBox"_s);
    m_municipalityBox = new QComboBox;
    m_municipalityBox->setObjectName(u"municipalityBox"_s);
    m_municipalityBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_municipalityBox->setMinimumContentsLength(30);
    m_reference = new QLineEdit;
    m_reference->setObjectName(u"reference"_s);
    m_reference->setReadOnly(true);
    m_municipalityLocator = new QLineEdit;
    m_municipalityLocator->setObjectName(u"municipalityLocator"_s);
    m_municipalityLocator->setReadOnly(true);

    grid->addWidget(new QLabel(u"Provincia:"_s), 0, 0);
    grid->addWidget(m_provinceBox, 0, 1);
    grid->addWidget(new QLabel(u"Localidad:"_s), 1, 0);
    grid->addWidget(m_municipalityBox, 1, 1);
    grid->addWidget(new QLabel(u"Ref. DME:"_s), 2, 0);
    grid->addWidget(m_reference, 2, 1);
    grid->addWidget(new QLabel(u"Locator:"_s), 3, 0);
    grid->addWidget(m_municipalityLocator, 3, 1);

    connect(m_provinceBox, &QComboBox::currentIndexChanged, this, &UtilitiesPage::OnProvinceChanged);
    connect(m_municipalityBox, &QComboBox::currentIndexChanged, this, &UtilitiesPage::OnMunicipalityChanged);
    return group;
}

void UtilitiesPage::OnCoordinatesChanged()
{
    if (m_settingCoordinates)
        return;
    double latitude = m_latitudeDegrees->value() + m_latitudeMinutes->value() / 60.0;
    if (m_latitudeHemisphere->currentIndex() == 1)
        latitude = -latitude;
    double longitude = m_longitudeDegrees->value() + m_longitudeMinutes->value() / 60.0;
    if (m_longitudeHemisphere->currentIndex() == 1)
        longitude = -longitude;
    const QString locator = Locator::LatLongToLocator(latitude, longitude);
    m_locator->setText(locator);
    m_map->SetCross(locator);
}

void UtilitiesPage::OnCalculateLocator()
{
    const QString locator = m_locator->text().trimmed().toUpper();
    if (!Locator::IsValidLocator(locator)) {
        m_locator->clear();
        m_map->ClearCross();
        return;
    }
    const double latitude = Locator::LocatorLatitude(locator);
    const double longitude = Locator::LocatorLongitude(locator);
    const auto split = [](double value, int& degrees, int& minutes) {
        const double magnitude = std::fabs(value);
        degrees = static_cast<int>(magnitude);
        minutes = static_cast<int>((magnitude - degrees) * 60.0);
    };
    int latDegrees = 0, latMinutes = 0, lonDegrees = 0, lonMinutes = 0;
    split(latitude, latDegrees, latMinutes);
    split(longitude, lonDegrees, lonMinutes);
    // The six controls change together; the field is recomputed once from all of them.
    m_settingCoordinates = true;
    m_latitudeDegrees->setValue(latDegrees);
    m_latitudeMinutes->setValue(latMinutes);
    m_latitudeHemisphere->setCurrentIndex(latitude >= 0 ? 0 : 1);
    m_longitudeDegrees->setValue(lonDegrees);
    m_longitudeMinutes->setValue(lonMinutes);
    m_longitudeHemisphere->setCurrentIndex(longitude >= 0 ? 0 : 1);
    m_settingCoordinates = false;
    OnCoordinatesChanged();
}

void UtilitiesPage::OnMapPressed(int x, int y)
{
    // The pixel is read as longitude + 180 and latitude + 90, as LatLongToLocator reads them.
    m_locator->setText(Locator::LatLongToLocator(180.0 - y - 90.0, x - 180.0));
    OnCalculateLocator();
}

void UtilitiesPage::OnCalculateDistance()
{
    const QString from = m_distanceFrom->text().trimmed().toUpper();
    const QString to = m_distanceTo->text().trimmed().toUpper();
    if (!Locator::IsValidLocator(from) || !Locator::IsValidLocator(to)) {
        m_distanceResult->setText(u"Locator(s) no válidos"_s);
        return;
    }
    m_distanceResult->setText(Locator::DistanceBearingText(from, to));
}

void UtilitiesPage::OnSearchProvince()
{
    if (!m_raster.IsLoaded()) {
        m_dialogs.Message(m_raster.LoadError(), IDialogs::Icon::Error);
        return;
    }
    const ProvinceRaster::Search search = m_raster.Lookup(m_provinceLocator->text().trimmed().toUpper());
    m_provinces->setText(search.provinces);
    m_provinceNote->setText(search.note);
}

void UtilitiesPage::OnProvinceChanged(int index)
{
    // Filled whole, then the first entry chosen: one refresh of the fields.
    const QSignalBlocker blocker(m_municipalityBox);
    m_municipalityBox->clear();
    for (const TEACities::Municipality& municipality : m_cities.MunicipalitiesOf(index))
        m_municipalityBox->addItem(municipality.name, QStringList{municipality.code, municipality.locator});
    m_municipalityBox->setCurrentIndex(m_municipalityBox->count() > 0 ? 0 : -1);
    OnMunicipalityChanged(m_municipalityBox->currentIndex());
}

void UtilitiesPage::OnMunicipalityChanged(int index)
{
    const QStringList fields = index >= 0 ? m_municipalityBox->itemData(index).toStringList() : QStringList();
    m_reference->setText(fields.value(0));
    m_municipalityLocator->setText(fields.value(1));
}
