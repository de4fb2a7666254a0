#include "app/StatusPanels.h"

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {
constexpr std::array<int, StatusPanels::Count> Widths{136, 100, 50, 30, 45, 60, 20, 280, 30};
}

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < Count; ++i) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(i < 7 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        label->setFixedWidth(Widths[static_cast<size_t>(i)]);
        layout->addWidget(label);
        m_panels[static_cast<size_t>(i)] = label;
    }
    // The clock must show whole in its panel whatever the system font.
    QLabel* clock = m_panels[Clock];
    QFont clockFont = clock->font();
    while (clockFont.pointSizeF() > 5
           && QFontMetrics(clockFont).horizontalAdvance(QStringLiteral("UTC: 0000-00-00 00:00:00")) > Widths[Clock] - 6)
        clockFont.setPointSizeF(clockFont.pointSizeF() - 0.5);
    clock->setFont(clockFont);

    // Our fonts are wider than the ones the widths were drawn for: "Alt-X: Salir" must
    // always show whole, so it takes its room from the pending-text panel.
    QLabel* exit = m_panels[Exit];
    exit->setText(QStringLiteral("Alt-X: Salir"));
    exit->setFixedWidth(std::max(Widths[Exit], exit->sizeHint().width() + 6));
    QLabel* pending = m_panels[Pending];
    pending->setMinimumWidth(120);
    pending->setMaximumWidth(Widths[Pending]);
    layout->setStretch(Pending, 1);
}

void StatusPanels::SetText(int panel, const QString& text)
{
    if (panel < 0 || panel >= Count)
        return;
    QLabel* label = m_panels[static_cast<size_t>(panel)];
    label->setText(text);
    if (panel == Clock || panel == Exit || panel == Pending)
        return;
    // Port and file names were sized for a narrower font: shrink rather than clip.
    QFont font = this->font();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > label->width() - 4)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

QString StatusPanels::Text(int panel) const
{
    if (panel < 0 || panel >= Count)
        return {};
    return m_panels[static_cast<size_t>(panel)]->text();
}
