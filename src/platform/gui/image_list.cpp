/*
 * Keeps icons in a vector and paints them by index into a box of the list's size. Images are
 * appended or replaced but not removed, so an index from add() stays valid.
 */
#include "platform/gui/image_list.h"

#include "platform/gui/canvas.h"

namespace gui {

ImageList::ImageList(QSize size, QObject *parent)
    : QObject(parent)
    , m_size(size)
{
}

int ImageList::add(const QIcon &icon)
{
    m_icons.push_back(icon);
    return count() - 1;
}

void ImageList::replace(int index, const QIcon &icon)
{
    if (index >= 0 && index < count())
        m_icons[index] = icon;
}

QIcon ImageList::icon(int index) const
{
    return index >= 0 && index < count() ? m_icons[index] : QIcon();
}

void ImageList::draw(Canvas &canvas, int x, int y, int index, bool enabled) const
{
    // A canvas without a painter is skipped.
    if (canvas.painter())
        icon(index).paint(canvas.painter(), {{x, y}, m_size}, Qt::AlignCenter,
                          enabled ? QIcon::Normal : QIcon::Disabled);
}

} // namespace gui
