#pragma once

#include "controls/dialogs/size_form.h"
#include "platform/gui/image_list.h"

#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;
class QV_custom_button;

namespace QV {

class TColumn;
class TColumns;

/// Orders, shows and hides the columns of a plan. The first column stays as and where it is.
class TColumnDialog : public TSizeForm {
    Q_OBJECT

public:
    explicit TColumnDialog(QWidget *owner = nullptr);

    /// Images 2, 3 and 4 go on the buttons for up, down and defaults.
    void setImages(gui::ImageList *images);
    /// Hidden, visible, and the same two for the first column. To be set before LoadColumns().
    void setCheckImages(gui::ImageList *images) { m_checkImages = images; }

    void LoadColumns(TColumns *columns);
    /// Gives the columns the list's order and checks.
    void SaveColumns();
    bool Execute();

    void update_design() override;

private:
    QWidget *createList();
    QWidget *createTools();
    QWidget *createButtons();

    /// The index -1 appends.
    QTreeWidgetItem *addItem(const TColumn *column, int index);
    TColumn *getColumn(const QTreeWidgetItem *item) const;
    QTreeWidgetItem *getLinkedItem(const QTreeWidgetItem *item) const;
    void setState(QTreeWidgetItem *item, bool visible);
    QTreeWidgetItem *stateIconAt(const QMouseEvent &event) const;
    int selectedIndex() const;
    int rowHeight() const;
    void moveItem(int from, int to);

    void listSelectItem();
    void listMouseDown(const QMouseEvent &event);
    void listMouseUp(const QMouseEvent &event);
    void buttonUpClick();
    void buttonDownClick();
    void buttonDefaultClick();

    QPointer<TColumns> m_columns;
    QPointer<gui::ImageList> m_checkImages;
    QTreeWidget *m_list = nullptr;
    QV_custom_button *m_up = nullptr;
    QV_custom_button *m_down = nullptr;
    QV_custom_button *m_defaults = nullptr;
    const QTreeWidgetItem *m_pressedItem = nullptr; ///< only compared
};

} // namespace QV
