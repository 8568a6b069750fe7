#pragma once

#include "engine/objects/object_id.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace classification {

template <class Data>
class Node;

/// Walks the references of one object, their parent references and their classifications, each parent before its
/// children. Chains are read from the host once and kept, those that lead to no classification too, so an iterator
/// must not outlive its model.
class Iterator {
public:
    /// No real classification comes near it. A reference deeper than this counts as unclassified.
    static constexpr int MaxDepth = 10000;

    explicit Iterator(viewer::PluginId pluginId);
    ~Iterator();

    void setPluginId(viewer::PluginId pluginId) { m_pluginId = pluginId; }

    void begin(viewer::ObjectId id);
    void next();
    bool end() const { return m_position >= m_marked.size(); }

    /// The current record if it is of that kind, else null. A record keeps its address and texts as long as the
    /// iterator lives.
    const viewer::Classification *AsClassification() const;
    const viewer::ClassificationReference *AsReference() const;
    /// The classification that the walk is in.
    const viewer::Classification *lastClassification() const;
    /// The full names of the current record and of that classification, each built once. Not at the end.
    const QString &fullName() const;
    const QString &lastClassificationFullName() const;

    /// What one test answered for each node by serial, so that it is asked once for a node: whether it holds for a
    /// reference from the classification down to that node. Good for that test only, while the iterator lives.
    enum class Answer : std::uint8_t { Unknown, No, Yes };
    using Answers = std::vector<Answer>;
    using Test = std::function<bool(const QString &classificationFullName, const QString &referenceFullName)>;

    /// Whether the test holds for a reference of the object or one above it, as the walk from begin() would find,
    /// but in time linear in the nodes that the answers do not know yet. Leaves the walk as it was.
    bool anyReference(viewer::ObjectId id, Answers &answers, const Test &test);

private:
    struct ClassificationReferenceData;
    using TreeNode = Node<ClassificationReferenceData>;

    void GetReferences();
    TreeNode *findNode(const viewer::ClassificationReference &reference);
    TreeNode *addChain(const viewer::ClassificationReference &reference);
    TreeNode *addNode(TreeNode *parent, viewer::Handle handle, ClassificationReferenceData data);
    void MarkNode(TreeNode *node);
    void sortMarked();
    void updateLastClassification();

    viewer::PluginId m_pluginId;
    viewer::ObjectId m_objectId = 0;
    std::vector<std::unique_ptr<TreeNode>> m_roots;
    std::unordered_map<viewer::Handle, TreeNode *> m_nodes; ///< of classifications and references within MaxDepth
    /// References past MaxDepth, in a loop or hanging from one, or on a chain without a classification.
    std::unordered_set<viewer::Handle> m_unclassified;
    std::vector<viewer::ClassificationReference> m_references; ///< of the current object
    std::vector<TreeNode *> m_marked;                          ///< its nodes, in tree order
    std::size_t m_position = 0;
    std::vector<TreeNode *> m_unanswered; ///< the nodes that anyReference() climbed to its last answer
    const TreeNode *m_lastClassification = nullptr;
};

} // namespace classification
