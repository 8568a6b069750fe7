// The plan chart: a tree grid beside a time chart of works and the links between them.
#pragma once

#include "plan/drag.h"
#include "plan/model/plan_model.h"
#include "platform/gui/control.h"

#include <QAbstractScrollArea>
#include <QPixmap>

#include <array>

class QDateEdit;
class QLineEdit;
class QMenu;
class QTimer;

namespace QV {

class THint;

enum TOption { opDrawWorks = 1, opDrawLinks = 2 };
Q_DECLARE_FLAGS(TOptions, TOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOptions)

/// Draws a PlanModel and lets the user work it. The client area is the viewport, whose size is known once it is shown.
class TPlan : public gui::Control<QAbstractScrollArea>, public PlanModel {
    Q_OBJECT

public:
    enum TPopupEnum : int { ppWork, ppLink, ppPlan, ppDays, ppGrid };
    enum TImageEnum : int { imLink, imPin, imChecked, imUnChecked, imDeadline };

    /// The wheel scrolls the rows instead of moving the selection.
    static inline bool useWinScrolling = false;

    explicit TPlan(QWidget *parent = nullptr);
    ~TPlan() override;

    /// Loads the column layout of that name; the destructor saves it there.
    bool Init(const QString &layoutName);

    /// Of the area below the rows.
    TColor Color() const { return m_color; }
    void setColor(TColor color) { change(m_color, color); }
    TOptions Options() const { return m_options; }
    void setOptions(TOptions options) { change(m_options, options); }
    /// While locked, no popup menu or editor opens and no work or link can be dragged.
    bool Locked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }

    // Indices into Images().
    int LinkImage() const { return m_imageIndices[imLink]; }
    int PinImage() const { return m_imageIndices[imPin]; }
    int CheckedImage() const { return m_imageIndices[imChecked]; }
    int UnCheckedImage() const { return m_imageIndices[imUnChecked]; }
    int DeadlineImage() const { return m_imageIndices[imDeadline]; }
    /// `which` is a TImageEnum; any other value is ignored.
    void setImageIndex(int which, int index);

    // The menus are not owned.
    QMenu *PopupWork() const { return popupOf(ppWork); }
    QMenu *PopupLink() const { return popupOf(ppLink); }
    QMenu *PopupPlan() const { return popupOf(ppPlan); }
    QMenu *PopupDays() const { return popupOf(ppDays); }
    QMenu *PopupGrid() const { return popupOf(ppGrid); }
    /// `which` is a TPopupEnum; any other value is ignored.
    void setPopup(int which, QMenu *menu);
    /// The context menu where none of the others opens.
    QMenu *PopupMenu() const;
    void setPopupMenu(QMenu *menu);
    /// Does not wait for the menu to close. `markDay` repaints round the point, for the pin of the selected day.
    void Popup(TPopupEnum which, int x, int y, bool markDay = false);

    /// The key is the Qt::Key that asks for the editor, or 0 for the mouse.
    void ShowEditor(TRow *row, TColumn *column, int key);
    /// The editor stays open when OnEditorExit refuses its value.
    void HideEditor(bool apply);
    QWidget *ActiveEditor() const { return m_edit.editor; }

    void ActivateHint(TColumn *column, TRow *row);
    void ReleaseHint() override;

    QSize sizeHint() const override { return {640, 320}; }
    bool wantsKey(int key, gui::ShiftState shift) const override;
    void KeyDown(int &key, gui::ShiftState shift) override;
    void KeyPress(char16_t &character) override;
    void MouseDown(const QMouseEvent &event) override;
    void MouseMove(const QMouseEvent &event) override;
    void MouseUp(const QMouseEvent &event) override;

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent * /*event*/) override { Resize(); }
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
    void scrollContentsBy(int /*dx*/, int /*dy*/) override {}

    void repaintLater(const gui::Rect &area) override;
    void rangeChanged(const TRange &range) override;
    void rebuilt() override;
    QFont textFont() const override { return font(); }

