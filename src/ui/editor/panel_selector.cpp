// The selector panel's controls, and how they follow the selector.
#include "ui/editor/panel_selector.h"
#include "platform/gui/widgets.h"

#include "controls/edits/qv_line_edit.h"
#include "engine/predicate/selector.h"
#include "platform/gui/ribbon/page_control.h"
#include "ui/common/gui_utils.h"
#include "ui/common/layouts.h"
#include "ui/editor/list_panel.h"
#include "ui/editor/predicate_panel.h"
#include "ui/plugin.h"

#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>

using gui_utils::add;
using predicate::Mode;

namespace {

// Builds the panel from a name edit, two mode buttons and three pages, and keeps them in step with
// one selector. setSelector() hands parts of the selector to the pages, and showSelector() then
// brings the widgets up to date. While it does so, m_updating is set, so that changes made by the
// program are not taken for input. Reports from the pages are passed on through onDataWasChanged.
// A model load is noted in m_modelLoadPending and applied once the panel is visible.
constexpr int radioPanelHeight = 31;

// addTab() appends the sheet and makes it a child of the tab widget, so it needs no delete here.
// The order of the calls fixes the tab indexes.
template <class Panel>
Panel *addPage(QTabWidget &pages, const char *sheetName, const char *caption, const char *panelName)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QString(sheetName));
    pages.addTab(sheet, caption);
    return add<Panel>(*gui::setTightLayout(*sheet, QBoxLayout::TopToBottom), panelName);
}

} // namespace

TpanelSelector::TpanelSelector(QWidget *parent)
    : QWidget(parent)
{
    QBoxLayout &column = *gui::setTightLayout(*this, QBoxLayout::TopToBottom);
    QBoxLayout &topBar = gui_utils::addBar(column, "panelTop", QBoxLayout::LeftToRight, 7, 3);
    addNameEdit(topBar);
    addRadioButtons(column);
    addPages(column);
    // Last, so that Tab leads from the name to the rules before it visits these.
    addCommands(topBar);
}

void TpanelSelector::addNameEdit(QBoxLayout &bar)
{
    m_labelName = add<QLabel>(bar, "labelName");
    m_labelName->setText("text.SelectorWithColon");
    m_labelName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editName = add<QV_line_edit>(bar, "editName", 1);
    m_editName->OnChange = [this](QWidget *) { editNameChange(); };
    // As the label's buddy, the edit receives the focus when a mnemonic in the label is pressed.
    m_labelName->setBuddy(m_editName);
    bar.addSpacing(4);
}

void TpanelSelector::addRadioButtons(QBoxLayout &parent)
{
    QBoxLayout &bar = gui_utils::addBar(parent, "panelRadio", QBoxLayout::LeftToRight, 0, 0);
    const auto addRadio = [&](const char *name, const char *caption) {
        auto *radio = add<QRadioButton>(bar, name);
        radio->setText(caption);
        // Qt emits clicked for the user's clicks but not for setChecked(), so showSelector() can
        // set the buttons without coming back through radioClick().
        platform::connectGuarded(radio, &QRadioButton::clicked, this, [this] { radioClick(); });
        return radio;
    };
    m_radioCustomSelector = addRadio("radioCustomSelector", "text.CustomSelectorRadio");
    m_radioObjectList = addRadio("radioObjectList", "text.ObjectListRadio");
    m_radioCustomSelector->setChecked(true);
    bar.addStretch();
}

void TpanelSelector::addPages(QBoxLayout &parent)
{
    // In the order of Page.
    m_pageControl = add<gui::PageControl>(parent, "pageControl", 1);
    m_pageControl->setTabPosition(QTabWidget::South);
    m_include = addPage<TpredicatePanel>(*m_pageControl, "sheetInclude", "text.Include", "predicatePanelInclude");
    m_exclude = addPage<TpredicatePanel>(*m_pageControl, "sheetExclude", "text.Exclude", "predicatePanelExclude");
    m_objectList = addPage<TlistPanel>(*m_pageControl, "sheetObjectList", "text.ObjectList", "objectListPanel");
    // This matches the radio button checked at the start. From here on, the visibility of the
    // Include tab tells which mode the tabs are arranged for.
    hideList();

    m_include->onObjectCountChanged = [this](auto *, int count) { showObjectCount(IncludePage, count); };
    m_exclude->onObjectCountChanged = [this](auto *, int count) { showObjectCount(ExcludePage, count); };
    // The three panels share one handler, and the sender is passed through so that a listener can
    // tell them apart.
    m_include->onDataWasChanged = m_exclude->onDataWasChanged = m_objectList->onDataWasChanged =
        [this](QWidget *sender, bool flag) { platform::fire(onDataWasChanged, sender, flag); };
}

void TpanelSelector::initControls()
{
    // Only the first call sets up the pages. It also marks a model load as pending, so onShow()
    // fills them even if none was reported before.
    if (!std::exchange(m_initialised, true)) {
        m_include->initControls(/*include=*/true);
        m_exclude->initControls(/*include=*/false);
        m_objectList->initControls();
        positionRadioButtons();
        m_modelLoadPending = true;
    }
    onShow();
}

void TpanelSelector::positionRadioButtons()
{
    gui_utils::setButtonWidthAndHeight(*m_radioCustomSelector);
    gui_utils::setButtonWidthAndHeight(*m_radioObjectList);
    // For a button 20 high, spare is 11 and offset is 5 + 2 = 7, which gives margins of 7 above
    // and 4 below. For one 28 high, the minimum of 8 applies, with 6 above and 2 below.
    const int spare = std::max(radioPanelHeight - m_radioCustomSelector->height(), 8);
    const int offset = spare / 2 + 2;
    m_radioCustomSelector->parentWidget()->layout()->setContentsMargins(offset, offset, 0, spare - offset);
}

