#pragma once

#include "engine/objects/id_index.h"
#include "frame/viewer/functions.h"

#include <deque>

namespace cpp {

/// The host's object hierarchy with one Data for each object. An object listed under several parents stays under the
/// one that reached it first.
template <class Data>
class ObjectTree {
public:
    struct Node {
        viewer::ObjectId id = 0;
        Node *parent = nullptr;
        Node *firstChild = nullptr;
        Node *nextSibling = nullptr;
        Data data = Data();
    };

    /// Level order, siblings in the host's order.
    class BFS_iterator {
    public:
        void begin(Node *first)
        {
            m_queue.clear();
            if (first)
                m_queue.push_back(first);
        }

        bool end() const { return m_queue.empty(); }
        Node &current() const { return *m_queue.front(); }

        void next()
        {
            const Node &node = current();
            if (node.firstChild)
                m_queue.push_back(node.firstChild);
            if (node.nextSibling)
                m_queue.front() = node.nextSibling;
            else
                m_queue.pop_front();
        }

    private:
        std::deque<Node *> m_queue; ///< the next node of each list of siblings
    };

    explicit ObjectTree(viewer::PluginId pluginId)
    {
        objects::IdIndex seen;
        objects::ObjectIds children;
        std::vector<Node *> pending{&m_nodes.emplace_back(Node{viewer::get_all_objects_id(pluginId)})};
        seen.insert(root().id);

        while (!pending.empty()) {
            Node *parent = pending.back();
            pending.pop_back();
            viewer::queryList(children, viewer::get_childs, pluginId, parent->id);

            Node **link = &parent->firstChild;
            for (const viewer::ObjectId id : children) {
                if (!seen.insert(id))
                    continue;
                *link = pending.emplace_back(&m_nodes.emplace_back(Node{id, parent}));
                link = &pending.back()->nextSibling;
            }
        }
    }

    ObjectTree(const ObjectTree &) = delete;
    ObjectTree &operator=(const ObjectTree &) = delete;

    /// Its id is the one that stands for all objects.
    Node &root() { return m_nodes.front(); }

private:
    std::deque<Node> m_nodes;
};

} // namespace cpp
