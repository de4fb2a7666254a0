#include "app/StatusPanels.h"

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {
constexpr std::array<int, StatusPanels::Count> Widths{136, 100, 50, 30, 45, 60, 20, 280, 30, 30};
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
    // The clock must show whole in its panel whatever the system font, and every panel
    // reads in the same face as the clock: one font for the whole bar.
    QFont panelFont = font();
    while (panelFont.pointSizeF() > 5
           && QFontMetrics(panelFont).horizontalAdvance(QStringLiteral("UTC: 0000-00-00 00:00:00")) > Widths[Clock] - 6)
        panelFont.setPointSizeF(panelFont.pointSizeF() - 0.5);
    setFont(panelFont);
    // The port and speed panels were drawn for a narrower face: they grow to their
    // longest texts, taking the room from the pending-text panel.
    const QFontMetrics metrics(panelFont);
    const auto widest = [&metrics](std::initializer_list<const char*> texts) {
        int width = 0;
        for (const char* text : texts)
            width = std::max(width, metrics.horizontalAdvance(QString::fromLatin1(text)));
        return width + 8;
    };
    m_panels[Port]->setFixedWidth(std::max(Widths[Port], widest({"Ninguno", "COM 8", "LPT 3"})));
    m_panels[Speed]->setFixedWidth(std::max(Widths[Speed], widest({"60 wpm", "45.45 bps", "31.25 bps"})));

    // Our fonts are wider than the ones the widths were drawn for: "Alt-X: Salir" must
    // always show whole, so it takes its room from the pending-text panel.
    QLabel* exit = m_panels[Exit];
    exit->setText(QStringLiteral("Alt-X: Salir"));
    exit->setFixedWidth(std::max(Widths[Exit], exit->sizeHint().width() + 6));
    QLabel* pending = m_panels[Pending];
    pending->setMinimumWidth(120);
    pending->setMaximumWidth(Widths[Pending]);
    layout->setStretch(Pending, 1);
    QLabel* rig = m_panels[Rig];
    rig->setStyleSheet(QStringLiteral("color: red"));
    rig->setFixedWidth(widest({"Sin conexión con el equipo"}));
    rig->hide();
}

void StatusPanels::SetText(int panel, const QString& text)
{
    if (panel < 0 || panel >= Count)
        return;
    QLabel* label = m_panels[static_cast<size_t>(panel)];
    label->setText(text);
    if (panel == Rig)
        label->setVisible(!text.isEmpty());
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
