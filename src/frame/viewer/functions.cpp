/*
 * Fills the pointers through which the plug-in calls the host, by searching the symbols of the
 * running program. functions.def is included three times under different macros: first to define
 * the pointers, then once in each loader, which handles its own kind of row and skips the other. A
 * name that is not found leaves its pointer null, and the wrappers then give their neutral answer.
 */
#include "frame/viewer/functions.h"

#include <utility>

#include <dlfcn.h>
#include <link.h>

namespace viewer {
namespace {

/// dlsym also searches the program's libraries, where "select" is the C library's; such a find is no host function.
void *findInMainProgram(const char *name)
{
    void *program = dlopen(nullptr, RTLD_LAZY);
    if (!program)
        return nullptr;

    void *symbol = dlsym(program, name);
    link_map *programMap = nullptr;
    void *symbolMap = nullptr;
    Dl_info info{};
    const bool isOwn = symbol && dlinfo(program, RTLD_DI_LINKMAP, &programMap) == 0 &&
                       dladdr1(symbol, &info, &symbolMap, RTLD_DL_LINKMAP) != 0 && symbolMap == programMap;
    // This only gives back the reference that dlopen() took; the main program stays loaded, so the
    // symbol remains valid.
    dlclose(program);
    return isOwn ? symbol : nullptr;
}

template <class Function>
void lookUp(Function *&pointer, const char *name)
{
    pointer = reinterpret_cast<Function *>(findInMainProgram(name));
}

} // namespace

#define HOST_FUNCTION(name, ...) decltype(p_##name) p_##name = nullptr;
#define OPTIONAL_HOST_FUNCTION HOST_FUNCTION
#include "frame/viewer/functions.def"
#undef OPTIONAL_HOST_FUNCTION
#undef HOST_FUNCTION

void load_viewer_functions()
{
    // Set before the search, so a later call returns at once even if some names were not found.
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
#define HOST_FUNCTION(name, ...) lookUp(p_##name, #name);
#define OPTIONAL_HOST_FUNCTION(...)
#include "frame/viewer/functions.def"
#undef OPTIONAL_HOST_FUNCTION
#undef HOST_FUNCTION
}

void load_viewer_plugin_qv_functions()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
#define HOST_FUNCTION(...)
#define OPTIONAL_HOST_FUNCTION(name, ...) lookUp(p_##name, #name);
#include "frame/viewer/functions.def"
#undef OPTIONAL_HOST_FUNCTION
#undef HOST_FUNCTION
}

} // namespace viewer
