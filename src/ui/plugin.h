#pragma once

#include "engine/objects/model_data_holder.h"
#include "frame/vcl_qv/plugin_base.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class KXFReader;
class KXFWriter;
class QApplication;
class SelectorsFile;
class Settings;
class TformPentrova;

namespace config {
class GridsConfig;
}

namespace library {
template <class Item>
class Library;
}

namespace predicate {
class Selector;
}

namespace vcl_qv {
class UpdateDesign;
}

/// The one plug-in object of the process: it answers the host, and owns the groups, the settings and the library.
class Plugin : public vcl_qv::PluginBase {
public:
    using SelectorLibrary = library::Library<predicate::Selector>;

    explicit Plugin(cpp::ModuleHandle module);
    ~Plugin() override;

    /// The global `plugin`; null when that is of another class.
    static Plugin *current();

    int get_api_version_minor() override { return 50; }
    void get_plugin_info(viewer::PluginInfo *info) override;
    void on_plugin_load(viewer::PluginId id, bool flag, QWidget *hostWindow) override;
    void on_plugin_unload() override;
    /// Asks first about groups that the user kept out of a save, while no later save has written them.
    bool on_can_clear_model() override;
    void on_model_clear() override;
    void on_selection_change() override;
    void on_context_menu() override;
    void on_property_change() override;
    void on_object_list_changed() override;
    void on_button_click(int button) override;
    /// True when the main window exists.
    bool on_model_load_v2(bool flag) override;
    void on_model_save_v2() override;

    /// A file-dialog filter with one entry.
    static QString getFilterText(const char *descriptionKey, const char *extensionKey);
    QString getVersion() const;

    ModelDataHolder &modelData() { return m_modelData; }
    /// Both exist from on_plugin_load() on.
    Settings &settings() const { return *m_settings; }
    SelectorLibrary &selectorLibrary() const { return *m_library; }
    /// Null until the main button is first clicked.
    QWidget *getFormPentrovaHandle() const;

    // The groups

    SelectorsFile &document() const { return *m_document; }
    /// Closes the editors and frees the present groups; the caller has the main window's tree rebuilt at once.
    void setDocument(std::unique_ptr<SelectorsFile> document);
    /// An invalid index appends.
    void addGroupFromSelection(int index);
    /// To the editor's copy while the group is open in one.
    void addSelectedObjcetsToGroup(const QString &name);
    /// Leaves the main window's tree to the caller.
    void updateGroupObjects();

    // Marks of unsaved data: the host's on its project, the document's own, and both.

    void viewerDataWasChanged(bool changed);
    void pluginDataWasChanged(bool changed);
    void dataWasChanged(bool changed);

    // The host's project file

    /// Empty unless what the host has loaded is a project.
    QString getLoadedKxfPath() const;
    /// Nothing for a project without our entry. A damaged entry throws and leaves the groups alone; it is kept as it
    /// was read, and saved back in place of the groups until the user changes them.
    void loadGroupsFromKXF(KXFReader &reader);
    /// Reports a failure itself. Once the groups have changed, asks before it replaces an entry that could not be read.
    bool saveGroupsToKXF(KXFWriter &writer);

    // The selector library's window

    /// The library's own selector; null unless the user chose one.
    const predicate::Selector *loadSelectorFromLibrary();
    /// Storing it gives the selector the name that the user chose, and a new GUID.
    void saveSelectorToLibrary(predicate::Selector &selector);

private:
    struct Buttons {
        std::int32_t main = 0;
        std::int32_t addGroup = 0;
        std::int32_t addObjects = 0;
        std::int32_t separator = 0;
        std::vector<std::int32_t> pool;             ///< the host cannot delete a button, so they are used again
        std::map<std::int32_t, QString> groupNames; ///< of the pool's buttons that are shown
    };

    /// The project's entry while it cannot be read.
    struct UnreadEntry {
        QByteArray content;
        bool groupsChanged = false;      ///< since the entry was read
        bool savedWithoutGroups = false; ///< a save kept the groups out of the host's project, and none has put them in
    };

    void loadSettings();
    void loadLibrary();
    void buttonPentrovaOnClick();
    /// A mark of unsaved data stands for a change of the groups.
    void noteChange(bool changed);
    void refreshCaption();
    /// The entry that could not be read, unless the user agrees to replace it with the groups.
    QByteArray entryToSave();
    /// Drops the kept entry and whatever is still posted for the project that the host lets go.
    void forgetProject();
    /// Runs what replaces or recomputes the groups. The main window follows even when it fails, before that is
    /// reported.
    void followModelChange(const std::function<void()> &update);

    // plugin_buttons.cpp
    void createButtons();
    void describeButton(std::int32_t button, const char *captionKey, const char *hintKey, const QString &image);
    void createButtonsGroups();
    void buttonAddGroupPopupOnClick() { addGroupFromSelection(-1); }
    void buttonGroupOnClick(int button);

    std::unique_ptr<QApplication> m_application; ///< only in a host that has none
    ModelDataHolder m_modelData;
    std::unique_ptr<vcl_qv::UpdateDesign> m_updateDesign; ///< the newest updater, so it paints the flat buttons
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<SelectorLibrary> m_library;
    std::unique_ptr<SelectorsFile> m_document;
    std::optional<UnreadEntry> m_unreadEntry;
    std::unique_ptr<config::GridsConfig> m_gridsConfig;
    Buttons m_buttons;
    QPointer<TformPentrova> m_form; ///< the host's window may take it along
    QObject m_afterHostCall;        ///< receives what must wait until the host's call has returned
};
