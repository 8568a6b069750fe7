// Declares every function of the plug-in's table with C linkage, so that a definition in this folder is exported and
// does not compile unless it has the table's signature.
#pragma once

#include "host/host.h"

#include <algorithm>

namespace host::exports {

using namespace viewer;

// The C library has a select() too; see view.cpp.
#define select host_select
#define HOST_FUNCTION(name, guard, ...) extern "C" Q_DECL_EXPORT std::type_identity_t<__VA_ARGS__> name;
#define OPTIONAL_HOST_FUNCTION HOST_FUNCTION
#include "frame/viewer/functions.def"
#undef OPTIONAL_HOST_FUNCTION
#undef HOST_FUNCTION
#undef select

/// Runs the function on the plug-in's host. An unknown id or an exception gives 0, false or null.
template <class Function>
auto with(PluginId pid, Function function) noexcept
{
    using Result = std::invoke_result_t<Function, Host &>;
    Host *host = Host::find(pid);
    return host ? platform::guarded([&]() -> Result { return function(*host); }) : Result();
}

/// Answers a list query: the total without a buffer, otherwise the number written.
template <class Items, class Record, class Convert = std::identity>
std::int32_t answerList(const Items &items, Record *records, std::int32_t capacity, Convert convert = {})
{
    const auto total = static_cast<std::int32_t>(std::size(items));
    if (!records)
        return total;
    const std::int32_t count = std::clamp(capacity, 0, total);
    std::ranges::transform(std::begin(items), std::begin(items) + count, records, convert);
    return count;
}

/// Answers a query for one record, which is left alone when there is none.
template <class Record>
bool answerRecord(const std::optional<Record> &found, Record *record)
{
    if (found && record)
        *record = *found;
    return found.has_value();
}

} // namespace host::exports
