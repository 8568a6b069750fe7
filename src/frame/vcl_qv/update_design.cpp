#include "frame/vcl_qv/update_design.h"

#include "frame/vcl_qv/exact_cast.h"
#include "frame/vcl_qv/window.h"
#include "frame/viewer/functions.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/page_control.h"
#include "platform/gui/ribbon/ribbon.h"
#include "platform/gui/ribbon/tab_control.h"
#include "platform/gui/widgets.h"

namespace vcl_qv {
namespace {

enum ThemeCode { WhiteTheme = 0, BlueTheme = 1, DarkTheme = 2 };

struct Theme {
    gui::SkinKind skin;
    const char *skinName;
    const char *managerSkinName;
};

Theme themeOf(viewer::PluginId pid)
{
    switch (viewer::get_gui_theme(pid)) {
    case BlueTheme:
        return {gui::SkinKind::Blue, "Office2007Blue", "Office2007Blue"};
    case DarkTheme:
        return {gui::SkinKind::Dark, "Office2013DarkGray", "Office2010Black"};
    default:
        return {gui::SkinKind::White, "Office2013White", "Office2013LightGray"};
    }
}

/// The living updaters form a chain, not a container: one that is a static object could outlive that.
constinit UpdateDesign *newestUpdater = nullptr;

} // namespace

UpdateDesign::UpdateDesign(viewer::PluginId pid)
    : m_pid(pid)
    , m_buttonSkin(getCurrentRibbonSkin().forPanels())
    , m_older(std::exchange(newestUpdater, this))
{
}

UpdateDesign::~UpdateDesign()
{
    UpdateDesign **link = &newestUpdater;
    while (*link != this)
        link = &(*link)->m_older;
    *link = m_older;
}

void UpdateDesign::skinChangedForAll()
{
    for (UpdateDesign *updater = newestUpdater; updater; updater = updater->m_older)
        updater->skinChanged();
}

const gui::Skin &UpdateDesign::getCurrentRibbonSkin() const
{
    return gui::Skin::of(themeOf(m_pid).skin);
}

QString UpdateDesign::getCurrentSkinName() const
{
    return themeOf(m_pid).skinName;
}

QString UpdateDesign::getCurrentSkinNameForManager() const
{
    return themeOf(m_pid).managerSkinName;
}

void UpdateDesign::skinChanged()
{
    m_buttonSkin = getCurrentRibbonSkin().forPanels();
}

TColor UpdateDesign::hostColor(int index) const
{
    return viewer::get_gui_color(m_pid, index);
}

TColor UpdateDesign::colorOfTag(int tag) const
{
    return hostColor(tag >= 1 && tag <= 3 ? tag : 0);
}

void UpdateDesign::updateForm(vcl::Frame *form) const
{
    form->setColor(colorOfTag(gui::tag(form)));
    updateChildControls(form);
}

void UpdateDesign::updateChildControls(QWidget *container) const
{
    // The windows that a form owns are its children in Qt, but none of its controls.
    for (qsizetype index = 0; index < container->children().size(); ++index) {
        if (auto *control = qobject_cast<QWidget *>(container->children().at(index)); control && !control->isWindow())
            updateControl(control);
    }
    for (QObject *component : container->children()) {
        if (auto *manager = exactCast<gui::BarManager>(component))
            updateManager(manager);
    }
}

void UpdateDesign::updateControl(QWidget *control) const
{
    if (auto *pages = exactCast<gui::PageControl>(control))
        updatePageControl(pages);
    else if (auto *tabs = exactCast<gui::TabControl>(control))
        updateTabControl(tabs);
    else if (auto *ribbon = exactCast<gui::Ribbon>(control))
        updateRibbon(ribbon);
    else if (auto *form = qobject_cast<Window *>(control))
        updateForm(form);
    else
        updateChildControls(control);
}

void UpdateDesign::updatePageControl(gui::PageControl *pages) const
{
    updateLookAndFeel(pages);
    // A page may itself be a control with a rule.
    for (int index = 0; index < pages->count(); ++index)
        updateControl(pages->widget(index));
}

void UpdateDesign::updateTabControl(gui::TabControl *tabs) const
{
    updateLookAndFeel(tabs);
    updateChildControls(tabs);
}

void UpdateDesign::updateRibbon(gui::Ribbon *ribbon) const
{
    updateLookAndFeel(ribbon);
}

void UpdateDesign::updateLookAndFeel(QWidget *control) const
{
    gui::setSkin(*control, getCurrentRibbonSkin());
}

void UpdateDesign::updateManager(gui::BarManager *manager) const
{
    updateLookAndFeel(manager->window());
}

} // namespace vcl_qv
