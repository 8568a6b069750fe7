#pragma once

#include "frame/cpp/plugin_folders.h"
#include "frame/viewer/records.h"

class QWidget;

namespace cpp {

/// Any address inside the plug-in's module.
using ModuleHandle = const void *;

/// The C interface as an object: the plug-in's identity, folders and texts, and one virtual operation for each entry
/// point and host event. All run on the host's GUI thread; the entry points stop their exceptions.
class PluginBase {
public:
    PluginBase(ModuleHandle module, QString name);
    virtual ~PluginBase() = default;
    Q_DISABLE_COPY_MOVE(PluginBase)

    virtual int get_api_version_major() { return 5; }
    virtual int get_api_version_minor() { return 52; }
    virtual void on_get_api_verion(const viewer::ApiVersion * /*hostVersion*/) {}
    virtual void get_plugin_info(viewer::PluginInfo *info);

    virtual int on_drag_enter(const char * /*text*/, int, int) { return 0; }
    virtual int on_drag_over(int, int, int) { return 0; }
    virtual int on_drop(const char * /*text*/, int, int, int) { return 0; }

    virtual void on_plugin_load(viewer::PluginId pid, bool flag, QWidget *hostWindow);
    virtual void on_plugin_unload() {}
    virtual void on_gui_colors_change() {}
    virtual void on_measure_change() {}
    virtual bool on_can_clear_model() { return true; }
    virtual void on_model_clear() {}
    virtual void on_main_form_close() {}
    virtual void on_selection_change() {}
    virtual void on_hover() {}
    virtual void on_draw() {}
    virtual void on_draw_object_click(std::uint32_t /*overlayObject*/) {}
    virtual void on_context_menu() {}
    virtual void on_gallery_item_context_menu(int /*item*/) {}
    virtual void on_tab_change() {}
    virtual void on_property_change() {}
    virtual void on_object_list_changed() {}
    virtual void on_button_click(int /*button*/) {}
    virtual void on_tab_sheet_placement(viewer::TabSheetPlacement *) {}
    virtual void on_tab_sheet_change(viewer::TabSheetChange *) {}
    virtual void on_plugin_message(viewer::WideText /*sender*/, viewer::PluginMessage *) {}
    virtual bool on_model_load_v2(bool /*flag*/) { return false; }
    virtual void on_model_save_v2() {}
    /// Never registered with the host.
    virtual void on_changing_property_or_set(const viewer::PropertyDef_1 *, const viewer::PropertyData *) {}
    virtual void on_model_load();
    virtual void on_save_kxf() {}
    /// The constructor works out the data folder, so an override does not move it.
    virtual QString get_data_dir_name();

    /// Has the host load the language file of its language, or else the English one.
    void set_language();
    /// The text belongs to the host, and is null when the host gives none. A null key gives an empty text.
    viewer::WideText get_text(const char *key) const;
    viewer::WideText get_text_global(const char *key) const;
    QString get_file(QStringView name) const;
    QString get_user_data_file(QStringView name) const;

    ModuleHandle moduleHandle() const { return m_module; }
    const QString &name() const { return m_name; }
    const PluginFolders &folders() const { return m_folders; }

    /// Null until on_plugin_load().
    viewer::PluginId pluginId() const { return m_pluginId; }
    QWidget *hostWindow() const { return m_hostWindow; }
    /// What to hand the host with each new button, so that its clicks arrive at on_button_click().
    viewer::Callback buttonClickCallback() const { return m_buttonClickCallback; }
    void setButtonClickCallback(viewer::Callback callback) { m_buttonClickCallback = callback; }

    /// 0 until the first model load.
    viewer::ObjectId allObjectsId() const { return m_allObjectsId; }
    viewer::ObjectId selectedId() const { return m_selectedId; }

private:
    ModuleHandle m_module;
    QString m_name;
    PluginFolders m_folders;
    viewer::Callback m_buttonClickCallback = nullptr;
    viewer::PluginId m_pluginId = nullptr;
    QWidget *m_hostWindow = nullptr;
    viewer::ObjectId m_allObjectsId = 0;
    viewer::ObjectId m_selectedId = 0;
};

} // namespace cpp
