/*
 * Hosts the panel selector in a window that edits a group's selector, and reports OK or Cancel
 * through the modal result. The constructor builds and localizes the controls; the group's
 * selector is set when the window is shown. Model and selection events are passed on to the panel
 * selector. The group is not owned: releaseGroup() detaches it from the controls, at the latest in
 * the destructor.
 */
#include "ui/editor/form_edit_group.h"

#include "controls/dialogs/form_parts.h"
#include "controls/edits/qv_combo.h"
#include "controls/edits/qv_line_edit.h"
#include "engine/model/group.h"
#include "platform/gui/actions.h"
#include "ui/common/layouts.h"
#include "ui/editor/panel_selector.h"
#include "ui/editor/predicate_panel.h"
#include "ui/plugin.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using gui_utils::add;

TformEditGroup::TformEditGroup(model::Group *group)
    : vcl_qv::Dialog(Plugin::current(), nullptr)
    , m_group(group)
{
    setObjectName("formEditGroup");
    setWindowTitle("text.EditGroup");
    setMinimumSize(650, 400);
    resize(745, 400);
    OnShow = [this](Frame *) { formShow(); };
    gui::addActions(*this, {
                               {"actionOk", "text.OK", "", "", "Enter", [this] { actionOkExecute(); }},
                               {"actionClose", "text.Cancel", "", "", "Esc", [this] { actionCloseExecute(); }},
                           });

    QBoxLayout &column = *gui::setTightLayout(*this, QBoxLayout::TopToBottom);
    addRule(*this, "panelLineTop");
    m_panelSelector = add<TpanelSelector>(column, "panelSelector", 1);
    addRule(*this, "panelLineBottom");
    addDialogButtons(column);
    m_panelSelector->labelName().setText("text.GroupName");
    m_panelSelector->labelName().setMinimumWidth(80);
    // The captions set so far are text keys, so this has to come after them.
    localize();

    // The flag accumulates: a later false does not clear an earlier true.
    m_panelSelector->onDataWasChanged = [this](QWidget *, bool flag) { dataWasChanged(flag); };
    // Needs the panel selector, whose combos it hooks into.
    suspendActionsWhileEditing();
}

TformEditGroup::~TformEditGroup()
{
    // The child widgets are still alive here, so they can let go of the selector before they are
    // destroyed.
    releaseGroup();
}

void TformEditGroup::addDialogButtons(QBoxLayout &parent)
{
    // Unlike their actions the buttons stay enabled, so that a value just typed can be confirmed with one click.
    QBoxLayout &bar = gui_utils::addBar(parent, "panelBottom", QBoxLayout::LeftToRight, 8, 6);
    bar.addStretch();
    m_buttonOk = add<QPushButton>(bar, "buttonOk");
    m_buttonOk->setText("text.OK");
    m_buttonOk->setDefault(true);
    platform::connectGuarded(m_buttonOk, &QPushButton::clicked, this, [this] { actionOkExecute(); });

    auto *buttonClose = add<QPushButton>(bar, "buttonClose");
    buttonClose->setText("text.Cancel");
    // Otherwise this button would become the default while it has the focus, and Enter would
    // cancel.
    buttonClose->setAutoDefault(false);
    setModalResultOf(*buttonClose, mrCancel);
}

/// Enter and Escape belong to an in-place combo while it is open.
void TformEditGroup::suspendActionsWhileEditing()
{
    const auto enableActions = [this](bool enabled) {
        for (QAction *action : actions())
            action->setEnabled(enabled);
    };
    for (const TpredicatePanel *panel : m_panelSelector->predicatePanels()) {
        for (QV_combo *combo : panel->inPlaceCombos()) {
            // The combo's previous handler is captured before it is replaced, and is still called.
            // Each call of this method would add another layer, so the constructor calls it once.
            combo->OnEnter = [enableActions, enter = combo->OnEnter](QWidget *sender) {
                enableActions(false);
                platform::fire(enter, sender);
            };
            combo->OnExit = [enableActions, exit = combo->OnExit](QWidget *sender) {
                // The reverse of the order on entering: the actions stay disabled until the
                // combo's own handler has finished.
                platform::fire(exit, sender);
                enableActions(true);
            };
        }
    }
}

void TformEditGroup::formShow()
{
    m_panelSelector->initControls();
    // Without a group the selector is null, as after releaseGroup().
    m_panelSelector->setSelector(m_group ? m_group->getSelector() : nullptr);
    updateView();
    updateLook();
    setActiveControl(&m_panelSelector->editName());
}

void TformEditGroup::releaseGroup()
{
    // The pointer is cleared first, so getGroup() already answers null while the controls are
    // being detached, and a second call does nothing.
    if (!std::exchange(m_group, nullptr))
        return;
    m_panelSelector->setSelector(nullptr);
    updateView();
}

void TformEditGroup::updateView()
{
    m_panelSelector->updateView(/*reset=*/false);
}

void TformEditGroup::onModelLoad()
{
    m_panelSelector->onModelLoaded(isVisible());
}

void TformEditGroup::onSelectionChange()
{
    m_panelSelector->onSelectionChange();
}

void TformEditGroup::actionOkExecute()
{
    // Commits an open in-place editor.
    setActiveControl(m_buttonOk);
    // Comes after the commit, so that hasChanges() and the group include the last value when the
    // window closes.
    done(mrOk);
}

void TformEditGroup::actionCloseExecute()
{
    // Edits already made to the working copy are not undone here; the result tells the owner of
    // the copy how the window was closed.
    done(mrCancel);
}
