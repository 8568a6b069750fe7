// The commands on the whole selector. A model load may close the editor while one of their dialogs is open.
#include "engine/predicate/selector.h"
#include "platform/gui/actions.h"
#include "ui/common/gui_utils.h"
#include "ui/editor/panel_selector.h"
#include "ui/editor/tool_buttons.h"
#include "ui/plugin.h"

#include <QPointer>

// Creates the commands for the selector as a whole, puts them on the top bar and carries them out.
// The shared wrapper commits an open in-place edit and runs a command only when a selector is set,
// so the methods may use m_selector without a test until they open a dialog. After a dialog the
// panel or its selector may be gone, so both have to be checked again. The show and select
// commands collect ids from objectsInfo and act on the viewer without changing the selector.
void TpanelSelector::addCommands(QBoxLayout &bar)
{
    const auto command = [this](void (TpanelSelector::*execute)()) {
        return [this, execute] {
            forceEditorExit();
            if (m_selector)
                (this->*execute)();
        };
    };
    const std::vector<gui::ActionRow> rows{
        {"actionLoad", "text.Load", "text.LoadFromLibrary", "library-load", "",
         command(&TpanelSelector::actionLoadExecute)},
        {"actionSave", "text.Save", "text.SaveToLibrary", "library-save", "",
         command(&TpanelSelector::actionSaveExecute)},
        {"actionReset", "text.Reset", "text.ResetSelectorData", "reset", "",
         command(&TpanelSelector::actionResetExecute)},
        {"actionShowMatchingObjects", "text.ShowMatchingObjects", "text.ShowMatchingObjects", "show-matching", "",
         command(&TpanelSelector::actionShowMatchingObjectsExecute)},
        {"actionShowNonMatchingObjects", "text.ShowNonMatchingObjects", "text.ShowNonMatchingObjects",
         "show-non-matching", "", command(&TpanelSelector::actionShowNonMatchingObjectsExecute)},
        {"actionSelectMatchingObjects", "text.SelectMatchingObjects", "text.SelectMatchingObjects", "select-matching",
         "", command(&TpanelSelector::actionSelectMatchingObjectsExecute)},
    };
    gui::addActions(*this, rows);

    constexpr int buttonHeight = 24;
    // The buttons refer to actions by name, so the actions are added first.
    addToolButtons(bar, *this, buttonHeight,
                   {
                       {"buttonLoad", "actionLoad", ToolButtonRow::ImageAndCaption},
                       {"buttonSave", "actionSave", ToolButtonRow::ImageAndCaption},
                       {"buttonReset", "actionReset", ToolButtonRow::ImageAndCaption},
                       {"buttonShowMatched", "actionShowMatchingObjects"},
                       {"buttonShowUnmatched", "actionShowNonMatchingObjects"},
                       {"buttonSelect", "actionSelectMatchingObjects"},
                   });
}

void TpanelSelector::actionLoadExecute()
{
    const QPointer<TpanelSelector> alive = this;
    const predicate::Selector *loaded = Plugin::current()->loadSelectorFromLibrary();
    // The QPointer becomes null when the panel is destroyed. A null result, or a selector taken
    // away meanwhile, is ignored by setNewSelector().
    if (alive)
        setNewSelector(loaded);
}

void TpanelSelector::actionSaveExecute()
{
    const QPointer<TpanelSelector> alive = this;
    // The library works on a local copy, which stays valid even if the edited selector disappears
    // during the dialog.
    predicate::Selector saved;
    saved.copyFrom(*m_selector, /*withList=*/true);
    Plugin::current()->saveSelectorToLibrary(saved);
    if (!alive || !m_selector)
        return;
    m_selector->guid = saved.guid;
    // The GUID is taken over silently, but a new name is shown and reported. If "A" was saved as
    // "B", the exchange stores "B" and returns "A", so the two differ.
    if (std::exchange(m_selector->name, saved.name) != saved.name) {
        updateView(/*reset=*/false);
        dataWasChanged(true);
    }
}

void TpanelSelector::actionResetExecute()
{
    const QPointer<TpanelSelector> alive = this;
    // The order of the tests matters: m_selector is a member, so it may be read only once the
    // panel is known to exist.
    if (!gui_utils::askYesNoQuestion(window(), "message.ConfirmSelectorDataReset") || !alive || !m_selector)
        return;
    replaceRules([this] { m_selector->reset(/*setCustom=*/false, /*clearList=*/true); });
}

void TpanelSelector::actionShowMatchingObjectsExecute()
{
    objects::ObjectIds ids;
    objectsInfo.getObjects(ids, m_selector);
    objectsInfo.showObjects(ids, /*visible=*/true, /*resetOthers=*/true);
}

void TpanelSelector::actionShowNonMatchingObjectsExecute()
{
    objects::ObjectIds ids;
    // In list mode the list alone decides, so the rules on the hidden pages have no say.
    if (m_selector->mode == predicate::Mode::Custom)
        objectsInfo.getNotMatchedObjects(ids, m_selector);
    else
        objectsInfo.getNotMatchedObjects(ids, &m_selector->list);
    objectsInfo.showObjects(ids, /*visible=*/true, /*resetOthers=*/true);
}

void TpanelSelector::actionSelectMatchingObjectsExecute()
{
    objects::ObjectIds ids;
    objectsInfo.getObjects(ids, m_selector);
    // An empty result is passed on as well, unlike in TlistPanel::selectObjects(), which then
    // leaves the selection alone.
    objectsInfo.selectObjects(ids, /*select=*/true, /*resetOthers=*/true);
}
