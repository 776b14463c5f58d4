// The gallery of the instrument widget library.
//   kguicontrols-gallery [--root DIR/] [--screenshots DIR]
// --root takes another bitmap tree (ending with "/"); --screenshots writes one
// PNG per page into DIR and quits.
#include "GalleryPages.h"

#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTabWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString root = Gallery::DefaultBitmapRoot();
    QString screenshots;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--root"))
            root = args[++i];
        else if (args[i] == QLatin1String("--screenshots"))
            screenshots = args[++i];
    }
    SetBitmapRootPath(root);

    std::vector<Gallery::Page> pages = Gallery::BuildPages();
    if (!screenshots.isEmpty()) {
        QDir().mkpath(screenshots);
        bool saved = true;
        for (Gallery::Page& page : pages) {
            page.widget->show();
            QApplication::processEvents();
            saved = page.widget->grab().save(QDir(screenshots).filePath(page.name + QStringLiteral(".png"))) && saved;
        }
        return saved ? 0 : 1;
    }

    QTabWidget tabs;
    tabs.setWindowTitle(QStringLiteral("kGUIControls gallery"));
    for (Gallery::Page& page : pages) {
        auto* pScroll = new QScrollArea;
        pScroll->setWidget(page.widget.release());
        tabs.addTab(pScroll, page.name);
    }
    tabs.resize(1000, 760);
    tabs.show();
    return QApplication::exec();
}
