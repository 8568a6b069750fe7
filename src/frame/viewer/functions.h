// The host's functions. For each row of functions.def there is a pointer, viewer::p_name, and a wrapper,
// viewer::name(...), which answers 0, false or null when the host lacks the function.
#pragma once

#include "frame/viewer/records.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace viewer {

/// Each fills its pointers from the main program's exports, on its first call only.
void load_viewer_functions();
void load_viewer_plugin_qv_functions();

enum class Guard {
    Plain,
    AnswersOne,         ///< the neutral answer is 1
    NeedsFirstArgument, ///< the host is not called with a null first argument
};

template <class Signature, Guard guard>
struct Wrapper;

template <class Result, class First, class... Rest, Guard guard>
struct Wrapper<Result(First, Rest...), guard> {
    Result (*const &function)(First, Rest...);

    Result operator()(First first, Rest... rest) const
    {
        if (function && (first || guard != Guard::NeedsFirstArgument))
            return function(first, rest...);
        if constexpr (guard == Guard::AnswersOne)
            return 1;
        else
            return Result();
    }
};

#define HOST_FUNCTION(name, guard, ...)                                                                                \
    extern std::add_pointer_t<__VA_ARGS__> p_##name;                                                                   \
    inline constexpr Wrapper<__VA_ARGS__, Guard::guard> name{p_##name};
#define OPTIONAL_HOST_FUNCTION HOST_FUNCTION
#include "frame/viewer/functions.def"
#undef OPTIONAL_HOST_FUNCTION
#undef HOST_FUNCTION

/// Runs a list query, first for the count and then for the records, reusing the vector's memory:
/// queryList(ids, get_childs, pid, parent). Whatever the host answers, the result holds no more than it was offered.
template <class Record, class Query, class... Arguments>
void queryList(std::vector<Record> &records, const Query &query, Arguments... arguments)
{
    const std::int32_t capacity = std::max(query(arguments..., nullptr, 0), 0);
    records.assign(capacity, Record{});
    if (capacity > 0)
        records.resize(std::clamp(query(arguments..., records.data(), capacity), 0, capacity));
}

} // namespace viewer
