#pragma once

#include "platform/core/event.h"

#include <QWidget>

#include <array>

class QBoxLayout;
class QLabel;
class QRadioButton;
class QTabWidget;
class QV_line_edit;
class TlistPanel;
class TpredicatePanel;

namespace predicate {
class Selector;
}

/// Edits one selector: its name, its mode, and on three pages its two predicate trees and its object list.
class TpanelSelector : public QWidget {
    Q_OBJECT

public:
    explicit TpanelSelector(QWidget *parent = nullptr);

    /// Edits of the name and of the mode are not reported.
    platform::Event<QWidget *, bool> onDataWasChanged;

    /// Each time the window is shown, after it is localised.
    void initControls();
    /// A hidden panel catches up in onShow().
    void onModelLoaded(bool visible);
    void onShow();
    void onSelectionChange();

    /// Not owned, and may be null. updateView() is due next.
    void setSelector(predicate::Selector *selector);
    /// Copies it into the edited selector, name and GUID included; nothing for null.
    void setNewSelector(const predicate::Selector *selector);
    /// With `reset` the counts on the tabs become unknown.
    void updateView(bool reset);

    void replaceRules(const std::function<void()> &replace);
    void showSelector(bool reset);
    void updateBottomTabs(bool custom);
    void hideList() { updateBottomTabs(true); }
    void showList() { updateBottomTabs(false); }
    void positionRadioButtons();
    /// Commits an open in-place editor.
    void forceEditorExit();
    void dataWasChanged(bool flag) { platform::fire(onDataWasChanged, this, flag); }

    QLabel &labelName() const { return *m_labelName; }
    QV_line_edit &editName() const { return *m_editName; }
    std::array<TpredicatePanel *, 2> predicatePanels() const { return {m_include, m_exclude}; }

private:
    enum Page { IncludePage, ExcludePage, ListPage };

    // panel_selector.cpp
    void addNameEdit(QBoxLayout &bar);
    void addRadioButtons(QBoxLayout &parent);
    void addPages(QBoxLayout &parent);
    void refreshModelData();
    void showObjectCount(Page page, int count);
    void editNameChange();
    void radioClick();

    // panel_selector_actions.cpp
    void addCommands(QBoxLayout &bar);
    void actionLoadExecute();
    void actionSaveExecute();
    void actionResetExecute();
    void actionShowMatchingObjectsExecute();
    void actionShowNonMatchingObjectsExecute();
    void actionSelectMatchingObjectsExecute();

    predicate::Selector *m_selector = nullptr;
    bool m_updating = false;
    bool m_modelLoadPending = false;
    bool m_initialised = false;

    QLabel *m_labelName = nullptr;
    QV_line_edit *m_editName = nullptr;
    QRadioButton *m_radioCustomSelector = nullptr;
    QRadioButton *m_radioObjectList = nullptr;
    QTabWidget *m_pageControl = nullptr;
    TpredicatePanel *m_include = nullptr;
    TpredicatePanel *m_exclude = nullptr;
    TlistPanel *m_objectList = nullptr;
};
