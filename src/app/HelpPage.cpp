#include "app/HelpPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct KeyHelp
{
    const char16_t* key;
    const char16_t* description;
};

constexpr KeyHelp GeneralKeys[] = {
    {u"F11:", u"Borra los campos de entrada del QSO"},
    {u"Alt-C:", u"Ventana de configuración"},
    {u"Alt-D:", u"Cambia entre tiempo real y diferido"},
    {u"Alt-E:", u"Ventana de multiplicadores EA"},
    {u"Alt-H:", u"Ayuda"},
    {u"Alt-K:", u"Teclado CW"},
    {u"Alt-L:", u"Ventana de Log"},
    {u"Alt-M:", u"Ventana de multiplicadores de paises"},
    {u"Alt-Q:", u"Ventana de QSO"},
    {u"Alt-R:", u"Autollamada"},
    {u"Alt-S:", u"Ventana de multiplicadores de USA y Canadá"},
    {u"Alt-T:", u"Consola Digital"},
    {u"Alt-U:", u"Utilidades"},
    {u"Alt-V:", u"Cuadriculas V-U-SHF"},
    {u"Alt-W:", u"Borra los campos de entrada del QSO"},
    {u"Alt-X:", u"Salir del programa"},
    {u"Alt-F1:", u"Bajar banda"},
    {u"Alt-F2:", u"Subir banda"},
    {u"Ctrl-F1:", u"Cambiar modo"},
};

constexpr KeyHelp StationKeys[] = {
    {u"F9:", u"Bajar velocidad CW"},
    {u"F10:", u"Subir velocidad CW"},
    {u"Insert:", u"F5 + F2"},
    {u"Tecla +:", u"F3 + Enter"},
    {u"Esc:", u"Detiene la transmisión"},
};

constexpr KeyHelp MacroKeys[] = {
    {u"* :", u"Indicativo propio"},
    {u"! :", u"Ind. del corresponsal"},
    {u"# :", u"Intercambio"},
};

QLabel* KeyLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

void AddRow(QGridLayout* grid, const KeyHelp& help)
{
    const int row = grid->rowCount();
    grid->addWidget(KeyLabel(QString::fromUtf16(help.key)), row, 0);
    grid->addWidget(new QLabel(QString::fromUtf16(help.description)), row, 1);
}

QPixmap ProgramPicture()
{
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 3));
    // The waves must fit above the mast top: the largest arc reaches 26 px above it.
    constexpr int top = 30;
    painter.drawLine(32, top, 32, 60);
    painter.drawLine(14, 60, 50, 60);
    for (int r = 8; r <= 26; r += 9)
        painter.drawArc(32 - r, top - r, 2 * r, 2 * r, 30 * 16, 120 * 16);
    painter.setBrush(QColor(200, 0, 0));
    painter.drawEllipse(QPointF(32, top), 4, 4);
    return picture;
}

} // namespace

HelpPage::HelpPage(QWidget* parent) : QWidget(parent)
{
    auto* right = new QVBoxLayout;
    right->addWidget(BuildStationBox());
    right->addWidget(BuildProgramBox());
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildGeneralBox());
    layout->addLayout(right, 1);
}

QWidget* HelpPage::BuildGeneralBox()
{
    auto* box = new QGroupBox(QStringLiteral("General:"), this);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(1);
    for (const KeyHelp& help : GeneralKeys)
        AddRow(grid, help);
    grid->setRowStretch(grid->rowCount(), 1);
    return box;
}

QWidget* HelpPage::BuildStationBox()
{
    auto* box = new QGroupBox(QStringLiteral("Para CW y digitales:"), this);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(1);
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(KeyLabel(QStringLiteral("F%1:").arg(i + 1)), i, 0);
        m_messages[static_cast<size_t>(i)] = new QLabel(box);
        m_messages[static_cast<size_t>(i)]->setObjectName(QStringLiteral("helpF%1").arg(i + 1));
        grid->addWidget(m_messages[static_cast<size_t>(i)], i, 1);
    }
    for (const KeyHelp& help : StationKeys)
        AddRow(grid, help);

    auto* macros = new QGroupBox(QStringLiteral("Caracteres especiales:"), box);
    auto* macroGrid = new QGridLayout(macros);
    macroGrid->setVerticalSpacing(1);
    for (const KeyHelp& help : MacroKeys)
        AddRow(macroGrid, help);
    grid->addWidget(macros, 0, 2, grid->rowCount(), 1, Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* HelpPage::BuildProgramBox()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* programBox = new QGroupBox(row);
    auto* programLayout = new QGridLayout(programBox);
    auto* name = new QLabel(QStringLiteral("Tarvox"), programBox);
    QFont nameFont = name->font();
    nameFont.setPointSize(18);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: navy"));
    auto* picture = new QLabel(programBox);
    picture->setPixmap(ProgramPicture());
    m_manual = new QPushButton(QStringLiteral("Manual de usuario (PDF)"), programBox);
    programLayout->addWidget(picture, 0, 0, 2, 1);
    programLayout->addWidget(name, 0, 1);
    programLayout->addWidget(new QLabel(QStringLiteral("Corvena para Linux"), programBox), 1, 1);
    programLayout->addWidget(m_manual, 2, 0, 1, 2);

    auto* restoreBox = new QGroupBox(QStringLiteral("Restaurar ficheros:"), row);
    auto* restoreLayout = new QVBoxLayout(restoreBox);
    m_restore = new QPushButton(QStringLiteral("Restaurar ficheros"), restoreBox);
    restoreLayout->addStretch();
    restoreLayout->addWidget(m_restore);
    restoreLayout->addStretch();

    layout->addWidget(programBox, 1);
    layout->addWidget(restoreBox);

    connect(m_manual, &QPushButton::clicked, this, &HelpPage::ManualRequested);
    connect(m_restore, &QPushButton::clicked, this, &HelpPage::RestoreRequested);
    return row;
}

void HelpPage::SetMessage(int index, const QString& text)
{
    if (index >= 0 && index < 8)
        m_messages[static_cast<size_t>(index)]->setText(text);
}

QString HelpPage::Message(int index) const
{
    return index >= 0 && index < 8 ? m_messages[static_cast<size_t>(index)]->text() : QString();
}
