// The plan as a widget: its life, painting, scroll bars, popup menus and hints.
#include "plan/plan.h"

#include "controls/drawing/color_math.h"
#include "controls/drawing/primitives.h"
#include "controls/drawing/tree_lines.h"
#include "controls/drawing/utf_text.h"
#include "foundation/trees/smp_node_ex.h"
#include "plan/hint.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

namespace QV {

TPlan::TPlan(QWidget *parent)
    : Control(parent)
    , m_hint(new THint(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // paintEvent() covers the exposed area from the buffer, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    m_colors.OnChange = [this](QV_Colors *) { onColorsChange(); };
    onColorsChange();

    const auto attach = [this](QScrollBar *bar, TRange *range) {
        range->updateScroll();
        platform::connectGuarded(bar, &QScrollBar::valueChanged, this,
                                 [this, bar, range] { onScrollBar(*range, bar->value()); });
    };
    attach(horizontalScrollBar(), &m_days);
    attach(verticalScrollBar(), &m_rows);
}

TPlan::~TPlan()
{
    // Without a call to Init() there is no name, and the columns are not saved.
    if (!m_layoutName.isEmpty())
        m_columns.Save(m_layoutName);
}

bool TPlan::Init(const QString &layoutName)
{
    m_layoutName = layoutName;
    return m_columns.Load(layoutName);
}

void TPlan::setImageIndex(int which, int index)
{
    if (which >= imLink && which <= imDeadline)
        change(m_imageIndices[which], index);
}

void TPlan::onColorsChange()
{
    m_colors.AdjustGradientColors(m_headerUpper, m_headerLower);
    m_lightLine = m_colors.GradientHi();
    m_darkLine = OffsetColor(m_lightLine, -15);
    Invalidate();
    update();
}

void TPlan::Resize()
{
    setClientSize(viewport()->size());
}

bool TPlan::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut || type == QEvent::Hide)
        ReleaseHint();
    const bool handled = Control::event(event);
    // Paint events of the viewport go through viewportEvent(), so this one is for the widget
    // itself. The frame is drawn after the base class has handled the event, or the base class
    // would paint over it.
    if (type == QEvent::Paint) {
        QPainter painter(this);
        gui::Canvas canvas(painter);
        gui::Rect frame = gui::Rect::of(frameRect());
        Frame3D(canvas, frame, m_colors.BorderLo(), m_colors.BorderHi(), frameWidth());
    }
    return handled;
}

bool TPlan::viewportEvent(QEvent *event)
{
    return platform::guarded([&] {
        if (event->type() == QEvent::Leave) {
            ReleaseHint();
            if (dragIs<DayHint>())
                endDrag();
        }
        return Control::viewportEvent(event);
    });
}

void TPlan::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    // The size is in device pixels and is rounded: 701 pixels at a ratio of 1.25 make 876.25,
    // which becomes 876. The extra pixel covers the lost fraction.
    const QSize needed = m_buffer.size().expandedTo(viewport()->size() * ratio + QSize(1, 1));
    if (needed != m_buffer.size() || ratio != m_buffer.devicePixelRatio()) {
        // A new pixmap has undefined content, hence the fill and the forced redraw.
        m_buffer = QPixmap(needed);
        m_buffer.setDevicePixelRatio(ratio);
        m_buffer.fill(gui::toQColor(m_color));
        m_redraw = true;
    }
    // The flag is tested first so that it is cleared on every paint. While a drag shows feedback
    // and nothing has set the flag, the buffer is reused and only the overlay from
    // DrawDynamicState() is drawn anew on top of it.
    if (std::exchange(m_redraw, false) || !dragHasFeedback())
        Draw();

    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, m_buffer);
    gui::Canvas canvas(painter);
    DrawDynamicState(canvas);
}

void TPlan::repaintLater(const gui::Rect &area)
{
    viewport()->update(area.toQRect());
}

void TPlan::rangeChanged(const TRange &range)
{
    // Setting range and value makes the bar emit valueChanged, which leads to onScrollBar(); the
    // flag makes that return at once. The rollback restores the former value, so nested calls keep
    // the guard up.
    const QScopedValueRollback setting(m_settingScrollBar, true);
    QScrollBar *bar = range.ScrollBar() == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    bar->setRange(range.getBegin(), range.maxFirst());
    bar->setSingleStep(range.Step());
    bar->setPageStep(range.pageSize());
    // The value has to follow the range, because the bar clamps it to the limits it has at that
    // moment.
    bar->setValue(range.First());
    placeEditor();
}

