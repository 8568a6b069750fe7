// Filling and emptying bars and menus, and their images.
#pragma once

class QImage;
class QString;

namespace gui {
class BarItem;
class Canvas;
class ImageList;
class ItemLink;
class ItemLinks;
} // namespace gui

void delete_links_with_items(gui::ItemLinks &links);
void delete_links_with_items_and_tips(gui::ItemLinks &links);
/// The items themselves stay.
void delete_item_links_without_name(gui::ItemLinks &links);
void remove_item_link_from_item_links(gui::ItemLinks &links, const gui::BarItem *item);
/// The separator lives as long as the bar or menu.
gui::ItemLink &add_separator_to_item_links(gui::ItemLinks &links, const QString &caption);

/// Loads the PNG image ":/type/name"; throws platform::Error when there is none.
void assign_bitmap_from_resource(QImage &bitmap, const QString &name, const char16_t *type);
void fast_draw_image(const gui::ImageList &list, gui::Canvas &canvas, int x, int y, int index, bool enabled);
