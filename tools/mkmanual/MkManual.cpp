// Turns the Spanish Markdown manual into the PDF the program carries, or into the HTML
// page installed for the desktop's help viewer.
//   tarvox-mkmanual OUTPUT.pdf|OUTPUT.html CHAPTER.md...
// Chapters are joined in the order given.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fputs("Uso: tarvox-mkmanual SALIDA.pdf|SALIDA.html CAPITULO.md...\n", stderr);
        return 2;
    }
    QByteArray markdown;
    for (qsizetype i = 2; i < args.size(); ++i) {
        QFile input(args.at(i));
        if (!input.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "No se puede leer %s\n", qPrintable(args.at(i)));
            return 1;
        }
        markdown += input.readAll();
        markdown += "\n\n";
    }
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(QString::fromUtf8(markdown));

    if (args.at(1).endsWith(u".html")) {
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
    // Lay the text out for the printer's resolution, not the screen's, so the column
    // fills the page at the chosen point size.
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(font);
    document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
    document.print(&writer);
    return 0;
}
