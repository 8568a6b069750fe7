#pragma once

#include "controls/dialogs/size_form.h"

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;
class QV_Colors;
class QV_column_grid;

/// Lets the user show, hide and move a grid's columns. Every change acts on the grid at once.
class Tdlg_cols : public TSizeForm {
    Q_OBJECT

public:
    Tdlg_cols(QWidget *owner, QV_column_grid *grid);

    void clearColumns();
    /// Appends the column that stands at the position. A locked one cannot be shown or hidden.
    void addColumn(int position, const QString &name, bool shown, bool locked);
    /// Whether a column takes the spare width.
    QCheckBox &alignCheckBox() const { return *btn_dolicz; }
    void setColors(const QV_Colors &colors);

    void setVisible(bool visible) override;

private:
    QWidget *createMainPanel();
    QWidget *createToolPanel();
    QWidget *createBottomPanel();
    void DoShow();

    void btn_move_up_click() { moveSelected(-1); }
    void btn_move_down_click() { moveSelected(1); }
    void btn_default_click();
    void moveSelected(int step);
    void applyCheck(QTreeWidgetItem &item);

    QV_column_grid *m_grid;
    QV_Panel *pnl_down = nullptr;
    QV_Panel *pnl_main = nullptr;
    QV_Panel *pnl_check = nullptr;
    QCheckBox *btn_dolicz = nullptr;
    QTreeWidget *list = nullptr;
};
