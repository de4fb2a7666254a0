#include "../common/ScriptedDialogs.h"
#include "refdata/UtilitiesPage.h"
#include "refdata/WorldMapWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUtilitiesPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void coordinatesGiveTheLocator();
    void calculateSetsTheCoordinates_data();
    void calculateSetsTheCoordinates();
    void mapClicks_data();
    void mapClicks();
    void distanceLine_data();
    void distanceLine();
    void provinceSearch_data();
    void provinceSearch();
    void municipalities_data();
    void municipalities();

private:
    template <typename T>
    T* Find(const char* name)
    {
        T* widget = m_page->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    void TypeInto(QWidget* widget, const QString& text)
    {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }

    void Choose(QComboBox* combo, int index)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    ScriptedDialogs m_dialogs;
    UtilitiesPage* m_page = nullptr;
};

void TestUtilitiesPage::init()
{
    m_page = new UtilitiesPage(m_dialogs);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void TestUtilitiesPage::cleanup()
{
    delete m_page;
    m_page = nullptr;
    QVERIFY(m_dialogs.messages.isEmpty());
}

void TestUtilitiesPage::coordinatesGiveTheLocator()
{
    // Opens empty: no locator, no cross.
    QCOMPARE(Find<QLineEdit>("locator")->text(), QString());
    QCOMPARE(Find<WorldMapWidget>("worldMap")->CrossSquare(), QString());
    // The station's locator is offered, and taken only while the field is empty.
    m_page->OfferStationLocator(u"IN80EK"_s);
    QCOMPARE(Find<QLineEdit>("locator")->text(), u"IN80EK"_s);
    QCOMPARE(Find<WorldMapWidget>("worldMap")->CrossSquare(), u"IN80"_s);
    m_page->OfferStationLocator(u"JN11AA"_s);
    QCOMPARE(Find<QLineEdit>("locator")->text(), u"IN80EK"_s);
    TypeInto(Find<QSpinBox>("latitudeDegrees"), u"40"_s);
    TypeInto(Find<QSpinBox>("latitudeMinutes"), u"26"_s);
    TypeInto(Find<QSpinBox>("longitudeDegrees"), u"3"_s);
    TypeInto(Find<QSpinBox>("longitudeMinutes"), u"37"_s);
    Choose(Find<QComboBox>("longitudeHemisphere"), 1);
    QCOMPARE(Find<QComboBox>("longitudeHemisphere")->currentText(), u"O"_s);
    QCOMPARE(Find<QLineEdit>("locator")->text(), u"IN80EK"_s);
    QCOMPARE(Find<WorldMapWidget>("worldMap")->CrossSquare(), u"IN80"_s);
    // Out-of-range input stays within the spin box's limits.
    TypeInto(Find<QSpinBox>("latitudeDegrees"), u"95"_s);
    QVERIFY(Find<QSpinBox>("latitudeDegrees")->value() <= 89);
}

void TestUtilitiesPage::calculateSetsTheCoordinates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QList<int>>("values"); // lat deg, lat min, N/S, lon deg, lon min, E/O
    QTest::newRow("madrid") << u"IN80EK"_s << u"IN80EK"_s << QList<int>{40, 26, 0, 3, 37, 1};
    QTest::newRow("typed in lower case") << u"jf96fc"_s << u"JF96FC"_s << QList<int>{33, 53, 1, 18, 27, 0};
    QTest::newRow("invalid") << u"IN80EY"_s << QString() << QList<int>{};
    QTest::newRow("too short") << u"IN8"_s << QString() << QList<int>{};
}

void TestUtilitiesPage::calculateSetsTheCoordinates()
{
    QFETCH(QString, typed);
    QFETCH(QString, locator);
    QFETCH(QList<int>, values);
    TypeInto(Find<QLineEdit>("locator"), typed);
    QTest::mouseClick(Find<QPushButton>("calculate"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>("locator")->text(), locator);
    QCOMPARE(Find<WorldMapWidget>("worldMap")->CrossSquare(), locator.left(4));
    if (values.isEmpty())
        return;
    QCOMPARE(Find<QSpinBox>("latitudeDegrees")->value(), values[0]);
    QCOMPARE(Find<QSpinBox>("latitudeMinutes")->value(), values[1]);
    QCOMPARE(Find<QComboBox>("latitudeHemisphere")->currentIndex(), values[2]);
    QCOMPARE(Find<QSpinBox>("longitudeDegrees")->value(), values[3]);
    QCOMPARE(Find<QSpinBox>("longitudeMinutes")->value(), values[4]);
    QCOMPARE(Find<QComboBox>("longitudeHemisphere")->currentIndex(), values[5]);
}

void TestUtilitiesPage::mapClicks_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("locator");
    QTest::newRow("madrid square") << QPoint(177, 50) << u"IN80MA"_s;
    QTest::newRow("south-west corner") << QPoint(0, 180) << u"AA00AA"_s;
    QTest::newRow("top row") << QPoint(100, 0) << QString();
    QTest::newRow("below the map") << QPoint(100, 181) << QString();
}

