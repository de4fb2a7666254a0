#include "log/CurrentStateBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget* Arrows(QWidget* parent, QToolButton*& up, QToolButton*& down)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up = new QToolButton(box);
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(box);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFixedSize(18, 18);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    return box;
}

QPushButton* BigButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(32);
    QFont font = button->font();
    font.setPointSize(14);
    font.setBold(true);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("color: red"));
    return button;
}

} // namespace

CurrentStateBox::CurrentStateBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Estado actual:"), parent),
      m_rate(new QLabel(QStringLiteral("---"), this)),
      m_frequency(new QLabel(this)),
      m_band(BigButton(QStringLiteral("bandButton"), this)),
      m_mode(BigButton(QStringLiteral("modeButton"), this))
{
    m_rate->setObjectName(QStringLiteral("rateLabel"));
    m_rate->setAlignment(Qt::AlignCenter);
    m_rate->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    QToolButton* bandUp = nullptr;
    QToolButton* bandDown = nullptr;
    QToolButton* speedUp = nullptr;
    QToolButton* speedDown = nullptr;
    QWidget* bandArrows = Arrows(this, bandUp, bandDown);
    m_speedArrows = Arrows(this, speedUp, speedDown);
    m_band->setFixedWidth(121);
    m_mode->setFixedWidth(141);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(m_rate, 0, 0, 1, 2);
    layout->addWidget(m_band, 1, 0);
    layout->addWidget(bandArrows, 1, 1);
    layout->addWidget(m_mode, 2, 0);
    layout->addWidget(m_speedArrows, 2, 1);
    m_speedArrows->hide();
    m_frequency->setObjectName(QStringLiteral("rigFrequencyLabel"));
    m_frequency->setAlignment(Qt::AlignCenter);
    m_frequency->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(m_frequency, 3, 0, 1, 2);
    m_frequency->hide();

    connect(m_band, &QPushButton::clicked, this, &CurrentStateBox::BandUp);
    connect(bandUp, &QToolButton::clicked, this, &CurrentStateBox::BandUp);
    connect(bandDown, &QToolButton::clicked, this, &CurrentStateBox::BandDown);
    connect(m_mode, &QPushButton::clicked, this, &CurrentStateBox::NextMode);
    connect(speedUp, &QToolButton::clicked, this, &CurrentStateBox::SpeedUp);
    connect(speedDown, &QToolButton::clicked, this, &CurrentStateBox::SpeedDown);
}

void CurrentStateBox::SetRate(const QString& text)
{
    m_rate->setText(text);
}

void CurrentStateBox::SetBand(const QString& band)
{
    m_band->setText(band);
}

void CurrentStateBox::SetMode(const QString& mode)
{
    m_mode->setText(mode);
    const bool cw = mode == u"CW";
    m_speedArrows->setVisible(cw);
    m_mode->setFixedWidth(cw ? 121 : 141);
}

QString CurrentStateBox::Band() const
{
    return m_band->text();
}

QString CurrentStateBox::Mode() const
{
    return m_mode->text();
}

QString CurrentStateBox::Rate() const
{
    return m_rate->text();
}

void CurrentStateBox::SetFrequency(const QString& text)
{
    m_frequency->setText(text);
    m_frequency->setVisible(!text.isEmpty());
}

QString CurrentStateBox::Frequency() const
{
    return m_frequency->text();
}
