/*
 * Paints the application's visible top-level windows into one image in two passes, the first
 * adding up the size and the second drawing in the same order.
 */
#include "host/window/screenshot.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace host {

QImage pictureOfWindows(QWidget *first)
{
    // The given window is taken even when it is hidden.
    QWidgetList windows{first};
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != first && window->isVisible())
            windows += window;
    }

    constexpr int gap = 12;
    const int titleHeight = first->fontMetrics().height() + gap;
    // Windows 100 and 200 pixels wide give 12 + 100 + 12 + 200 + 12 = 336.
    QSize size(gap, 0);
    for (const QWidget *window : windows)
        size = {size.width() + window->width() + gap, std::max(size.height(), titleHeight + window->height() + gap)};

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x3C, 0x44, 0x50));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    int left = gap;
    for (QWidget *window : windows) {
        // Qt keeps the "[*]" placeholder in windowTitle(), so it is resolved here.
        const QString title = window->windowTitle().replace("[*]", window->isWindowModified() ? "*" : "");
        painter.drawText(QRect(left, 0, window->width(), titleHeight), Qt::AlignVCenter, title);
        painter.drawPixmap(left, titleHeight, window->grab());
        left += window->width() + gap;
    }
    return picture;
}

} // namespace host
