// The drop-down list.
#include "controls/edits/qv_combo.h"

#include "controls/edits/row_model.h"

#include <QApplication>
#include <QListView>
#include <QProxyStyle>

namespace {

/// Some styles open a menu over the field, which ignores DropDownCount and measures every item.
class DropListStyle : public QProxyStyle {
public:
    explicit DropListStyle(QObject *owner)
        : QProxyStyle(QApplication::style()->name())
    {
        setParent(owner);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void QV_combo::createList()
{
    QWidget::setStyle(new DropListStyle(this));
    auto *list = new QListView;
    list->setUniformItemSizes(true);
    setView(list);
    setItemDelegate(
        makeItemDelegate(*this, std::bind_front(&QV_combo::DrawItem, this), [this](int) { return ItemHeight(); }));
    // Installed after QComboBox's own filters, and so asked before them.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    list->window()->installEventFilter(this);
}

void QV_combo::SetDropdownMinWidth(int width)
{
    if (this->width() < width)
        view()->setMinimumWidth(width);
}

void QV_combo::showPopup()
{
    if (m_dropped || !isVisible())
        return;
    const QPointer<QWidget> alive = this;
    platform::fire(OnDropDown, this);
    if (!alive)
        return;
    QComboBox::showPopup();
    m_dropped = view()->isVisible();
    m_sinceDrop.start();
    m_pointerAtDrop = QCursor::pos();
    highlight(ItemIndex());
}

void QV_combo::hidePopup()
{
    const bool wasDropped = std::exchange(m_dropped, false);
    QComboBox::hidePopup();
    if (wasDropped)
        platform::fire(OnCloseUp, this);
}

int QV_combo::highlightedRow() const
{
    const QModelIndex current = view()->currentIndex();
    return view()->selectionModel()->isSelected(current) ? current.row() : -1;
}

void QV_combo::highlight(int row)
{
    view()->selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
    if (row < 0)
        view()->clearSelection();
}

bool QV_combo::listPressed(const QObject *receiver, const QMouseEvent &event)
{
    if (receiver == view()->viewport()) {
        m_pointerAtDrop.reset();
        return false;
    }
    // The first half of a double click on a cell opens its editor; the second must not close the list again.
    return m_capability.attached() && !m_sinceDrop.hasExpired(QApplication::doubleClickInterval()) &&
           rect().contains(mapFromGlobal(event.globalPosition().toPoint()));
}

bool QV_combo::listReleased(const QObject *receiver, const QMouseEvent &event)
{
    // A list that opened during a press gets that press's release, on which QComboBox would close it or choose an item.
    const bool stayed = m_pointerAtDrop && (event.globalPosition().toPoint() - *m_pointerAtDrop).manhattanLength() <
                                               QApplication::startDragDistance();
    const QPoint point = event.position().toPoint();
    if (stayed || receiver != view()->viewport() || !view()->viewport()->rect().contains(point))
        return true;

    // QComboBox would close the list first and change the item afterwards.
    const QPointer<QWidget> alive = this;
    choose(view()->indexAt(point).row());
    if (alive)
        hidePopup();
    return true;
}

bool QV_combo::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_dropped)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        this->event(event);
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return listPressed(watched, *static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return listReleased(watched, *static_cast<QMouseEvent *>(event));
    case QEvent::Hide:
        // Qt closes popups by itself, for one when the application loses the focus.
        platform::post(this, [this] {
            if (!view()->isVisible())
                hidePopup();
        });
        return false;
    default:
        return false;
    }
}