void TPlan::onScrollBar(TRange &range, int position)
{
    if (m_settingScrollBar)
        return;
    // Becomes null if the widget is destroyed during the calls below. The range is a member of the
    // widget, so it may only be used again after this check.
    const QPointer<TPlan> alive = this;
    // Rows move only once an open editor has been confirmed, while days scroll regardless. If the
    // editor refuses, the range stays put and updateScroll() is still called, as the bar has
    // already moved.
    if (range.ScrollBar() == Qt::Horizontal || confirmEditor())
        range.Scroll(position, scTrack);
    if (alive)
        range.updateScroll();
}

void TPlan::wheelEvent(QWheelEvent *event)
{
    // Purely horizontal wheel movement is left to the base class, which passes it on to the scroll
    // bars.
    if (event->angleDelta().y() == 0) {
        Control::wheelEvent(event);
        return;
    }
    event->accept();
    if (dragIs<DayHint>())
        endDrag();

    // One notch is 120 units, so 240 gives 2 and -120 gives -1. Positive means away from the user,
    // which leads to earlier days or rows; that is why notches are subtracted below.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (event->modifiers() & Qt::ControlModifier) {
        m_days.scrollTo(m_days.First() - notches * m_days.Step());
        return;
    }
    if (!confirmEditor())
        return;
    if (useWinScrolling)
        m_rows.scrollTo(m_rows.First() - notches);
    else if (notches < 0)
        SelectNextRow(-notches);
    else
        SelectPrevRow(notches);
}

void TPlan::setPopup(int which, QMenu *menu)
{
    if (which >= ppWork && which <= ppGrid)
        m_popups[which] = menu;
}

QMenu *TPlan::popupOf(TPopupEnum which) const
{
    // The QPointer is null once the menu has been deleted elsewhere, and the cast then yields null
    // too.
    return qobject_cast<QMenu *>(m_popups.at(which));
}

QMenu *TPlan::PopupMenu() const
{
    return qobject_cast<QMenu *>(m_popupMenu);
}

void TPlan::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
}

void TPlan::Popup(TPopupEnum which, int x, int y, bool markDay)
{
    QMenu *menu = popupOf(which);
    if (m_locked || !menu)
        return;
    if (markDay) {
        InvalidateRect({x, y}, 2 * m_days.Width());
        // In a narrow time scale the pin is larger than that.
        InvalidateGantt();
    }
    menu->popup(viewport()->mapToGlobal(QPoint(x, y)));
}

void TPlan::contextMenuEvent(QContextMenuEvent *event)
{
    // A mouse press may already have opened one of the other menus. The event is then accepted
    // without opening a second menu; with no menu at all it is ignored and goes on to the parent.
    const bool ownMenuIsOpen = QApplication::activePopupWidget();
    event->setAccepted(ownMenuIsOpen || PopupMenu());
    if (!ownMenuIsOpen && PopupMenu() && !m_locked)
        PopupMenu()->popup(event->globalPos());
}

TCell TPlan::filledCell(TRow *row, TColumn *column)
{
    TCell cell(row, column);
    // DrawCell() fires the same event, so the hint is measured from the text and font that the
    // handler gives the drawn cell.
    platform::fire(OnCellSetData, this, cell);
    return cell;
}

int TPlan::treeOffset(const TRow *row) const
{
    return GetNodeOffset(row->Node(), Root()->level(), true);
}

void TPlan::ActivateHint(TColumn *column, TRow *row)
{
    // Further calls for the same cell leave its hint alone. The stored pointers are only compared,
    // so they may outlive their row or column.
    if (m_hintCell.first == row && m_hintCell.second == column)
        return;
    ReleaseHint();
    const TCell cell = filledCell(row, column);
    if (!(cell.drawFlags & TCell::Text) || cell.value.text.isEmpty())
        return;

    gui::Canvas canvas(cell.fontStyle.appliedTo(font()));
    // DT_CALCRECT draws nothing but shrinks the rectangle to the text, so it starts out
    // practically unlimited in width.
    gui::Rect measured{0, 0, QWIDGETSIZE_MAX, m_rows.Height()};
    UTF_Text(cell.value.text).DrawTextW(canvas, measured, DT_CALCRECT | DT_SINGLELINE);
    const int left = cell.rect.left + (column->DrawTree() ? treeOffset(row) : 0);
    // A text 60 pixels wide that starts at 100 gives 168. In a cell that ends at 150 the hint
    // appears; in one that ends at 168 or beyond, the text counts as fitting.
    const int right = left + measured.width() + 8;
    if (right <= cell.rect.right)
        return;

    const QPoint origin = viewport()->mapToGlobal(QPoint(0, 0));
    const gui::Rect area{left - 1, cell.rect.top - 1, right, cell.rect.bottom - 4};
    m_hint->setFont(canvas.font);
    m_hint->ActivateHint(area.translated(origin.x(), origin.y()), cell.value.text);
    m_hintCell = {row, column};
}

void TPlan::ReleaseHint()
{
    m_hintCell = {};
    m_hint->hide();
}

} // namespace QV
