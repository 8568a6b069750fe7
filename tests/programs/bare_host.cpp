// A host that exports nothing and does not use Qt. Takes the module through its life and prints what it saw.
#include "frame/viewer/entry_points.h"
#include "frame/viewer/functions.h"

#include <iostream>

#include <dlfcn.h>

#define ENTRY(name) reinterpret_cast<decltype(&name)>(dlsym(module, #name))

int main(int argc, char **argv)
{
    // Qt depends on this library, which leaks a block when it is unloaded; the leak checker would blame the module.
    dlopen("libgomp.so.1", RTLD_NOW);

    void *module = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    if (!module)
        return 1;

    const viewer::ApiVersion hostVersion{5, 52};
    viewer::ApiVersion version;
    viewer::PluginInfo info;
    ENTRY(get_api_verion)(&hostVersion, &version);
    ENTRY(get_plugin_info)(&info);
    const std::u16string_view name = info.name;
    std::cout << std::string(name.begin(), name.end()) << ' ' << version.major << '.' << version.minor << '\n';

    ENTRY(on_plugin_load)(&version, true, nullptr);
    ENTRY(on_gui_colors_change)();
    std::cout << "answers " << ENTRY(on_model_load_v2)(true) << ENTRY(on_drag_enter)("", 1, 2)
              << ENTRY(on_drag_over)(1, 2, 3) << ENTRY(on_drop)("", 1, 2, 3) << '\n';
    ENTRY(on_plugin_unload)();
    dlclose(module);
    std::cout << (dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD) ? "still loaded\n" : "unloaded\n");

    viewer::load_viewer_functions();
    std::cout << (viewer::p_select ? "select found\n" : "select missing\n");
}
