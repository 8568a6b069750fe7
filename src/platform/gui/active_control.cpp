#include "platform/gui/active_control.h"

#include "platform/gui/control.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace gui {
namespace {

bool holds(const QWidget *outer, const QWidget *inner)
{
    return outer && inner && (outer == inner || outer->isAncestorOf(inner));
}

/// A child of the window that remembers which controls are entered and brings that in line with the focus.
class Tracker : public QObject {
public:
    static Tracker *find(const QWidget *widget)
    {
        const QObjectList &children = widget->window()->children();
        const auto found =
            std::ranges::find_if(children, [](QObject *child) { return dynamic_cast<Tracker *>(child); });
        return found == children.end() ? nullptr : static_cast<Tracker *>(*found);
    }

    static Tracker &of(QWidget *widget)
    {
        Tracker *tracker = find(widget);
        return tracker ? *tracker : *new Tracker(widget->window());
    }

    bool isEntered(const QWidget *control) const { return std::ranges::count(m_entered, control) != 0; }

    bool activate(QWidget *target)
    {
        // A message box shown by an exit handler gives the focus back before the handler has had its say.
        if (target == m_awaitingExit)
            return true;

        const QPointer<Tracker> self = this;
        const QPointer<QWidget> wanted = target;
        const int turn = ++m_turn;
        // A handler may destroy the window or the target, or start a move of its own, which then wins.
        const auto overtaken = [&] { return !self || !wanted || turn != m_turn; };
        m_dropPress = false;
        giveFocus(target);

        while (const QPointer<QWidget> control = takeControlToLeave(target)) {
            const QPointer<QWidget> outerAwaiting = std::exchange(m_awaitingExit, wanted);
            const bool refused = platform::guarded([&] { return !hooksOf(control)->DoExit(); });
            if (!self)
                return false;
            m_awaitingExit = outerAwaiting;
            if (refused && control) {
                returnTo(control);
                return false;
            }
            if (overtaken())
                return wanted && holds(wanted, activeControl(wanted));
        }
        while (QWidget *control = nextControlToEnter(target)) {
            m_entered.emplace_back(control);
            platform::guarded([&] { hooksOf(control)->DoEnter(); });
            if (overtaken())
                break;
        }
        return true;
    }

protected:
    /// Qt moves the focus before it delivers the press that moved it; after a refusal that press must not count.
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        return m_dropPress && event->type() == QEvent::MouseButtonPress && receiver->isWidgetType() &&
               std::exchange(m_dropPress, false);
    }

private:
    explicit Tracker(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });
    }

    void followFocus(QWidget *now)
    {
        if (m_givingFocus || !now || now->window() != m_window || !m_window->isVisible())
            return;
        const QPointer<Tracker> self = this;
        if (activate(now) || !self)
            return;
        m_dropPress = true;
        qApp->installEventFilter(this);
        platform::post(this, [this] { qApp->removeEventFilter(this); });
    }

    void giveFocus(QWidget *target)
    {
        const bool wasGiving = std::exchange(m_givingFocus, true);
        if (m_window->focusWidget() != target)
            target->setFocus(Qt::OtherFocusReason);
        m_givingFocus = wasGiving;
    }

    void returnTo(QWidget *control)
    {
        if (isEntered(control))
            return;
        m_entered.emplace_back(control);
        giveFocus(control);
    }

    QWidget *takeControlToLeave(const QWidget *target)
    {
        std::erase_if(m_entered, [](const QPointer<QWidget> &control) { return !hooksOf(control); });
        const auto found = std::find_if(m_entered.rbegin(), m_entered.rend(),
                                        [&](QWidget *control) { return !holds(control, target); });
        if (found == m_entered.rend())
            return nullptr;
        QWidget *control = *found;
        m_entered.erase(std::next(found).base());
        return control;
    }

    QWidget *nextControlToEnter(QWidget *target) const
    {
        QWidget *outermost = nullptr;
        for (QWidget *widget = target; !widget->isWindow(); widget = widget->parentWidget()) {
            if (hooksOf(widget) && !isEntered(widget))
                outermost = widget;
        }
        return outermost;
    }

    QWidget *m_window;
    std::vector<QPointer<QWidget>> m_entered; ///< outermost first
    QPointer<QWidget> m_awaitingExit;         ///< the target of the move whose exit handler is running
    int m_turn = 0;
    bool m_givingFocus = false;
    bool m_dropPress = false;
};

} // namespace

QWidget *activeControl(const QWidget *widget)
{
    QWidget *focused = widget->window()->focusWidget();
    return focused == widget->window() ? nullptr : focused;
}

bool canFocus(const QWidget *widget)
{
    return widget &&
           (widget->isWindow() || (widget->isVisibleTo(widget->window()) && widget->isEnabledTo(widget->window())));
}

bool setActiveControl(QWidget *control)
{
    return canFocus(control) && Tracker::of(control).activate(control);
}

QWidget *findTabStop(QWidget *control, bool forward, const std::function<bool(const QWidget *)> &isAcceptable)
{
    QWidget *widget = control;
    do {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        const bool isTabStop = (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && !widget->isWindow();
        if (isTabStop && widget->window() == control->window() && isAcceptable(widget))
            return widget;
    } while (widget != control);
    return nullptr;
}

void selectNext(QWidget *control, bool forward)
{
    setActiveControl(findTabStop(control, forward, canFocus));
}

bool isEntered(const QWidget *control)
{
    const Tracker *tracker = Tracker::find(control);
    return tracker && tracker->isEntered(control);
}

void leaveControl(QWidget *control)
{
    QWidget *heir = control->parentWidget();
    while (heir && !heir->isWindow() && !(heir->focusPolicy() != Qt::NoFocus && canFocus(heir)))
        heir = heir->parentWidget();
    setActiveControl(heir);
}

void trackActiveControl(QWidget *widget)
{
    Tracker::of(widget);
}

} // namespace gui
