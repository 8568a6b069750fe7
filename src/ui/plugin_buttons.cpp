// The plug-in's buttons in the host's toolbar and context menu.
#include "engine/model/selectors_file.h"
#include "frame/viewer/functions.h"
#include "platform/core/text.h"
#include "ui/plugin.h"

using platform::wide;

namespace {

// The host's button groups.
constexpr std::int32_t OnToolbar = 0;
// Buttons made with this get their place later: two from on_context_menu(), the small ones as
// children of m_buttons.addObjects.
constexpr std::int32_t Unplaced = -1;

} // namespace

void Plugin::createButtons()
{
    const viewer::PluginId id = pluginId();
    const viewer::Callback onClick = buttonClickCallback();
    // Drops the ids, the pool and the group names of an earlier call, so no old button is shown or
    // looked up again.
    m_buttons = {};

    m_buttons.main = viewer::create_button(id, OnToolbar, onClick);
    describeButton(m_buttons.main, "text.pluginName", "text.pluginDescription", "pentrova");

    m_buttons.addGroup = viewer::create_button(id, Unplaced, onClick);
    describeButton(m_buttons.addGroup, "text.AddGroupPopup", "text.AddGroupPopup.hint", "add-group-popup");
    viewer::set_button_shortcut(id, m_buttons.addGroup, u"Shift+Ctrl+G");

    // Learns only whether a callback exists; the small buttons that createButtonsGroups() puts
    // under it carry the callback itself.
    m_buttons.addObjects = viewer::create_sub_button(id, Unplaced, onClick != nullptr);
    describeButton(m_buttons.addObjects, "text.AddObjectsToGroupPopup", "text.AddObjectsToGroupPopup.hint",
                   "add-objects-to-group-popup");

    m_buttons.separator = viewer::create_separator(id, OnToolbar);
}

// The image is a base name: "pentrova" becomes "pentrova_32.png" and "pentrova_16.png".
void Plugin::describeButton(std::int32_t button, const char *captionKey, const char *hintKey, const QString &image)
{
    viewer::set_button_text(pluginId(), button, wide(getText(captionKey)), wide(getText(hintKey)));
    viewer::set_button_image(pluginId(), button, wide(get_file(QString(image + "_32.png"))));
    viewer::set_button_small_image(pluginId(), button, wide(get_file(QString(image + "_16.png"))));
}

void Plugin::on_context_menu()
{
    const viewer::PluginId id = pluginId();
    const bool hasSelection = objectsInfo.getSelectedCount() > 0;
    viewer::add_context_button(id, m_buttons.separator);
    viewer::add_context_button(id, m_buttons.addGroup);
    viewer::enable_button(id, m_buttons.addGroup, hasSelection);
    // Must run before addObjects is enabled, because it refills groupNames and an empty map keeps
    // that button disabled.
    createButtonsGroups();
    viewer::add_context_button(id, m_buttons.addObjects);
    viewer::enable_button(id, m_buttons.addObjects, hasSelection && !m_buttons.groupNames.empty());
    viewer::add_context_button(id, m_buttons.separator);
}

// Reuses the buttons of earlier menus and creates one only when a List group's position lies
// beyond the pool. With an empty pool and the modes List, other, List, position 0 creates pool[0],
// position 1 is skipped and position 2 creates pool[1].
void Plugin::createButtonsGroups()
{
    const viewer::PluginId id = pluginId();
    std::vector<std::int32_t> &pool = m_buttons.pool;
    // Buttons that get no group this time stay hidden.
    for (const std::int32_t button : pool)
        viewer::show_button(id, button, false);
    m_buttons.groupNames.clear();

    const auto &groups = m_document->groups.getGroups();
    for (std::size_t position = 0; position < groups.size(); ++position) {
        const model::Group &group = *groups[position];
        if (group.getSelectorMode() != predicate::Mode::List)
            continue;
        if (position >= pool.size()) {
            pool.push_back(viewer::create_small_button(id, Unplaced, buttonClickCallback()));
            viewer::add_button(id, m_buttons.addObjects, pool.back());
        }
        // Skipped groups add no button, so position may still be past the end after the push; the
        // button just created is then the last one.
        const std::int32_t button = position < pool.size() ? pool[position] : pool.back();
        viewer::set_button_text(id, button, wide(group.getName()), u"");
        viewer::show_button(id, button, true);
        // The name is kept, not the group, so a click looks the group up afresh.
        m_buttons.groupNames[button] = group.getName();
    }
}

void Plugin::on_button_click(int button)
{
    if (button == m_buttons.main)
        buttonPentrovaOnClick();
    else if (button == m_buttons.addGroup)
        buttonAddGroupPopupOnClick();
    else
        buttonGroupOnClick(button);
}

void Plugin::buttonGroupOnClick(int button)
{
    // An id that belongs to no listed group is ignored.
    if (const auto found = m_buttons.groupNames.find(button); found != m_buttons.groupNames.end())
        addSelectedObjcetsToGroup(found->second);
}
