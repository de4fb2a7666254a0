#include "refdata/WorldMapWidget.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int MapWidth = 360;
constexpr int MapHeight = 180;
// The overlay is two pixels taller than the picture, as the cross reaches y = 180.
constexpr int WidgetHeight = 182;

} // namespace

WorldMapWidget::WorldMapWidget(QWidget* parent)
    : QWidget(parent)
    , m_map(u":/refdata/mundo.png"_s)
{
    setFixedSize(MapWidth, WidgetHeight);
    setCursor(Qt::CrossCursor);
}

QSize WorldMapWidget::sizeHint() const
{
    return {MapWidth, WidgetHeight};
}

void WorldMapWidget::SetCross(const QString& locator)
{
    m_square = locator.left(4);
    update();
}

void WorldMapWidget::ClearCross()
{
    m_square.clear();
    update();
}

void WorldMapWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_map.isNull())
        painter.drawPixmap(0, 0, m_map);
    if (m_square.size() < 4)
        return;
    const int x = (m_square[0].unicode() - u'A') * 20 + (m_square[2].unicode() - u'0') * 2;
    const int y = MapHeight - ((m_square[1].unicode() - u'A') * 10 + (m_square[3].unicode() - u'0'));
    painter.setPen(Qt::red);
    painter.drawLine(x, 0, x, MapHeight);
    painter.drawLine(0, y, MapWidth, y);
}

void WorldMapWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit Pressed(p.x(), p.y());
}
