#pragma once

#include "frame/vcl_qv/dialog.h"

class QBoxLayout;
class QPushButton;
class TpanelSelector;

namespace model {
class Group;
}

/// The window in which the working copy of a group is edited. It is never modal: ModalResult() only tells which button
/// closed it.
class TformEditGroup : public vcl_qv::Dialog {
    Q_OBJECT

public:
    /// The group must last until releaseGroup(), or as long as the window.
    explicit TformEditGroup(model::Group *group);
    ~TformEditGroup() override;

    model::Group *getGroup() const { return m_group; }
    /// From now on the window touches the group no more.
    void releaseGroup();

    /// The name and the mode do not count.
    bool hasChanges() const { return m_changed; }
    void dataWasChanged(bool flag) { m_changed |= flag; }

    /// Shows the working copy anew, its name included, after it was changed from outside.
    void updateView();
    void onModelLoad();
    void onSelectionChange();

private:
    void formShow();
    void actionOkExecute();
    void actionCloseExecute();
    void addDialogButtons(QBoxLayout &parent);
    void suspendActionsWhileEditing();

    model::Group *m_group;
    bool m_changed = false;
    TpanelSelector *m_panelSelector = nullptr;
    QPushButton *m_buttonOk = nullptr;
};
