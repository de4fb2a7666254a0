// Turns the Spanish Markdown manual into the PDF the program carries, or into the HTML
// page installed for the desktop's help viewer.
//   tarvox-mkmanual OUTPUT.pdf|OUTPUT.html CHAPTER.md...
// Chapters are joined in the order given. Pictures, written `![texto](img/x.png)`, are
// looked up relative to the chapter that names them.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <cmath>
#include <cstdio>

namespace {

// Printed size of a screenshot: one screen pixel takes this many printer dots (300 per
// inch), about 130 screen pixels to the inch.
constexpr qreal screenshotScale = 2.3;

struct Picture {
    QString name;
    QImage image;
};

// Replaces each picture's path by a resource name and loads the picture; the error text
// names the chapter and the path of a picture that cannot be read.
bool takePictures(QString& chapter, const QString& chapterPath, QList<Picture>& pictures, QString& error)
{
    static const QRegularExpression link(QStringLiteral(R"(!\[([^\]]*)\]\(([^)\s]+)\))"));
    const QString folder = QFileInfo(chapterPath).absolutePath();
    QString result;
    qsizetype last = 0;
    for (auto it = link.globalMatch(chapter); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString path = QFileInfo(match.captured(2)).isAbsolute() ? match.captured(2)
                                                                        : folder + QLatin1Char('/') + match.captured(2);
        Picture picture{QStringLiteral("tarvox-picture-%1").arg(pictures.size() + 1), QImage(path)};
        if (picture.image.isNull()) {
            error = QStringLiteral("%1: no se puede leer la imagen %2").arg(chapterPath, path);
            return false;
        }
        result += chapter.mid(last, match.capturedStart() - last);
        result += QStringLiteral("![%1](%2)").arg(match.captured(1), picture.name);
        last = match.capturedEnd();
        pictures.append(picture);
    }
    result += chapter.mid(last);
    chapter = result;
    return true;
}

// Gives each picture its printed size (never wider than the text column) and centres the
// paragraph that holds it. Sizes are in printer dots; the layout reads a picture's width
// and height as screen pixels and enlarges them by dotsPerPixel.
void sizePictures(QTextDocument& document, const QList<Picture>& pictures, qreal columnWidth, qreal dotsPerPixel)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool hasPicture = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            for (const Picture& picture : pictures) {
                if (picture.name != format.name())
                    continue;
                const qreal width = std::min(picture.image.width() * screenshotScale, columnWidth);
                format.setWidth(width / dotsPerPixel);
                format.setHeight(width * picture.image.height() / picture.image.width() / dotsPerPixel);
                QTextCursor cursor(&document);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(format);
                hasPicture = true;
            }
        }
        if (hasPicture) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setAlignment(Qt::AlignHCenter);
            cursor.setBlockFormat(format);
        }
    }
}

// Qt draws, with each page, the last line of a paragraph that lies wholly above the page
// (outside the clip, so it does not show, but its text still goes into the PDF). In the
// PDF's text layer the last line of a page then repeats at the top of the next one.
// Splitting every paragraph where a page begins leaves no paragraph across a page break,
// so nothing of one page is drawn with the next. Returns the number of splits.
int splitParagraphsAtPageBreaks(QTextDocument& document)
{
    const qreal pageHeight = document.pageSize().height();
    int splits = 0;
    bool again = true;
    while (again) {
        again = false;
        for (QTextBlock block = document.begin(); block.isValid() && !again; block = block.next()) {
            // Asking for the block's place lays it out.
            const qreal top = document.documentLayout()->blockBoundingRect(block).top();
            QTextLayout* layout = block.layout();
            if (!layout || layout->lineCount() < 2)
                continue;
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int previousPage = int(std::floor((top + layout->lineAt(i - 1).y()) / pageHeight));
                const int page = int(std::floor((top + layout->lineAt(i).y()) / pageHeight));
                if (page == previousPage)
                    continue;
                QTextBlockFormat first = block.blockFormat();
                first.setBottomMargin(0);
                QTextBlockFormat second = block.blockFormat();
                second.setTopMargin(0);
                second.setTextIndent(0);
                QTextCursor cursor(&document);
                cursor.setPosition(block.position() + layout->lineAt(i).textStart());
                const QTextCharFormat charFormat = cursor.charFormat();
                cursor.setBlockFormat(first);
                cursor.insertBlock(second, charFormat);
                // The rest of a list item goes on under its text, without a new bullet.
                const QTextBlock rest = cursor.block();
                if (QTextList* list = rest.textList()) {
                    const int indent = list->format().indent();
                    list->remove(rest);
                    QTextBlockFormat format = rest.blockFormat();
                    format.setIndent(indent);
                    format.setObjectIndex(-1);
                    QTextCursor(rest).setBlockFormat(format);
                }
                // Lay the whole document out again from the top: after a change the
                // layout would otherwise follow only part of the way.
                document.setPageSize(document.pageSize());
                ++splits;
                again = true;
                break;
            }
        }
    }
    return splits;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fputs("Uso: tarvox-mkmanual SALIDA.pdf|SALIDA.html CAPITULO.md...\n", stderr);
        return 2;
    }
    QString markdown;
    QList<Picture> pictures;
    for (qsizetype i = 2; i < args.size(); ++i) {
        QFile input(args.at(i));
        if (!input.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "No se puede leer %s\n", qPrintable(args.at(i)));
            return 1;
        }
        QString chapter = QString::fromUtf8(input.readAll());
        QString error;
        if (!takePictures(chapter, args.at(i), pictures, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        markdown += chapter;
        markdown += QStringLiteral("\n\n");
    }

    if (args.at(1).endsWith(u".html")) {
        // The help viewer finds the pictures as files beside the page.
        const QString folder = QFileInfo(args.at(1)).absolutePath();
        for (const Picture& picture : pictures) {
            const QString file = picture.name + QStringLiteral(".png");
            if (!picture.image.save(folder + QLatin1Char('/') + file)) {
                std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(file));
                return 1;
            }
            markdown.replace(QStringLiteral("(%1)").arg(picture.name), QStringLiteral("(%1)").arg(file));
        }
        QTextDocument document;
        document.setMarkdown(markdown);
        document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Tarvox: manual de usuario"));
        QFile output(args.at(1));
        if (!output.open(QIODevice::WriteOnly) || output.write(document.toHtml().toUtf8()) < 0) {
            std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(args.at(1)));
            return 1;
        }
        return 0;
    }

    QPdfWriter writer(args.at(1));
    writer.setTitle(QStringLiteral("Tarvox: manual de usuario"));
    writer.setCreator(QStringLiteral("Tarvox"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    writer.setResolution(300);

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    // After setMarkdown(), which empties the document and its resources.
    for (const Picture& picture : pictures)
        document.addResource(QTextDocument::ImageResource, QUrl(picture.name), picture.image);
    // Lay the text out for the printer's resolution, not the screen's, so the column
    // fills the page at the chosen point size.
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(font);
    const QSizeF page = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    sizePictures(document, pictures, page.width() - 2 * document.documentMargin(),
                 writer.logicalDpiY() / screenDpi);
    document.setPageSize(page);
    splitParagraphsAtPageBreaks(document);
    document.print(&writer);
    return 0;
}
