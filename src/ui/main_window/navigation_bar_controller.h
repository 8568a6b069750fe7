#pragma once

#include "platform/gui/ribbon/item_links.h"

#include <deque>

class Node;

namespace gui {
class Bar;
class ImageList;
} // namespace gui

/// Makes a tool bar the breadcrumb of the groups tree: a button for each node down to the selected one, with its
/// siblings in a menu, and a last button whose menu holds the selected node's children.
class NavigationBarController {
public:
    /// Without a repository no tips are made. The bar must outlive the controller.
    NavigationBarController(gui::Bar &bar, gui::ScreenTipRepository *screenTipRepository);
    ~NavigationBarController();
    Q_DISABLE_COPY_MOVE(NavigationBarController)

    platform::Event<Node *> onButtonClick;
    /// An index into `images`, or -1.
    std::function<int(const Node *)> getImageIndex;
    const gui::ImageList *images = nullptr;

    /// Null empties the bar. The nodes must last until the next call.
    void setSelectedNode(Node *node);

    /// The name on one line, cut to 30 characters.
    static QString getCaption(const Node &node);

private:
    void recreateNodesData();
    void recreateButtons();
    gui::BarItem &createButton(Node &node, gui::ItemLinks &links, bool down);
    /// The menu lists the parent's children.
    void addDropDownMenu(gui::BarItem &button, Node &parent, const Node *current);
    void createChildrenButtons(const Node &parent, const Node *current, gui::ItemLinks &links);
    void createTip(gui::BarItem &button, Node &node);
    QIcon imageOf(const Node &node) const;
    static void clearItemLinks(gui::ItemLinks &links);
    static void clearDropDownMenu(gui::PopupMenu *menu);

    gui::Bar &m_bar;
    gui::ScreenTipRepository *m_screenTipRepository;
    Node *m_selectedNode = nullptr;
    std::deque<Node *> m_path; ///< from the group down to the selected node
};
