// The changes of a predicate tree's structure, by its rows. After each, the rows are out of date.
#pragma once

#include <span>

class PredicateNode;

namespace predicate_commands {

/// A placeholder before the row, which is a member.
void insertBefore(const PredicateNode &row);
/// The rows come in display order. Those that are no members are passed over.
void remove(std::span<PredicateNode *const> rows);

bool canMoveUp(const PredicateNode &row);
bool canMoveDown(const PredicateNode &row);
/// One step, as the rows are shown: into an expanded group, past anything else, and out of a nested group at its end.
/// Nothing for a row that cannot move.
void moveUp(const PredicateNode &row);
void moveDown(const PredicateNode &row);

} // namespace predicate_commands
