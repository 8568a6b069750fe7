#pragma once

#include "frame/vcl_qv/button_painting.h"
#include "frame/viewer/records.h"
#include "platform/gui/color.h"

class QV_custom_button;
class QV_Panel;
class QV_splitter;
class QV_tree_grid;

namespace gui {
class BarManager;
class Canvas;
class PageControl;
class Ribbon;
class TabControl;
} // namespace gui

namespace vcl {
class Frame;
}

namespace vcl_qv {

/// Gives forms the host's colours and the skin of the host's theme. The updater created last also paints all flat
/// buttons.
///
/// The tag (gui::tag()) of a form or a panel chooses its colour: 1, 2 or 3 the host colour of that index, and for a
/// panel -1 its parent's and -2 its own; anything else host colour 0.
class UpdateDesign {
public:
    explicit UpdateDesign(viewer::PluginId pid);
    ~UpdateDesign();
    Q_DISABLE_COPY_MOVE(UpdateDesign)

    /// For the theme that the host has now.
    const gui::Skin &getCurrentRibbonSkin() const;
    QString getCurrentSkinName() const;
    QString getCurrentSkinNameForManager() const;
    /// Takes over the host's present theme for painting buttons.
    void skinChanged();
    /// For every living updater, so that the one that paints the buttons is among them.
    static void skinChangedForAll();

    void updateForm(vcl::Frame *form) const;
    /// A control gets the rule of its exact class; one of any other class has only its children updated.
    void updateChildControls(QWidget *container) const;
    void updatePanel(QV_Panel *panel) const;
    void updateSplitter(QV_splitter *splitter) const;
    /// Also recolours the text styles, which all grids share by default.
    void updateGrid(QV_tree_grid *grid) const;
    void updatePageControl(gui::PageControl *pages) const;
    void updateTabControl(gui::TabControl *tabs) const;
    void updateRibbon(gui::Ribbon *ribbon) const;
    void updateCustomButton(QV_custom_button *button) const;
    void updateLookAndFeel(QWidget *control) const;
    void updateManager(gui::BarManager *manager) const;

    void customButtonOnDrawNormal(QV_custom_button *button, gui::Canvas &canvas) const;
    void customButtonOnDrawHover(QV_custom_button *button, gui::Canvas &canvas) const;
    void customButtonOnDrawDown(QV_custom_button *button, gui::Canvas &canvas) const;
    void customButtonDrawArrow(QV_custom_button *button, gui::Canvas &canvas) const;

private:
    static void installButtonHooks();
    void drawButton(QV_custom_button *button, gui::Canvas &canvas, ButtonPhase phase) const;
    void updateControl(QWidget *control) const;
    TColor hostColor(int index) const;
    TColor colorOfTag(int tag) const;

    viewer::PluginId m_pid;
    gui::Skin m_buttonSkin;
    UpdateDesign *m_older;
};

} // namespace vcl_qv
