#include "platform/gui/icons.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

namespace gui {
namespace {

QString iconFolder;

} // namespace

void setIconFolder(const QString &folder)
{
    iconFolder = folder;
}

QIcon icon(const QString &name)
{
    const QString path = QDir(iconFolder).filePath(name + ".svg");
    if (name.isEmpty() || iconFolder.isEmpty() || !QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};

    // Rendered here, because the host's Qt may come without the plug-in that makes icons of SVG files.
    QIcon result;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace gui
