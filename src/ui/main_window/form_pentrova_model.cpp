// Applying the chosen rows to the host's view, on command and automatically.
#include "platform/gui/ribbon/bar_manager.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/plugin.h"
#include "ui/settings.h"

#include <QAction>

namespace {

// Each row ties a checkable action to the setting that remembers it and the command it runs.
// Loading, saving and applying all loop over the table, so they pick up a new row by themselves.
struct AutoViewOption {
    const char *action;
    bool Settings::*setting;
    model_commands::Command command;
};

/// In the order in which they are applied.
constexpr AutoViewOption autoViewOptions[] = {
    {"actionAutoViewShowObjects", &Settings::autoViewShowObjects, model_commands::showMatching},
    {"actionAutoViewSelectObjects", &Settings::autoViewSelectObjects, model_commands::selectMatching},
    {"actionAutoViewColorObjects", &Settings::autoViewColorObjects, model_commands::colorMatching},
};

} // namespace

void TformPentrova::runModelCommand(model_commands::Command command, const Aspect &aspect, const char *actionName)
{
    // The nodes are gathered afresh for each run, so the command acts on the current checks or
    // cursor row.
    command({.nodes = getSelectedOrCheckedNodes(),
             .keep = action(aspect.keepAction).isChecked(),
             .nonMatchingColor = m_plugin.settings().nonMatchingObjectsColor});
    // The split button takes over the command just run, so that a plain click repeats it.
    m_manager->item(aspect.button).setAction(&action(actionName));
}

void TformPentrova::loadAutoViewOptions()
{
    for (const AutoViewOption &option : autoViewOptions)
        action(option.action).setChecked(m_plugin.settings().*option.setting);
}

bool TformPentrova::hasAutoViewOption() const
{
    return std::ranges::any_of(autoViewOptions,
                               [this](const auto &option) { return action(option.action).isChecked(); });
}

void TformPentrova::actionAutoViewExecute()
{
    // This posts even when the button was just switched off; updateAutoView then returns at once.
    if (hasAutoViewOption()) {
        post({Message::AutoView});
        return;
    }
    // With no option there is nothing to apply, so the button goes back up and offers its list.
    action("actionAutoView").setChecked(false);
    m_manager->item("buttonAutoView").showDropDown();
}

void TformPentrova::autoViewOptionExecute(const char *actionName)
{
    for (const AutoViewOption &option : autoViewOptions)
        m_plugin.settings().*option.setting = action(option.action).isChecked();
    QAction &autoView = action("actionAutoView");
    // Checking an option switches the automatic view on. Unchecking one leaves it on only if it
    // was on and another option remains: with show and color checked, dropping color keeps it, and
    // dropping show as well ends it.
    autoView.setChecked(action(actionName).isChecked() || (autoView.isChecked() && hasAutoViewOption()));
    post({Message::AutoView});
}

void TformPentrova::updateAutoView()
{
    if (!action("actionAutoView").isChecked())
        return;
    const model_commands::Request request{.nodes = getSelectedOrCheckedNodes()};
    // The scope spans the whole loop, so up to three commands share one update.
    const objects::UpdateScope oneRedraw(objectsInfo);
    for (const AutoViewOption &option : autoViewOptions) {
        if (action(option.action).isChecked())
            option.command(request);
    }
}
