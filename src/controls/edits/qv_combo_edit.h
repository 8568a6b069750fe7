#pragma once

#include "controls/edits/qv_list_box.h"
#include "controls/edits/qv_multi_edit.h"

class QV_drop_down_window;

/// A text input with a drop-down list of several columns, from which it completes what is typed.
/// The list opens only while ShowButton is on.
class QV_combo_edit : public QV_multi_edit {
    Q_OBJECT

public:
    explicit QV_combo_edit(QWidget *parent = nullptr);
    ~QV_combo_edit() override;

    platform::Event<QWidget *> OnDropDown;
    platform::Event<QWidget *> OnDropUp;

    /// For the owner to fill.
    QV_list_box *List() const { return m_list; }
    /// The first item that starts with the text, case included; -1 for none and for an empty text.
    int findItem(const QString &text);
    /// Selects what findItem() finds; false, with nothing selected, when that is none.
    bool SelectItem(const QString &text);

    bool DroppedDown() const { return m_droppedDown; }
    void setDroppedDown(bool dropped);
    int DropDownCount() const { return m_dropDownCount; }
    void setDropDownCount(int count) { m_dropDownCount = count; }
    int MinDropWidth() const { return m_minDropWidth; }
    void setMinDropWidth(int width) { m_minDropWidth = width; }
    /// Entering opens the list.
    bool AutoDropDown() const { return m_autoDropDown; }
    void setAutoDropDown(bool on) { m_autoDropDown = on; }
    bool AutoComplete() const { return m_autoComplete; }
    void setAutoComplete(bool on) { m_autoComplete = on; }
    /// In a grid, a choice in the list ends the edit.
    bool ExitAfterCloseUp() const { return m_exitAfterCloseUp; }
    void setExitAfterCloseUp(bool on) { m_exitAfterCloseUp = on; }

    void DoEnter() override;
    bool DoExit() override;
    void KeyDown(int &key, gui::ShiftState shift) override;
    bool wantsKey(int key, gui::ShiftState shift) const override;

protected:
    void Change() override;

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void createDropDownWindow();
    void createListBox();
    void setDropDownPosition();
    QString cellText(int index, int column, TColor *color = nullptr);
    void takeItem(int index);
    void finishChoice(int key);

    void buttonOnClick(QWidget *) { setDroppedDown(!m_droppedDown); }
    void listBoxOnMouseDown(QWidget *list, const QMouseEvent &event);
    void listBoxOnMouseUp(QWidget *list, const QMouseEvent &event);
    void listBoxOnMouseMove(QWidget *list, const QMouseEvent &event);
    void listBoxOnMeasureItem(QWidget *list, int index, int &height);
    void listBoxOnDrawItem(QWidget *list, int index, gui::Rect rect, TOwnerDrawState state, gui::Canvas &canvas);

    QV_drop_down_window *m_window = nullptr;
    QV_list_box *m_list = nullptr;
    QPoint m_lastMouse{-1, -1};
    int m_dropDownCount = 14;
    int m_minDropWidth = 250;
    int m_lastKey = 0; ///< while that key is being handled and has completed nothing
    bool m_autoDropDown = false;
    bool m_autoComplete = true;
    bool m_exitAfterCloseUp = false;
    bool m_droppedDown = false;
};
