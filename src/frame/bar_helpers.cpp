/*
 * Edits the links of bars and menus, and loads and draws their images. The functions differ in
 * what they destroy: some delete the items and thereby their links, others remove links and leave
 * the items alone. Loops that remove links run from the end, so the indexes still to be visited
 * stay valid.
 */
#include "frame/bar_helpers.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/gui/image_list.h"
#include "platform/gui/ribbon/item_links.h"

#include <QWidget>

void delete_links_with_items(gui::ItemLinks &links)
{
    // An item takes its links with it.
    while (links.count() > 0)
        delete links.at(links.count() - 1).item();
}

void delete_links_with_items_and_tips(gui::ItemLinks &links)
{
    // The tips go first, because they are reached through the items that the last call deletes.
    for (const auto &link : links)
        delete link->item()->screenTip();
    delete_links_with_items(links);
}

void delete_item_links_without_name(gui::ItemLinks &links)
{
    for (int index = links.count() - 1; index >= 0; --index) {
        if (links.at(index).item()->objectName().isEmpty())
            links.remove(index);
    }
}

void remove_item_link_from_item_links(gui::ItemLinks &links, const gui::BarItem *item)
{
    for (int index = links.count() - 1; index >= 0; --index) {
        // If the item is linked more than once, only its last link goes.
        if (links.at(index).item() == item) {
            links.remove(index);
            return;
        }
    }
}

gui::ItemLink &add_separator_to_item_links(gui::ItemLinks &links, const QString &caption)
{
    links.addItem(caption, gui::BarItem::Kind::Separator).setParent(&links.owner());
    // Relies on addItem() appending, so the new separator's link is the last one.
    return links.at(links.count() - 1);
}

void assign_bitmap_from_resource(QImage &bitmap, const QString &name, const char16_t *type)
{
    // Loaded into a local image, so the caller's bitmap is unchanged when this throws. Type
    // "icons" and name "open" give the path ":/icons/open"; the format is fixed, whatever the name
    // ends in.
    QImage image(":/" + platform::fromWide(type) + '/' + name, "PNG");
    if (image.isNull())
        throw platform::Error("Resource " + name + " not found");
    bitmap = std::move(image);
}

void fast_draw_image(const gui::ImageList &list, gui::Canvas &canvas, int x, int y, int index, bool enabled)
{
    list.draw(canvas, x, y, index, enabled);
}
