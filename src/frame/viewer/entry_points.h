// What a plug-in module exports. A host calls get_api_verion and get_plugin_info, then on_plugin_load, then any of the
// others, and last on_plugin_unload; all on its GUI thread. The records belong to the caller.
#pragma once

#include "frame/viewer/records.h"

class QWidget;

#pragma GCC visibility push(default)
extern "C" {

void get_api_verion(const viewer::ApiVersion *hostVersion, viewer::ApiVersion *pluginVersion);
void get_plugin_info(viewer::PluginInfo *info);
/// The id is the first argument of every host function from now on. The window may be null.
void on_plugin_load(viewer::PluginId pid, bool flag, QWidget *hostWindow);
void on_plugin_unload();
void on_gui_colors_change();
int on_drag_enter(const char *text, int a, int b);
int on_drag_over(int a, int b, int c);
int on_drop(const char *text, int a, int b, int c);
/// A model was loaded or added; the project's entries can be read.
bool on_model_load_v2(bool flag);
/// The project is being saved; its entries can be written.
void on_model_save_v2();

} // extern "C"
#pragma GCC visibility pop
