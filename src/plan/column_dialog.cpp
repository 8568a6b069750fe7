/*
 * Lets the user order, show and hide a plan's columns in a list. ShowDialog() hands over the
 * images, fills the list, runs the dialog and saves on OK. Each item carries its column's id and
 * visibility, so the columns keep their order and visibility until SaveColumns() walks the list.
 * Item 0 is locked against clicks and single-step moves. Columns are looked up by id each time, so
 * one that has gone is passed over.
 */
#include "plan/column_dialog.h"

#include "controls/buttons/qv_custom_button.h"
#include "plan/model/plan_model.h"
#include "platform/gui/modal.h"

#include <QTreeWidget>

namespace QV {
namespace {

constexpr int columnIdRole = Qt::UserRole;
// Visibility has a role of its own because the item may show it as an icon or as a check box.
constexpr int visibleRole = Qt::UserRole + 1;

int idOf(const QTreeWidgetItem *item)
{
    return item->data(0, columnIdRole).toInt();
}

bool isChecked(const QTreeWidgetItem *item)
{
    return item->data(0, visibleRole).toBool();
}

} // namespace

void TColumns::ShowDialog()
{
    const gui::Modal<TColumnDialog> dialog(dynamic_cast<QWidget *>(&m_plan));
    dialog->setImages(m_plan.Images());
    dialog->setCheckImages(m_plan.CheckImages());
    dialog->LoadColumns(this);
    if (dialog->Execute())
        dialog->SaveColumns();
}

void TColumnDialog::LoadColumns(TColumns *columns)
{
    m_columns = columns;
    m_list->clear();
    for (int index = 0; index < columns->count(); ++index)
        addItem(columns->item(index), -1);
    m_list->setCurrentItem(m_list->topLevelItem(0));
    // Called outright as well, since an empty list may raise no selection signal and the buttons
    // would keep their former state.
    listSelectItem();
    // Header and buttons take 60 pixels with the smallest rows, and grow as those do.
    resize(width(), rowHeight() * columns->count() + 60 + 2 * (rowHeight() - 21));
}

void TColumnDialog::SaveColumns()
{
    // The guarded pointer is null before LoadColumns() and once the columns are destroyed.
    if (!m_columns)
        return;
    m_columns->beginUpdate();
    // topLevelItem() returns null past the end, which ends the loop.
    for (int index = 0; const QTreeWidgetItem *item = m_list->topLevelItem(index); ++index) {
        if (TColumn *column = getColumn(item)) {
            column->setIndex(index);
            column->setVisible(isChecked(item));
        }
    }
    m_columns->endUpdate();
}

bool TColumnDialog::Execute()
{
    return exec() == mrOk;
}

int TColumnDialog::rowHeight() const
{
    // A font 14 pixels high would give 20 and is raised to 21; one of 20 gives 26.
    return std::max(21, fontMetrics().height() + 6);
}

QTreeWidgetItem *TColumnDialog::addItem(const TColumn *column, int index)
{
    auto *item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(0, columnIdRole, column->id());
    item->setSizeHint(0, {0, rowHeight()});
    // "\r\n" goes first, so that the pair becomes one space and not two.
    item->setText(1, QString(column->Caption()).replace("\r\n", " ").replace(u'\n', u' ').replace(u'\r', u' '));
    m_list->insertTopLevelItem(index < 0 ? m_list->topLevelItemCount() : index, item);
    // Must follow the insertion: setState() compares the item with the top one to choose its icon.
    setState(item, column->Visible());
    return item;
}

TColumn *TColumnDialog::getColumn(const QTreeWidgetItem *item) const
{
    return m_columns ? m_columns->getId(idOf(item)) : nullptr;
}

QTreeWidgetItem *TColumnDialog::getLinkedItem(const QTreeWidgetItem *item) const
{
    const TColumn *column = getColumn(item);
    for (int index = 0; column && index < m_list->topLevelItemCount(); ++index) {
        if (idOf(m_list->topLevelItem(index)) == column->LinkedColumn())
            return m_list->topLevelItem(index);
    }
    return nullptr;
}

void TColumnDialog::setState(QTreeWidgetItem *item, bool visible)
{
    item->setData(0, visibleRole, visible);
    // A visible first column gives 1 + 2 = 3, a hidden later one 0.
    if (m_checkImages)
        item->setIcon(0, m_checkImages->icon((visible ? 1 : 0) + (item == m_list->topLevelItem(0) ? 2 : 0)));
    else
        item->setCheckState(0, visible ? Qt::Checked : Qt::Unchecked);
}

int TColumnDialog::selectedIndex() const
{
    // Without a selection value(0) is null and the index is -1, which disables both buttons and
    // which moveItem() refuses.
    return m_list->indexOfTopLevelItem(m_list->selectedItems().value(0));
}

void TColumnDialog::listSelectItem()
{
    const int index = selectedIndex();
    // Row 1 cannot go up, as it would displace the locked row. Of four rows, 2 and 3 can go up, 1
    // and 2 down.
    m_up->setEnabled(index > 1);
    m_down->setEnabled(index > 0 && index < m_list->topLevelItemCount() - 1);
}

QTreeWidgetItem *TColumnDialog::stateIconAt(const QMouseEvent &event) const
{
    const bool onIcon = event.button() == Qt::LeftButton && m_list->columnAt(event.pos().x()) == 0;
    return onIcon ? m_list->itemAt(event.pos()) : nullptr;
}

void TColumnDialog::listMouseDown(const QMouseEvent &event)
{
    m_pressedItem = stateIconAt(event);
}

void TColumnDialog::listMouseUp(const QMouseEvent &event)
{
    const QTreeWidgetItem *locked = m_list->topLevelItem(0);
    QTreeWidgetItem *item = stateIconAt(event);
    // A click counts only when press and release hit the same item's icon. The exchange stands
    // first so that every release forgets the pressed item.
    if (item != std::exchange(m_pressedItem, nullptr) || !item || item == locked)
        return;
    setState(item, !isChecked(item));
    // The linked column takes the new state rather than flipping its own; its own link is not
    // followed further.
    if (QTreeWidgetItem *linked = getLinkedItem(item); linked && linked != locked)
        setState(linked, isChecked(item));
}

void TColumnDialog::moveItem(int from, int to)
{
    if (std::min(from, to) < 1 || std::max(from, to) >= m_list->topLevelItemCount())
        return;
    // `to` counts the list without the taken item. Moving B from 1 to 2 in A, B, C leaves A, C,
    // and inserting at 2 gives A, C, B.
    QTreeWidgetItem *item = m_list->takeTopLevelItem(from);
    m_list->insertTopLevelItem(to, item);
    m_list->setCurrentItem(item);
    listSelectItem();
}

void TColumnDialog::buttonUpClick()
{
    moveItem(selectedIndex(), selectedIndex() - 1);
}

void TColumnDialog::buttonDownClick()
{
    moveItem(selectedIndex(), selectedIndex() + 1);
}

/// The widths are restored at once, whatever becomes of the dialog.
void TColumnDialog::buttonDefaultClick()
{
    QTreeWidgetItem *selected = m_list->selectedItems().value(0);
    // Taking the items out drops the selection, hence the pointer kept above. They go back before
    // setState(), which needs to know the top item.
    QList<QTreeWidgetItem *> items = m_list->invisibleRootItem()->takeChildren();
    // The default order is that of ascending ids.
    std::ranges::sort(items, {}, idOf);
    m_list->addTopLevelItems(items);
    for (QTreeWidgetItem *item : items) {
        if (TColumn *column = getColumn(item)) {
            setState(item, column->DefaultVisible());
            column->UpdateWidth();
        }
    }
    m_list->setCurrentItem(selected);
    listSelectItem();
}

} // namespace QV
