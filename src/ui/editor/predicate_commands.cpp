/*
 * Changes the predicate tree through the rows that show it. A row supplies the group and the index
 * to work on, and nothing here brings the rows up to date. Both movers ask their canMove check
 * first and then share one function, which takes the member out and puts it back one step away.
 */
#include "ui/editor/predicate_commands.h"

#include "engine/predicate/factory.h"
#include "ui/editor/predicate_node.h"

namespace predicate_commands {
namespace {

bool hasMember(const PredicateNode *row)
{
    return row && row->isMember();
}

void move(const PredicateNode &row, bool up)
{
    const PredicateNode *neighbour = up ? row.getPrevSibling() : row.getNextSibling();
    predicate::Multi &group = *row.getParentPredicate();
    std::unique_ptr<predicate::Predicate> moved = group.erase(row.index);

    if (!hasMember(neighbour)) {
        // Only a row in a nested group gets here, as the canMove checks demand. Up lands before
        // the group's own row, down after it.
        const PredicateNode &groupRow = *row.getParent();
        groupRow.getParentPredicate()->insert(groupRow.index + (up ? 0 : 1), std::move(moved));
    } else if (predicate::Multi *entered = neighbour->getIfMultiPredicate(); entered && neighbour->get_expanded()) {
        entered->insert(up ? entered->getCount() : 0, std::move(moved));
    } else {
        // The neighbour's index dates from before the erase. Moving 2 down past 3 leaves the
        // neighbour at 2, so inserting at 3 lands after it; moving 2 up inserts at 1, before it.
        group.insert(neighbour->index, std::move(moved));
    }
}

} // namespace

void insertBefore(const PredicateNode &row)
{
    row.getParentPredicate()->insert(row.index, predicate::create(predicate::Type::None));
}

void remove(std::span<PredicateNode *const> rows)
{
    // From the last, so that the indices stay valid and members go before their group.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if ((*row)->isMember())
            (*row)->getParentPredicate()->remove((*row)->index);
    }
}

bool canMoveUp(const PredicateNode &row)
{
    return row.isMember() && (row.getNestedGroup() || hasMember(row.getPrevSibling()));
}

bool canMoveDown(const PredicateNode &row)
{
    return row.isMember() && (row.getNestedGroup() || hasMember(row.getNextSibling()));
}

void moveUp(const PredicateNode &row)
{
    if (canMoveUp(row))
        move(row, /*up=*/true);
}

void moveDown(const PredicateNode &row)
{
    if (canMoveDown(row))
        move(row, /*up=*/false);
}

} // namespace predicate_commands