void TestUtilitiesPage::mapClicks()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, locator);
    auto* map = Find<WorldMapWidget>("worldMap");
    QTest::mouseClick(map, Qt::LeftButton, {}, pixel);
    QCOMPARE(Find<QLineEdit>("locator")->text(), locator);
    QCOMPARE(map->CrossSquare(), locator.left(4));
}

void TestUtilitiesPage::distanceLine_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("result");
    QTest::newRow("same") << u"IN80EK"_s << u"IN80EK"_s << u"Distancia: 0 Km, Rumbo: 0º"_s;
    QTest::newRow("madrid to barcelona") << u"in80ek"_s << u"JN11CJ"_s << u"Distancia: 501 Km, Rumbo: 75º"_s;
    QTest::newRow("one invalid") << u"IN80EK"_s << u"IN80"_s << u"Locator(s) no válidos"_s;
    QTest::newRow("both empty") << QString() << QString() << u"Locator(s) no válidos"_s;
}

void TestUtilitiesPage::distanceLine()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, result);
    TypeInto(Find<QLineEdit>("distanceFrom"), from);
    TypeInto(Find<QLineEdit>("distanceTo"), to);
    QTest::mouseClick(Find<QPushButton>("calculateDistance"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("distanceResult")->text(), result);
}

void TestUtilitiesPage::provinceSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("provinces");
    QTest::addColumn<QString>("note");
    const QString limited = u"( Área limitada en 50 MHz )"_s;
    QTest::newRow("madrid") << u"in80ek"_s << u"Madrid"_s << limited;
    QTest::newRow("pontevedra") << u"IN52PE"_s << u"Pontevedra"_s << QString();
    QTest::newRow("outside") << u"HN80EK"_s << u"Desconocido"_s << QString();
    QTest::newRow("invalid") << u"IN80"_s << u"Locator no válido"_s << QString();
    QTest::newRow("too long is cut") << u"IN52PEXX"_s << u"Pontevedra"_s << QString();
}

void TestUtilitiesPage::provinceSearch()
{
    QFETCH(QString, typed);
    QFETCH(QString, provinces);
    QFETCH(QString, note);
    // A previous search's note must not linger.
    TypeInto(Find<QLineEdit>("provinceLocator"), u"IN80EK"_s);
    QTest::keyClick(Find<QLineEdit>("provinceLocator"), Qt::Key_Return);
    TypeInto(Find<QLineEdit>("provinceLocator"), typed);
    QTest::mouseClick(Find<QPushButton>("searchProvince"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>("provinces")->text(), provinces);
    QCOMPARE(Find<QLabel>("provinceNote")->text(), note);
}

void TestUtilitiesPage::municipalities_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("reference");
    QTest::newRow("ceuta") << 50 << 1 << u"51001"_s;
    QTest::newRow("melilla") << 51 << 1 << u"52001"_s;
    QTest::newRow("burgos") << 8 << 371 << u"09001"_s;
}

void TestUtilitiesPage::municipalities()
{
    QFETCH(int, province);
    QFETCH(int, count);
    QFETCH(QString, reference);
    auto* provinceBox = Find<QComboBox>("provinceBox");
    auto* municipalityBox = Find<QComboBox>("municipalityBox");
    QCOMPARE(provinceBox->count(), 52);
    QCOMPARE(provinceBox->currentText(), u"(01) Álava"_s);
    QCOMPARE(municipalityBox->count(), 51);
    Choose(provinceBox, province);
    QCOMPARE(provinceBox->currentIndex(), province);
    QCOMPARE(municipalityBox->count(), count);
    QCOMPARE(municipalityBox->currentIndex(), 0);
    QCOMPARE(Find<QLineEdit>("reference")->text(), reference);
    QCOMPARE(Find<QLineEdit>("municipalityLocator")->text().size(), 6);
    if (count > 1) {
        Choose(municipalityBox, 1);
        QVERIFY(Find<QLineEdit>("reference")->text() != reference);
        QVERIFY(Find<QLineEdit>("reference")->text().startsWith(reference.left(2)));
    }
}

QTEST_MAIN(TestUtilitiesPage)
#include "tst_utilitiespage.moc"
