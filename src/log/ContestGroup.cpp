#include "log/ContestGroup.h"

#include "app/FieldTextValidator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* Selector(const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(18);
    return combo;
}

} // namespace

ContestGroup::ContestGroup(QWidget* parent) : QWidget(parent)
{
    auto* createBox = new QGroupBox(QStringLiteral("Crear un concurso nuevo:"), this);
    auto* grid = new QGridLayout(createBox);
    grid->setVerticalSpacing(3);

    m_contest = Selector(QStringLiteral("contestSelector"), createBox);
    m_contest->addItem(QStringLiteral("--Seleccione concurso--"));
    m_category = Selector(QStringLiteral("categorySelector"), createBox);
    m_category->addItem(QStringLiteral("--Seleccione categoría--"));
    m_provinceLabel = new QLabel(QStringLiteral("Provincia:"), createBox);
    m_province = Selector(QStringLiteral("provinceSelector"), createBox);
    m_stationCaption = new QLabel(createBox);
    m_stationCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_station = new QLineEdit(createBox);
    m_station->setObjectName(QStringLiteral("stationField"));
    m_station->setMaxLength(6);
    // Locators, references and "DX": always upper case.
    FieldTextValidator::Install(m_station, FieldTextValidator::Kind::UpperCase);
    m_operators = new QLineEdit(createBox);
    m_operators->setObjectName(QStringLiteral("operatorsField"));
    m_comments = new QLineEdit(createBox);
    m_comments->setObjectName(QStringLiteral("commentsField"));
    m_master = Selector(QStringLiteral("masterSelector"), createBox);
    m_create = new QPushButton(QStringLiteral("Crear un concurso nuevo con estos datos"), createBox);
    m_unlock = new QPushButton(QStringLiteral("Desbloquear"), createBox);

    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Concurso:")), row, 0);
    grid->addWidget(m_contest, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Categoría:")), row, 0);
    grid->addWidget(m_category, row++, 1, 1, 3);
    grid->addWidget(m_provinceLabel, row, 0);
    grid->addWidget(m_province, row, 1);
    grid->addWidget(m_stationCaption, row, 2);
    grid->addWidget(m_station, row++, 3);
    grid->addWidget(new QLabel(QStringLiteral("Operadores:")), row, 0);
    grid->addWidget(m_operators, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Comentarios:")), row, 0);
    grid->addWidget(m_comments, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Master:")), row, 0);
    grid->addWidget(m_master, row++, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_create, 1);
    buttons->addWidget(m_unlock);
    grid->addLayout(buttons, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);

    auto* loadBox = new QGroupBox(QStringLiteral("Cargar un concurso creado anteriormente:"), this);
    auto* loadLayout = new QVBoxLayout(loadBox);
    m_files = new QListWidget(loadBox);
    m_files->setObjectName(QStringLiteral("contestFiles"));
    m_open = new QPushButton(QStringLiteral("Abrir concurso"), loadBox);
    m_delete = new QPushButton(QStringLiteral("Borrar concurso"), loadBox);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(m_open);
    fileButtons->addWidget(m_delete);
    loadLayout->addWidget(m_files);
    loadLayout->addLayout(fileButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createBox);
    layout->addWidget(loadBox, 1);

    ShowProvince(false);
    SetStationCaption(QString());

    connect(m_province, &QComboBox::currentIndexChanged, this, [this] { emit ProvinceChanged(SelectedProvince()); });
    connect(m_station, &QLineEdit::textChanged, this, &ContestGroup::StationFieldChanged);
}

void ContestGroup::SetProvinceNames(const QStringList& names)
{
    m_province->clear();
    m_province->addItem(QStringLiteral("--Seleccione provincia--"));
    m_province->addItems(names);
    m_province->setCurrentIndex(0);
}

QString ContestGroup::SelectedProvince() const
{
    return m_province->currentIndex() <= 0 ? QString() : m_province->currentText();
}

void ContestGroup::ShowProvince(bool shown)
{
    m_provinceLabel->setVisible(shown);
    m_province->setVisible(shown);
}

void ContestGroup::SetStationCaption(const QString& caption)
{
    m_stationCaption->setText(caption);
    m_stationCaption->setVisible(!caption.isEmpty());
    m_station->setVisible(!caption.isEmpty());
}
