#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// The 360 x 180 world map of the utilities page (one pixel per degree, x = longitude +
// 180, y = 90 - latitude) with a red cross at the south-west corner of a locator square.
class WorldMapWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WorldMapWidget(QWidget* parent = nullptr);

    // Draws the cross for the square of the first four characters of a valid locator.
    void SetCross(const QString& locator);
    void ClearCross();

    // "IN80" while a cross is shown, else empty.
    QString CrossSquare() const { return m_square; }

    QSize sizeHint() const override;

signals:
    // A mouse press at map pixel (x, y); y may lie below the map (up to 181).
    void Pressed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_map;
    QString m_square;
};