void TpanelSelector::onModelLoaded(bool visible)
{
    // The mark is set even when the panel is hidden, so several loads in that time cost one
    // refresh at the next showing.
    m_modelLoadPending = true;
    if (visible)
        refreshModelData();
}

void TpanelSelector::onShow()
{
    if (m_modelLoadPending)
        refreshModelData();
}

void TpanelSelector::refreshModelData()
{
    // An open combo lists the previous model.
    forceEditorExit();
    for (TpredicatePanel *panel : predicatePanels())
        panel->onModelLoaded();
    // A list page that is not current is passed over here; showSelector() updates it whichever tab
    // is shown.
    if (m_pageControl->currentIndex() == ListPage)
        m_objectList->onModelLoaded();
    m_modelLoadPending = false;
}

void TpanelSelector::onSelectionChange()
{
    if (m_pageControl->currentIndex() == ListPage)
        m_objectList->onSelectionChange();
}

void TpanelSelector::setSelector(predicate::Selector *selector)
{
    // An open edit belongs to the old selector, so it is committed before the pages are given
    // other predicates.
    forceEditorExit();
    m_selector = selector;
    // The pages keep the addresses of members of the selector. It must therefore stay alive until
    // another one, or null, is set.
    m_include->setPredicate(selector ? &selector->include : nullptr);
    m_exclude->setPredicate(selector ? &selector->exclude : nullptr);
    m_objectList->setList(selector ? &selector->list : nullptr);
}

void TpanelSelector::setNewSelector(const predicate::Selector *selector)
{
    if (!selector || !m_selector)
        return;
    // The contents are copied into the same object, so the addresses held by the pages stay valid.
    replaceRules([&] { m_selector->copyFrom(*selector, /*withList=*/true); });
}

void TpanelSelector::replaceRules(const std::function<void()> &replace)
{
    // Not afterwards: ending an edit reads the current row, whose predicate is gone by then.
    forceEditorExit();
    replace();
    // Going through updateView() would end an edit once more, against rows whose predicates are
    // already replaced.
    showSelector(/*reset=*/true);
    dataWasChanged(true);
}

void TpanelSelector::updateView(bool reset)
{
    // A request that arrives while showSelector() is filling the widgets is dropped, which
    // prevents recursion.
    if (m_updating)
        return;
    forceEditorExit();
    showSelector(reset);
}

void TpanelSelector::showSelector(bool reset)
{
    // The old value comes back on the early return for a null selector too. The pages are updated
    // before that return, so they also learn that there is nothing to show.
    const QScopedValueRollback updating(m_updating, true);
    for (TpredicatePanel *panel : predicatePanels())
        panel->updateView(reset);
    m_objectList->updateView();
    if (!m_selector)
        return;

    if (m_editName->text() != m_selector->name) {
        m_editName->setText(m_selector->name);
        if (gui::isEntered(m_editName))
            m_editName->selectAll();
    }
    const bool custom = m_selector->mode == Mode::Custom;
    (custom ? m_radioCustomSelector : m_radioObjectList)->setChecked(true);
    // The tabs are rearranged only when the mode differs from what they show. Otherwise a plain
    // refresh would throw the user from Exclude back to Include.
    if (m_pageControl->isTabVisible(IncludePage) != custom)
        updateBottomTabs(custom);
}

void TpanelSelector::updateBottomTabs(bool custom)
{
    // The current tab is never a hidden one, not even for a moment.
    const Page shown = custom ? IncludePage : ListPage;
    m_pageControl->setTabVisible(shown, true);
    m_pageControl->setCurrentIndex(shown);
    // In custom mode the test is true for Include and Exclude and false for the list; in list mode
    // it is the reverse.
    for (const Page page : {IncludePage, ExcludePage, ListPage})
        m_pageControl->setTabVisible(page, (page == ListPage) != custom);
}

void TpanelSelector::forceEditorExit()
{
    for (TpredicatePanel *panel : predicatePanels())
        panel->forceEditorExit();
}

void TpanelSelector::showObjectCount(Page page, int count)
{
    QString caption = Plugin::getText(page == IncludePage ? "text.Include" : "text.Exclude");
    // A count of 12 appends " (12)" to the caption, while an unknown count leaves the caption
    // bare.
    if (count != TpredicatePanel::UnknownCount)
        caption += " (" + QString::number(count) + ')';
    m_pageControl->setTabText(page, caption);
}

/// At once, not on leaving the edit: the main window may renew the view while a name is half typed.
void TpanelSelector::editNameChange()
{
    if (m_selector && !m_updating)
        m_selector->name = m_editName->text();
}

void TpanelSelector::radioClick()
{
    const Mode mode = m_radioCustomSelector->isChecked() ? Mode::Custom : Mode::List;
    // A click on the button that is already checked also arrives here. The exchange returns the
    // old mode, so such a click changes nothing.
    if (m_selector && std::exchange(m_selector->mode, mode) != mode) {
        // updateView() without reset does not ask for the counts to be cleared, so the count from
        // the previous mode is withdrawn here.
        m_include->updateMatchedObjectsCount(TpredicatePanel::UnknownCount);
        updateView(/*reset=*/false);
    }
}
