#include "engine/objects/classification_iterator.h"

#include "engine/objects/classification_node.h"
#include "engine/objects/classification_records.h"
#include "frame/viewer/functions.h"

#include <algorithm>
#include <unordered_set>
#include <variant>

namespace classification {

struct Iterator::ClassificationReferenceData {
    explicit ClassificationReferenceData(viewer::Classification classification)
        : fullName(objects::getClassificationFullName(classification))
    {
        objects::internTexts(classification);
        record = classification;
    }

    explicit ClassificationReferenceData(viewer::ClassificationReference reference)
        : fullName(objects::getReferenceFullName(reference))
    {
        objects::internTexts(reference);
        record = reference;
    }

    std::variant<viewer::Classification, viewer::ClassificationReference> record;
    QString fullName;
};

Iterator::Iterator(viewer::PluginId pluginId)
    : m_pluginId(pluginId)
{
}

Iterator::~Iterator() = default;

void Iterator::begin(viewer::ObjectId id)
{
    m_objectId = id;
    m_lastClassification = nullptr;
    GetReferences();
    m_position = 0;
    updateLastClassification();
}

void Iterator::next()
{
    ++m_position;
    updateLastClassification();
}

void Iterator::updateLastClassification()
{
    if (AsClassification())
        m_lastClassification = m_marked[m_position];
}

const viewer::Classification *Iterator::AsClassification() const
{
    return end() ? nullptr : std::get_if<viewer::Classification>(&m_marked[m_position]->data.record);
}

const viewer::ClassificationReference *Iterator::AsReference() const
{
    return end() ? nullptr : std::get_if<viewer::ClassificationReference>(&m_marked[m_position]->data.record);
}

const viewer::Classification *Iterator::lastClassification() const
{
    return m_lastClassification ? std::get_if<viewer::Classification>(&m_lastClassification->data.record) : nullptr;
}

const QString &Iterator::fullName() const
{
    return m_marked[m_position]->data.fullName;
}

const QString &Iterator::lastClassificationFullName() const
{
    return m_lastClassification->data.fullName;
}

void Iterator::GetReferences()
{
    for (TreeNode *node : m_marked)
        node->marked = false;
    m_marked.clear();

    viewer::queryList(m_references, viewer::get_object_classification_references, m_pluginId, m_objectId);
    for (const viewer::ClassificationReference &reference : m_references) {
        const auto known = m_nodes.find(reference.handle);
        MarkNode(known != m_nodes.end() ? known->second : addChain(reference));
    }
    sortMarked();
}

// Puts the marked nodes in tree order at the cost of one sort by serial, however deep they lie: each is listed under
// its marked parent in the order of serials, which is that of siblings, and the lists are then walked.
void Iterator::sortMarked()
{
    std::ranges::sort(m_marked, {}, &TreeNode::serial);
    std::vector<TreeNode *> roots;
    for (TreeNode *node : m_marked) {
        node->firstMarked = node->lastMarked = node->nextMarked = nullptr;
        if (TreeNode *parent = node->parentNode()) {
            (parent->lastMarked ? parent->lastMarked->nextMarked : parent->firstMarked) = node;
            parent->lastMarked = node;
        } else {
            roots.push_back(node);
        }
    }

    m_marked.clear();
    for (TreeNode *root : roots) {
        for (TreeNode *node = root; node;) {
            m_marked.push_back(node);
            if (node->firstMarked) {
                node = node->firstMarked;
                continue;
            }
            while (node != root && !node->nextMarked)
                node = node->parentNode();
            node = node == root ? nullptr : node->nextMarked;
        }
    }
}

// Climbs to a known node or to a classification before it makes any node, so a chain that loops, ends nowhere or
// goes deeper than MaxDepth leaves nothing behind. Answers the reference's node, or null.
Iterator::TreeNode *Iterator::addChain(const viewer::ClassificationReference &reference)
{
    using Link = std::pair<viewer::Handle, ClassificationReferenceData>;
    std::vector<Link> chain;
    chain.emplace_back(reference.handle, reference);
    std::unordered_set<viewer::Handle> climbed{reference.handle};

    TreeNode *node = nullptr;
    for (viewer::Handle handle = reference.parent; !node;) {
        // Below a classification the chain's lowest node has the chain's length as its level.
        if (std::ssize(chain) > MaxDepth || !climbed.insert(handle).second)
            return nullptr;

        viewer::ClassificationReference parent;
        viewer::Classification classification;
        if (const auto known = m_nodes.find(handle); known != m_nodes.end()) {
            if (known->second->level() + std::ssize(chain) > MaxDepth)
                return nullptr;
            node = known->second;
        } else if (viewer::get_classification_reference_data(m_pluginId, handle, &parent)) {
            chain.emplace_back(handle, parent);
            handle = parent.parent;
        } else if (viewer::get_classification_data(m_pluginId, handle, &classification)) {
            node = addNode(nullptr, handle, ClassificationReferenceData(classification));
        } else {
            return nullptr;
        }
    }

    for (auto link = chain.rbegin(); link != chain.rend(); ++link)
        node = addNode(node, link->first, std::move(link->second));
    return node;
}

Iterator::TreeNode *Iterator::addNode(TreeNode *parent, viewer::Handle handle, ClassificationReferenceData data)
{
    auto node = std::make_unique<TreeNode>(std::move(data), m_nodes.size());
    TreeNode *added = node.get();
    if (parent)
        parent->add_last_child(node.release());
    else
        m_roots.push_back(std::move(node));
    m_nodes.emplace(handle, added);
    return added;
}

void Iterator::MarkNode(TreeNode *node)
{
    for (; node && !node->marked; node = node->parentNode()) {
        node->marked = true;
        m_marked.push_back(node);
    }
}

} // namespace classification
