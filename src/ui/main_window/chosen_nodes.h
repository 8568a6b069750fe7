// What follows from the rows that a command acts on: the checked ones or, when none is checked, the current one.
#pragma once

#include "ui/main_window/node.h"

#include <vector>

/// In the order of the rows, and without null.
using Nodes = std::vector<Node *>;

/// Those of that class.
template <class Kind>
std::vector<Kind *> castNodes(const Nodes &nodes)
{
    std::vector<Kind *> kept;
    for (Node *node : nodes) {
        if (auto *ofKind = dynamic_cast<Kind *>(node))
            kept.push_back(ofKind);
    }
    return kept;
}

/// The chosen rows of one group.
struct ChosenInGroup {
    GroupNode *node = nullptr;
    bool groupRow = false;
    bool textRow = false;
    std::vector<SingleObjectNode *> objectRows;

    /// Either of the two rows stands for all the group's objects.
    bool isWhole() const { return groupRow || textRow; }
    objects::ObjectIds objectRowIds() const;
};

std::vector<ChosenInGroup> splitByGroup(const Nodes &nodes);

/// The matching objects: ascending, each once.
objects::ObjectIds getObjectIds(const Nodes &nodes);

/// A group that has something to colour, or an object of a list group.
bool canAssignColor(Node &node);
/// The same with a colour to remove.
bool canRemoveColor(Node &node);

/// All that the actions' states and the status bar need to know of the chosen rows. For a single row it costs the same
/// whatever the size of its group.
struct ChoiceSummary {
    explicit ChoiceSummary(const Nodes &nodes);

    std::size_t rowCount() const { return groups.size() + textCount + objectCount; }

    std::vector<GroupNode *> groups;
    std::size_t textCount = 0;
    std::size_t objectCount = 0;
    std::size_t matchingCount = 0; ///< of getObjectIds()
    bool hasListedObject = false;  ///< an object row of a list group
    bool canAssignColor = false;
    bool canRemoveColor = false;
};
