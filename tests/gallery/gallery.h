// A page joins the gallery from a file of its own:
//
//     const gallery::Page page("buttons", [](QWidget &page) { ...create the page's children... });
#pragma once

#include <functional>
#include <map>
#include <string>

class QObject;
class QWidget;

namespace gui {
class ImageList;
}

namespace gallery {

using Builder = std::function<void(QWidget &page)>;

/// By name, which is also that of the page's picture.
std::map<std::string, Builder> &pages();

struct Page {
    Page(const char *name, Builder build) { pages().emplace(name, std::move(build)); }
};

/// Four of the style's icons.
gui::ImageList *sampleImages(QObject &owner, int size = 16);

} // namespace gallery
