// All of a plan that needs no window: columns, rows, links, time scale, selection, and where each lies in pixels.
#pragma once

#include "controls/drawing/qv_colors.h"
#include "plan/model/columns.h"
#include "plan/model/days.h"
#include "plan/model/links.h"
#include "plan/model/plan_events.h"
#include "plan/model/rows.h"
#include "platform/core/date_time.h"
#include "platform/gui/image_list.h"

#include <QPointer>

namespace QV {

struct DateLine {
    TColor color;
    platform::DateTime date;
};

/// A run of days that is marked in the time header.
struct TBillingPeriod {
    int begin = 5;
    int end = 15;
    TColor color = 0x4FD091;
    bool shown = false;
};

/// Owns no data: a rebuild asks the owner for them, and the owner asks for a rebuild when they have changed.
class PlanModel : public PlanEvents {
public:
    PlanModel() = default;
    virtual ~PlanModel() = default;
    Q_DISABLE_COPY_MOVE(PlanModel)

    // Structure

    TColumns *Columns() { return &m_columns; }
    const TColumns *Columns() const { return &m_columns; }
    void setColumns(const TColumns &columns) { m_columns.Assign(columns); }
    TRows *Rows() { return &m_rows; }
    TDays *Days() { return &m_days; }
    TLinks *Links() { return &m_links; }

    Smp_Node_Ex *Root() const { return m_root; }
    /// Rebuilds: the rows become the visible nodes from the root on, all of them Smp_Node_Ex. The selection is found
    /// again by payload or node, and by the work's tag.
    void setRoot(Smp_Node_Ex *root);
    void ForceRedraw() { setRoot(m_root); }
    Smp_Node_Ex *getNode(int row) const;

    // Colours and images

    QV_Colors *Colors() { return &m_colors; }
    void setColors(const QV_Colors *colors) { m_colors.Assign(colors); }
    gui::ImageList *Images() const { return m_images; }
    void setImages(gui::ImageList *images) { change(m_images, images); }
    /// For the column dialog: hidden, visible, and the same two for a column that cannot be changed.
    gui::ImageList *CheckImages() const { return m_checkImages; }
    void setCheckImages(gui::ImageList *images) { change(m_checkImages, images); }

    // Dates

    /// The date of day 0; 0 means no calendar.
    platform::DateTime StartDate() const { return m_startDate; }
    void setStartDate(platform::DateTime date) { change(m_startDate, date > 0 ? date : 0.0); }
    /// Weeks, months and quarters are numbered instead of named.
    bool WithoutDate() const { return m_withoutDate; }
    void setWithoutDate(bool on) { change(m_withoutDate, on); }
    /// Only kept.
    const QString &DateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString &format) { change(m_dateFormat, format); }
    /// Lines before the first date and after the last; 0 leaves one out.
    void SetDateLabels(platform::DateTime first, platform::DateTime last);
    const std::vector<DateLine> &DateLines() const { return m_dateLines; }
    const TBillingPeriod &BillingPeriod() const { return m_billingPeriod; }
    void setBillingPeriod(const TBillingPeriod &period);

    // The names are as long as the time scale has room for.
    QString DayName(int day) const;
    QString WeekName(int day) const;
    QString MonthName(int day) const;
    QString QuarterName(int day) const;
    QString DayNumber(int day) const;
    bool IsWorkingDay(int day);
    /// Fits the whole range of days into the chart as it is now.
    void Zoom() { m_days.fitInto(ClientWidth() - m_columns.Width()); }

    // Selection. A rebuild from within OnSelectCell or OnSelectWork counts as a veto.

    TRow *SelectedRow() const { return m_selectedRow; }
    TColumn *SelectedColumn() const { return m_selectedColumn; }
    TWork *SelectedWork() const { return m_selectedWork; }
    const TLink *SelectedLink() const { return m_links.Selected(); }
    /// The day that a popup menu was opened on, or -1.
    int SelectedDay() const { return m_selectedDay; }

