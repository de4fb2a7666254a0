// Draws the program's icon: a scalable SVG and PNGs at the hicolor theme's sizes, from
// one set of shapes so the two never disagree.
//   tarvox-mkicon OUTPUT_FOLDER NAME
// writes OUTPUT_FOLDER/scalable/apps/NAME.svg and OUTPUT_FOLDER/<n>x<n>/apps/NAME.png.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

namespace {

constexpr int Canvas = 256; // the shapes' own coordinates
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Svg and Png both draw the list from first to last, so a later shape covers an earlier one: the
// tile has to come first, and the dot after the mast whose top it hides.
struct Shape
{
    QPainterPath path;
    QColor fill;       // invalid: not filled
    QColor stroke;     // invalid: no outline
    qreal width = 0;
};

// A blue tile with a mast and radio waves on both sides, a yellow tip.
std::vector<Shape> Shapes()
{
    const QColor blue(0x1f, 0x4e, 0x8c);
    const QColor white(Qt::white);
    const QColor yellow(0xf4, 0xc4, 0x30);
    const QPointF tip(128, 96);
    std::vector<Shape> shapes;

    QPainterPath tile;
    tile.addRoundedRect(QRectF(16, 16, 224, 224), 40, 40);
    shapes.push_back({tile, blue, {}, 0});

    QPainterPath mast;
    mast.moveTo(tip);
    mast.lineTo(128, 206);
    mast.moveTo(92, 206);
    mast.lineTo(164, 206);
    shapes.push_back({mast, {}, white, 14});

    // Qt measures angles in degrees anticlockwise from three o'clock, so -40 sweeping 80 is the
    // right-hand arc and 140 sweeping 80 the left. Without arcMoveTo, arcTo would join the two
    // with a straight line. The widest arc, radius 86 plus half its 12 stroke, spans x 36 to 220,
    // inside the tile's 16 to 240.
    for (const qreal radius : {34.0, 60.0, 86.0}) {
        const QRectF box(tip.x() - radius, tip.y() - radius, 2 * radius, 2 * radius);
        QPainterPath waves;
        waves.arcMoveTo(box, -40);
        waves.arcTo(box, -40, 80);
        waves.arcMoveTo(box, 140);
        waves.arcTo(box, 140, 80);
        shapes.push_back({waves, {}, white, 12});
    }

    QPainterPath dot;
    dot.addEllipse(tip, 15, 15);
    shapes.push_back({dot, yellow, {}, 0});
    return shapes;
}

// Rounded corners, arcs and the ellipse need no case of their own, because QPainterPath stores
// them as cubic curves. The mast comes out starting "M128.00 96.00 L128.00 206.00".
QString SvgPath(const QPainterPath& path)
{
    QString d;
    const auto number = [](qreal v) { return QString::number(v, 'f', 2); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += u'M' + number(e.x) + u' ' + number(e.y) + u' ';
        } else if (e.isLineTo()) {
            d += u'L' + number(e.x) + u' ' + number(e.y) + u' ';
        } else if (e.isCurveTo()) {
            // A curve takes three elements: e is the first control point, the next two are the
            // second control point and the end. Those two are skipped below so the loop doesn't
            // meet them as elements of their own.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += u'C' + number(e.x) + u' ' + number(e.y) + u' ' + number(c2.x) + u' ' + number(c2.y) + u' '
                 + number(end.x) + u' ' + number(end.y) + u' ';
            i += 2;
        }
    }
    return d.trimmed();
}

QByteArray Svg(const std::vector<Shape>& shapes)
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(Canvas);
    for (const Shape& s : shapes) {
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"").arg(SvgPath(s.path), s.fill.isValid() ? s.fill.name() : QStringLiteral("none"));
        // The round caps match Qt::RoundCap in Png; change both together or the SVG and the PNGs
        // differ.
        if (s.stroke.isValid())
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\"")
                       .arg(s.stroke.name())
                       .arg(s.width);
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage Png(const std::vector<Shape>& shapes, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, and the tile leaves a margin uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Line widths scale too: at size 16 the factor is 0.0625, so the mast's 14 becomes 0.875 of a
    // pixel.
    painter.scale(qreal(size) / Canvas, qreal(size) / Canvas);
    for (const Shape& s : shapes) {
        // Pen and brush are set for each shape, since the painter keeps those of the one before.
        painter.setPen(s.stroke.isValid() ? QPen(s.stroke, s.width, Qt::SolidLine, Qt::RoundCap) : QPen(Qt::NoPen));
        painter.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        painter.drawPath(s.path);
    }
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before QGuiApplication, which picks its platform when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fputs("Uso: tarvox-mkicon CARPETA NOMBRE\n", stderr);
        return 2;
    }
    const QString folder = args.at(1);
    const QString name = args.at(2);
    const std::vector<Shape> shapes = Shapes();

    const QString scalable = folder + QStringLiteral("/scalable/apps/");
    QFile svg(scalable + name + QStringLiteral(".svg"));
    // The folder is made before the file is opened, as open creates no folders. mkpath also
    // succeeds on an existing folder, so a second run overwrites the icon.
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) || svg.write(Svg(shapes)) < 0) {
        std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    // The first failure ends the run with 1; the SVG and the sizes already saved stay on disk.
    for (const int size : Sizes) {
        const QString sized = folder + QStringLiteral("/%1x%1/apps/").arg(size);
        const QString path = sized + name + QStringLiteral(".png");
        if (!QDir().mkpath(sized) || !Png(shapes, size).save(path, "PNG")) {
            std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
