#include "engine/objects/classification_iterator.h"

#include "engine/objects/classification_node.h"
#include "engine/objects/classification_records.h"
#include "frame/viewer/functions.h"
#include "platform/core/text.h"

#include <algorithm>
#include <deque>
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
    for (const viewer::ClassificationReference &reference : m_references)
        MarkNode(findNode(reference));
    // The nodes of one reference come in tree order already.
    if (m_references.size() > 1)
        sortMarked();
}

bool Iterator::anyReference(viewer::ObjectId id, Answers &answers, const Test &test)
{
    viewer::queryList(m_references, viewer::get_object_classification_references, m_pluginId, id);
    for (const viewer::ClassificationReference &reference : m_references) {
        TreeNode *node = findNode(reference);
        answers.resize(m_nodes.size(), Answer::Unknown);
        // Climbs to the first node answered, and answers the nodes below it on the way down, each parent first as
        // the walk tests them.
        m_unanswered.clear();
        for (; node && answers[node->serial] == Answer::Unknown; node = node->parentNode())
            m_unanswered.push_back(node);
        bool holds = node && answers[node->serial] == Answer::Yes;
        for (auto below = m_unanswered.rbegin(); below != m_unanswered.rend(); ++below) {
            const TreeNode &next = **below;
            holds = holds || (std::holds_alternative<viewer::ClassificationReference>(next.data.record) &&
                              test(next.root->data.fullName, next.data.fullName));
            answers[next.serial] = holds ? Answer::Yes : Answer::No;
        }
        if (holds)
            return true;
    }
    return false;
}

Iterator::TreeNode *Iterator::findNode(const viewer::ClassificationReference &reference)
{
    if (const auto known = m_nodes.find(reference.handle); known != m_nodes.end())
        return known->second;
    return m_unclassified.contains(reference.handle) ? nullptr : addChain(reference);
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

namespace {

/// A reference on the way up, not yet known to get a node.
struct Link {
    /// What the host answered for this reference alone. Its texts last only until the host's next call of that kind.
    static Link climbed(viewer::Handle handle, const viewer::ClassificationReference &record)
    {
        Link link{handle, record, platform::fromWide(record.identification), platform::fromWide(record.name)};
        link.record.identification = platform::wide(link.identification);
        link.record.name = platform::wide(link.name);
        return link;
    }

    viewer::Handle handle;
    viewer::ClassificationReference record;
    QString identification; ///< the texts of a climbed record, which it points to
    QString name;
};

} // namespace

// Climbs to a known node or to a classification before it makes any node. A reference that lies past MaxDepth, in a
// loop or below one, or on a chain that ends nowhere gets no node and is remembered, as is every reference climbed on
// the way to it, so that no reference is climbed twice. Answers the reference's node, or null.
Iterator::TreeNode *Iterator::addChain(const viewer::ClassificationReference &reference)
{
    // Only the highest MaxDepth references of a chain can get a node, so only they are kept, and their texts are
    // copied into the string pool only for a node. Each reference counts as unclassified until it gets one, which
    // also tells a loop.
    std::deque<Link> chain{{reference.handle, reference}};
    m_unclassified.insert(reference.handle);
    bool kept = true; ///< the whole chain so far

    TreeNode *node = nullptr;
    for (viewer::Handle handle = reference.parent; !node;) {
        viewer::ClassificationReference parent;
        viewer::Classification classification;
        if (const auto known = m_nodes.find(handle); known != m_nodes.end()) {
            node = known->second;
        } else if (m_unclassified.contains(handle)) {
            return nullptr;
        } else if (viewer::get_classification_reference_data(m_pluginId, handle, &parent)) {
            m_unclassified.insert(handle);
            chain.push_back(Link::climbed(handle, parent));
            if (std::ssize(chain) > MaxDepth) {
                chain.pop_front();
                kept = false;
            }
            handle = parent.parent;
        } else if (viewer::get_classification_data(m_pluginId, handle, &classification)) {
            node = addNode(nullptr, handle, ClassificationReferenceData(classification));
        } else {
            return nullptr;
        }
    }

    // A node's level is its depth below its classification.
    const std::ptrdiff_t room = MaxDepth - node->level();
    if (std::ssize(chain) > room) {
        chain.erase(chain.begin(), chain.end() - room);
        kept = false;
    }
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        m_unclassified.erase(link->handle);
        node = addNode(node, link->handle, ClassificationReferenceData(link->record));
    }
    return kept ? node : nullptr;
}

Iterator::TreeNode *Iterator::addNode(TreeNode *parent, viewer::Handle handle, ClassificationReferenceData data)
{
    auto node = std::make_unique<TreeNode>(std::move(data), m_nodes.size());
    TreeNode *added = node.get();
    if (parent) {
        node->root = parent->root;
        parent->add_last_child(node.release());
    } else {
        m_roots.push_back(std::move(node));
    }
    m_nodes.emplace(handle, added);
    return added;
}

void Iterator::MarkNode(TreeNode *node)
{
    const auto start = std::ssize(m_marked);
    for (; node && !node->marked; node = node->parentNode()) {
        node->marked = true;
        m_marked.push_back(node);
    }
    // A parent is made before its children, so it has the lower serial.
    std::reverse(m_marked.begin() + start, m_marked.end());
}

} // namespace classification