    bool SelectCell(TRow *row, TColumn *column);
    bool SelectWork(TWork *work);
    void SelectRow(int index);
    // These leave the selected work first.
    void SelectPrevRow(int count);
    void SelectNextRow(int count);
    void selectPrevColumn();
    /// After the last column comes the row's first work.
    void selectNextColumn();

    // Coordinates, in the client area

    int ClientWidth() const { return m_clientSize.width(); }
    int ClientHeight() const { return m_clientSize.height(); }
    /// False until the plan is first shown. Selecting does not scroll until then.
    bool hasSize() const { return !m_clientSize.isEmpty(); }
    void setClientSize(QSize size);
    /// Right of the grid and below the header.
    gui::Rect chartRect() const { return {m_columns.Width(), m_columns.Height(), ClientWidth(), ClientHeight()}; }

    /// The day's left edge. Clipped, a day out of view lies just outside the chart.
    int DayToPixel(int day, bool clip = true) const;
    int PixelToDay(int x) const;
    /// The row's top; a row out of view lies just outside the rows.
    int RowToPixel(int row) const;
    int PixelToRow(int y) const;
    /// Where the day's left edge meets the middle of the row.
    QPoint pointOf(int day, int row) const { return {DayToPixel(day), RowToPixel(row) + m_rows.Height() / 2}; }
    TRow *GetRow(int y) const;
    TColumn *GetCol(int x) const;
    /// The column that dragging the header at x resizes, if any.
    TColumn *columnEdgeAt(int x) const;
    bool CellRect(int column, int row, gui::Rect &rect) const;
    int TextWidth(const QString &text) const;
    void IterateVisibleRows(const std::function<void(TRow *)> &callback) const;

    // Repainting. Only the first three have the picture drawn anew while a drag is running.

    void Invalidate() { invalidateColumns(0, ClientWidth()); }
    void InvalidateGrid() { invalidateColumns(0, m_columns.Width()); }
    void InvalidateGantt() { invalidateColumns(m_columns.Width(), ClientWidth()); }
    void InvalidateRow(int index);
    /// What the points span, and five pixels more.
    void InvalidateRect(QPoint a, QPoint b);
    void InvalidateRect(QPoint centre, int radius);
    void InvalidateRect(int left, int top, int right, int bottom) { repaintLater({left, top, right, bottom}); }

    virtual void ReleaseHint() {}

protected:
    // What a window adds.
    virtual void repaintLater(const gui::Rect & /*area*/) {}
    virtual void rangeChanged(const TRange & /*range*/) {}
    /// The former rows are gone and the new ones stand.
    virtual void rebuilt() {}
    virtual QFont textFont() const;

    /// Expires when the present rows go, by a rebuild or with the plan. To be taken before raising an event.
    std::weak_ptr<const void> watchRows() const { return m_rowsToken; }

    template <class Property, class Value>
    void change(Property &property, const Value &value)
    {
        if (std::exchange(property, value) != value)
            Invalidate();
    }

    QV_Colors m_colors;
    TColumns m_columns{*this};
    TDays m_days{*this};
    TRows m_rows{*this};
    TLinks m_links{*this};
    int m_selectedDay = -1;
    bool m_rebuilding = false;
    bool m_redraw = true;

private:
    friend class TRange;

    void addRows();
    void restoreSelection(RowKey row, std::int64_t workTag);
    bool leaveWork();
    void invalidateColumns(int left, int right);

    Smp_Node_Ex *m_root = nullptr;
    std::shared_ptr<const void> m_rowsToken = std::make_shared<char>();
    QSize m_clientSize{0, 0};
    QPointer<gui::ImageList> m_images;
    QPointer<gui::ImageList> m_checkImages;

    platform::DateTime m_startDate = 0;
    bool m_withoutDate = true;
    QString m_dateFormat = "DD MMM YYYY";
    std::vector<DateLine> m_dateLines;
    TBillingPeriod m_billingPeriod;

    TRow *m_selectedRow = nullptr;
    QPointer<TColumn> m_selectedColumn;
    TWork *m_selectedWork = nullptr;
};

} // namespace QV
