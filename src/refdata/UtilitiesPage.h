#pragma once

#include "refdata/EACities.h"
#include "refdata/ProvinceRaster.h"

#include <QWidget>

class IDialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class WorldMapWidget;

// The "&Utilidades" page: coordinates to locator with the world map, distance and bearing
// between locators, the province(s) of a locator and the reference and locator of a
// Spanish municipality. Controls carry object names for tests ("latitudeDegrees",
// "locator", "calculate", "worldMap", ...).
class UtilitiesPage : public QWidget
{
    Q_OBJECT

public:
    explicit UtilitiesPage(IDialogs& dialogs, QWidget* parent = nullptr);

    // Shows the station's own locator in the locator tools, unless the operator has
    // put one there already; an invalid or empty locator leaves them as they are.
    void OfferStationLocator(const QString& locator);

private:
    QWidget* BuildLocatorGroup();
    QWidget* BuildProvinceGroup();
    QWidget* BuildMunicipalityGroup();

    void OnCoordinatesChanged();
    void OnCalculateLocator();
    void OnMapPressed(int x, int y);
    void OnCalculateDistance();
    void OnSearchProvince();
    void OnProvinceChanged(int index);
    void OnMunicipalityChanged(int index);

    IDialogs& m_dialogs;
    TEACities m_cities;
    ProvinceRaster m_raster;

    QSpinBox* m_latitudeDegrees = nullptr;
    QSpinBox* m_latitudeMinutes = nullptr;
    QComboBox* m_latitudeHemisphere = nullptr;
    QSpinBox* m_longitudeDegrees = nullptr;
    QSpinBox* m_longitudeMinutes = nullptr;
    QComboBox* m_longitudeHemisphere = nullptr;
    QLineEdit* m_locator = nullptr;
    WorldMapWidget* m_map = nullptr;
    QLineEdit* m_distanceFrom = nullptr;
    QLineEdit* m_distanceTo = nullptr;
    QLabel* m_distanceResult = nullptr;
    QLineEdit* m_provinceLocator = nullptr;
    QLineEdit* m_provinces = nullptr;
    QLabel* m_provinceNote = nullptr;
    QComboBox* m_provinceBox = nullptr;
    QComboBox* m_municipalityBox = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_municipalityLocator = nullptr;
    bool m_settingCoordinates = false;
};
