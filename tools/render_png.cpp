// A build step: render_png ICON.svg SIZE PICTURE.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("usage: render_png ICON.svg SIZE PICTURE.png\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QFile::decodeName(argv[1]));
    // Text that is no number gives 0, hence a null image, which fails to save and ends in exit
    // code 1.
    const int size = QByteArray(argv[2]).toInt();
    const QFileInfo target(QFile::decodeName(argv[3]));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new image holds uninitialised memory, which would show wherever the icon paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    // The order matters: an unreadable icon creates no folder.
    if (renderer.isValid() && QDir().mkpath(target.path()) && image.save(target.filePath(), "png"))
        return 0;
    std::fprintf(stderr, "render_png: cannot make %s from %s\n", argv[3], argv[1]);
    return 1;
}