private:
    /// The cell that is being edited, which need not stay the selected one.
    struct Edit {
        QWidget *editor = nullptr;
        TRow *row = nullptr;
        RowKey rowKey;
        QPointer<TColumn> column;
        TEditorValue initial{etNone};
    };

    /// How a link runs from its start to its arrow head.
    enum class ArrowType { VerticalFirst, HorizontalFirst, BetweenRows };

    template <class Kind>
    bool dragIs() const
    {
        return std::holds_alternative<Kind>(m_drag);
    }
    /// True for the drags that show their feedback over a picture that stands still.
    bool dragHasFeedback() const { return !dragIs<NoDrag>() && !dragIs<DayHint>() && !dragIs<Pan>(); }

    // plan.cpp
    void Resize();
    void onColorsChange();
    void onScrollBar(TRange &range, int position);
    QMenu *popupOf(TPopupEnum which) const;
    TCell filledCell(TRow *row, TColumn *column);
    int treeOffset(const TRow *row) const;

    // plan_mouse.cpp
    void press(QPoint point, Qt::MouseButton button);
    bool pressLinkButton(QPoint point);
    bool pressColumnHeader(int x);
    bool pressOutsideRows(QPoint point, const TColumn *column);
    bool pressRow(QPoint point, Qt::MouseButton button, TRow *row, TColumn *column);
    bool isOnTreeSign(int x, const TRow *row, const TColumn *column) const;
    void openRowPopup(QPoint point, const TColumn *column, const TWork *work);
    bool grabWork(QPoint point, TRow *row, bool justSelected);
    void hover(QPoint point);
    bool inDayStrip(int y) const;
    const TLink *linkButtonAt(QPoint point);

    // plan_drag.cpp
    void follow(NoDrag & /*drag*/, QPoint point) { hover(point); }
    void follow(LinkDrag &drag, QPoint point);
    void follow(WorkMove &drag, QPoint point);
    void follow(ColumnResize &drag, QPoint point);
    void follow(ColumnMove &drag, QPoint point);
    void follow(DayHint &drag, QPoint point);
    void follow(Pan &drag, QPoint point);
    void aim(LinkDrag &drag, QPoint point);
    void drop(const Drag &drag, QPoint point);
    void endDrag();
    void createTimer(int distance, TScrollCode code, bool vertical);
    void deleteTimer();
    void onTimer();
    void DrawDynamicState(gui::Canvas &canvas);
    void drawMovedWork(gui::Canvas &canvas, const WorkMove &move);

    // plan_editors.cpp
    QWidget *prepareEditor(const QString &text, TEditorValue &initial);
    template <class Widget>
    Widget *createEditor(const char *name);
    TEditorValue editorValue() const;
    void placeEditor();
    bool confirmEditor();
    bool selectedCellHasEditor() const;
    void editorKeyDown(int &key);
    void editorKeyPress(char16_t &character);
    void dateCloseUp();

    // plan_draw_grid.cpp
    void Draw();
    void DrawHeader(gui::Canvas &canvas);
    void DrawColumn(gui::Canvas &canvas, const TColumn *column, bool first);
    void DrawRow(gui::Canvas &canvas, TRow *row);
    void DrawCell(gui::Canvas canvas, TCell &cell);
    void fillCell(gui::Canvas &canvas, const gui::Rect &rect, const TCell &cell);
    int rowsBottom() const;

    // plan_draw_time.cpp
    void DrawGanttBackground(gui::Canvas &canvas);
    void DrawHeaderText(gui::Canvas &canvas, const QString &text, const gui::Rect &rect);
    void DrawWeekHeader(gui::Canvas &canvas, const gui::Rect &rect);
    void DrawMonthHeader(gui::Canvas &canvas, const gui::Rect &rect);
    void DrawQuarterHeader(gui::Canvas &canvas, const gui::Rect &rect);
    void drawHeaderLines(gui::Canvas &canvas);
    void DrawDateLine(gui::Canvas canvas, int day, TColor color);
    void DrawBillingPeriod(gui::Canvas canvas, int begin, int end, TColor color);
    void DrawHint(gui::Canvas canvas, const DayHint &hint);

    // plan_draw_works.cpp
    void DrawWorks(gui::Canvas &canvas, TRow *row);
    void DrawWork(gui::Canvas canvas, const TWork &work);
    void drawMilestone(gui::Canvas &canvas, const TWork &work);
    void drawBar(gui::Canvas &canvas, const TWork &work);
    void drawLimits(gui::Canvas &canvas, const TWork &work);
    TColor barColor(const TWork &work) const;
    TColor getProperWorkColor(const TWork &work, int day);
    void DrawHandles(gui::Canvas &canvas, const TWork &work);
    void DrawSelectedDay(gui::Canvas &canvas);

    // plan_draw_links.cpp
    static ArrowType arrowTypeOf(const TLink &link);
    void DrawLinks(gui::Canvas &canvas);
    void DrawLink(gui::Canvas canvas, const TLink &link);
    void DrawArrow(gui::Canvas &canvas, ArrowType type, const TLink &link, QPoint start, QPoint end, int targetX,
                   int verticalStep);
    void drawRoute(gui::Canvas canvas, ArrowType type, const TLink &link, QPoint start, QPoint end, int verticalStep);
    void DrawWorkingDaysLine(gui::Canvas canvas, int y, const TLink &link);

    QString m_layoutName;
    TColor m_color = clWhite;
    TColor m_headerUpper = clBtnFace;
    TColor m_headerLower = clBtnFace;
    TColor m_darkLine = clBtnFace;
    TColor m_lightLine = clBtnFace;
    TOptions m_options = opDrawWorks | opDrawLinks;
    std::array<int, 5> m_imageIndices{-1, -1, -1, -1, -1};
    std::array<QPointer<QObject>, 5> m_popups;
    QPointer<QObject> m_popupMenu;
    QPixmap m_buffer; ///< only grows
    bool m_locked = false;
    bool m_settingScrollBar = false;

    Drag m_drag;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    gui::Rect m_cornerRect;
    bool m_cornerPressed = false;
    bool m_columnMovePending = false;
    bool m_popupOnDay = false;

    std::unique_ptr<QTimer> m_timer; ///< only while a link is dragged near an edge
    TScrollCode m_timerCode = scLineUp;
    bool m_timerVertical = false;

    THint *m_hint;
    std::pair<const TRow *, const TColumn *> m_hintCell; ///< only compared

    Edit m_edit;
    QLineEdit *m_textEditor = nullptr;
    QLineEdit *m_numberEditor = nullptr;
    QDateEdit *m_datePicker = nullptr;
};

} // namespace QV
