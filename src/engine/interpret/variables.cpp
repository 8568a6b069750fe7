/*
 * Keeps named values in a map, where adding a name again overwrites its value unless the mode is
 * Locked.
 */
#include "engine/interpret/variables.h"

#include "engine/interpret/error.h"

namespace interpret {

void Variables::add(const QString &name, double value)
{
    if (m_mode == Mode::Locked && m_variables.contains(name))
        throw Error{Result::RedefinedVariable, name};
    m_variables[name] = {value, name};
}

// The pointer stays good while the entry exists; a later add() of the same name changes the value
// behind it.
const Variable *Variables::get_variable(const QString &name) const
{
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? nullptr : &found->second;
}

bool Variables::get_value(const QString &name, double &value) const
{
    const Variable *variable = get_variable(name);
    // A missing name leaves the caller's value untouched.
    if (variable)
        value = variable->value;
    return variable != nullptr;
}

} // namespace interpret
