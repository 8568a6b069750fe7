/*
 * Runs the dialog of a long operation, either an animated wait text or one or two progress bars.
 * show() sets the layout up for the bar type, pauses the timers of the application's windows and
 * runs the event loop once. After that the caller's own update calls pass through advance(), which
 * decides whether there is anything to do, and pump(), which handles events and reports whether
 * the stop button was pressed. hide(), also reached from the destructor, restores the previous
 * window and restarts the paused timers.
 */
#include "controls/dialogs/dlg_wait_bar.h"

#include "controls/dialogs/form_parts.h"
#include "controls/panels/qv_panel.h"
#include "controls/panels/qv_progress_bar.h"
#include "foundation/text/localization.h"
#include "platform/gui/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <chrono>

namespace {

constexpr std::uint32_t pumpInterval = 201;
constexpr int barPanelHeight = 18;
constexpr int textWidth = 200;
constexpr int minimumWaitTextHeight = 50;
constexpr int animationWidth = 50;
constexpr int minimumProgressWidth = 500;

// The count is cut to 32 bits and wraps after about 49.7 days. Callers only subtract two readings
// as unsigned numbers, which stays right across a wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
std::uint32_t steadyMilliseconds()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

/// One line that loses its middle when it is too long.
class PathLabel : public QLabel {
public:
    // A width of 0 keeps a long path from widening the dialog; the layout gives the label its real
    // width, and paintEvent() shortens the text to that.
    QSize sizeHint() const override { return {0, fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawText(rect(), Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
    }
};

/// A raised panel, as those inside the dialog's frame are.
QV_Panel *addRaisedPanel(QWidget &parent, const char *name, QBoxLayout::Direction direction, int borderWidth = 0)
{
    QV_Panel *panel = addPanel(parent, name, direction, borderWidth);
    panel->setBevelOuter(bvRaised);
    return panel;
}

/// At the bottom of its panel, which the label above it fills.
QProgressBar *addProgressBar(QV_Panel &parent, const char *panelName, const char *name)
{
    auto *bar = new QProgressBar;
    bar->setObjectName(name);
    bar->setTextVisible(false);
    bar->setValue(0);
    // An explicit minimum height overrides the one the style suggests, so the bar can fit into its
    // panel of fixed height.
    bar->setMinimumHeight(1);
    QV_Panel *panel = addRaisedPanel(parent, panelName, QBoxLayout::LeftToRight);
    panel->setFixedHeight(barPanelHeight);
    panel->layout()->addWidget(bar);
    return bar;
}

/// The room that a panel's bevel and border take on each side, as the dialog's sizes count it.
int padOf(const QV_Panel &panel)
{
    return panel.BevelWidth() + panel.BorderWidth();
}

/// The application's main form is the host's main window.
QWidget *applicationMainForm()
{
    // Takes the first visible main window. With none the result is null, and update_design() then
    // centres the dialog on the screen.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

// Each dialog reads its start time through this pointer while it is constructed, so a replacement
// has to be set before that.
Tdlg_wait_bar::Clock Tdlg_wait_bar::clock = steadyMilliseconds;

Tdlg_wait_bar::Tdlg_wait_bar(QWidget *ownerForm)
    : m_ownerForm(ownerForm ? ownerForm : applicationMainForm())
{
    setObjectName("dlg_wait_bar");
    setWindowTitle(GetLocalizationText(TXT_PROGRESS_PLEASE_WAIT));
    // Only the title is asked for, which leaves out the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The operation runs events from inside its own calls. Without modality the user could start
    // other commands in the main window in the middle of it.
    setWindowModality(Qt::ApplicationModal);
    gui::setTightLayout(*this, QBoxLayout::TopToBottom);

    m_mainPanel = addPanel(*this, "pnl_main", QBoxLayout::TopToBottom, 2);
    m_waitPanel = addRaisedPanel(*m_mainPanel, "pnl_wait_bar", QBoxLayout::LeftToRight, 4);
    m_animation = new QV_progress_bar;
    m_animation->setObjectName("animate");
    m_animation->setParentColor(true);
    m_animation->setFixedWidth(48);
    m_waitPanel->layout()->addWidget(m_animation);
    m_labels[BT_WAIT] = addLabel(*m_waitPanel, "lbl_wait_bar");
    m_labels[BT_WAIT]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_overallPanel = addRaisedPanel(*m_mainPanel, "pnl_progress_main", QBoxLayout::TopToBottom, 4);
    m_labels[BT_DOUBLE_PROGRESS] = new PathLabel;
    m_labels[BT_DOUBLE_PROGRESS]->setObjectName("lbl_progress_main");
    m_labels[BT_DOUBLE_PROGRESS]->setTextFormat(Qt::PlainText);
    m_overallPanel->layout()->addWidget(m_labels[BT_DOUBLE_PROGRESS]);
    m_overall.bar = addProgressBar(*m_overallPanel, "QV_Panel3", "progress_main");

    m_itemPanel = addRaisedPanel(*m_mainPanel, "pnl_progress", QBoxLayout::TopToBottom, 4);
    m_labels[BT_PROGRESS] = addLabel(*m_itemPanel, "lbl_progress");
    m_labels[BT_PROGRESS]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_item.bar = addProgressBar(*m_itemPanel, "pnl_progress_bar", "progress");

    addRule(*this, "QV_Panel1");
    m_stopPanel = addPanel(*this, "pnl_stop", QBoxLayout::LeftToRight);
    gui::setTag(m_stopPanel, 2);
    m_stopPanel->layout()->setContentsMargins(8, 6, 12, 6);
    m_remainingTime = addLabel(*m_stopPanel, "lbl_remaining_time");
    m_stopButton = new QPushButton(GetLocalizationText(TXT_WARNING_CANCEL));
    m_stopButton->setObjectName("btn_stop");
    m_stopButton->setDefault(true);
    // The size is a minimum, and a longer translated caption still widens the button: a hint of
    // 110 x 23 gives 110 x 25.
    m_stopButton->setFixedSize(m_stopButton->sizeHint().expandedTo({90, 25}));
    m_stopPanel->layout()->addWidget(m_stopButton);
    // The 12 pixels are the panel's top and bottom margins, 6 each.
    m_stopPanel->setFixedHeight(m_stopButton->height() + 12);
    connect(m_stopButton, &QPushButton::clicked, this, &Tdlg_wait_bar::btn_stop_click);
}

Tdlg_wait_bar::~Tdlg_wait_bar()
{
    // A dialog destroyed while it shows must still restart the timers it paused. After an earlier
    // hide() this call does nothing.
    hide();
}

bool Tdlg_wait_bar::show(BarType type, bool canStop, ERROR_msg message, const MessageArguments &arguments)
{
    prepare_show(type, canStop, message, arguments);
    // Has to be read before the dialog appears, since the dialog may then become the active window
    // itself.
    m_previousWindow = QApplication::activeWindow();
    TSizeForm::show();
    on_show();
    return true;
}

// Sets m_type and the label texts, which update_design() measures. Both progress types put the
// message above the item's bar; the overall bar's label starts empty and is filled through
// set_message().
void Tdlg_wait_bar::prepare_show(BarType type, bool canStop, ERROR_msg message, const MessageArguments &arguments)
{
    m_type = type;
    m_waitPanel->setVisible(type == BT_WAIT);
    m_itemPanel->setVisible(type != BT_WAIT);
    m_overallPanel->setVisible(type == BT_DOUBLE_PROGRESS);
    // Without the label beside it the button is centred.
    m_remainingTime->setVisible(type != BT_WAIT);
    m_stopButton->setVisible(canStop);
    set_message(type == BT_WAIT ? BT_WAIT : BT_PROGRESS, format_message(message, arguments));
    set_message(BT_DOUBLE_PROGRESS, {});
}

void Tdlg_wait_bar::hide()
{
    // Keeps a repeated call from activating the previous window again at a later moment.
    if (!isVisible())
        return;
    TSizeForm::hide();
    if (m_previousWindow)
        m_previousWindow->activateWindow();
    on_hide();
}

void Tdlg_wait_bar::set_message(BarType label, const QString &text)
{
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends of
    // the range.
    if (static_cast<std::size_t>(label) < m_labels.size())
        m_labels[label]->setText(text);
}

void Tdlg_wait_bar::reject()
{
    // The base class is not called, so Escape leaves the dialog open. The button is invisible when
    // stopping is not allowed, and the key is then ignored.
    if (m_stopButton->isVisible())
        btn_stop_click();
}

void Tdlg_wait_bar::update_design()
{
    set_progress_color_red(m_item.bar);
    set_progress_color_red(m_overall.bar);

    // The text is measured in its usual width; a longer word widens the dialog.
    const QLabel &label = *m_labels[m_type == BT_WAIT ? BT_WAIT : BT_PROGRESS];
    // The rectangle starts at 0, so right() + 1 is its width. A word wider than textWidth cannot
    // be wrapped and makes it larger.
    const QRect text = label.fontMetrics().boundingRect(0, 0, textWidth, 0, Qt::TextWordWrap, label.text());
    int width = 0;
    int height = 0;
    if (m_type == BT_WAIT) {
        const int pad = padOf(*m_waitPanel);
        // With a pad of 5, a text 180 wide and 32 high gives 180 + 10 + 50 = 240 by 50 + 10 = 60.
        width = text.right() + 1 + 2 * pad + animationWidth;
        height = std::max(text.height(), minimumWaitTextHeight) + 2 * pad;
    } else {
        const int pad = padOf(*m_itemPanel);
        width = 2 * pad + std::max(textWidth, text.right() + 1);
        height = 4 * pad + text.height() + barPanelHeight;
    }
    if (m_type == BT_DOUBLE_PROGRESS) {
        m_overallPanel->setFixedHeight(m_labels[BT_DOUBLE_PROGRESS]->fontMetrics().height() + barPanelHeight +
                                       4 * padOf(*m_overallPanel));
        height += m_overallPanel->height();
    }
    const int pad = padOf(*m_mainPanel);
    width += 2 * pad;
    height += 2 * pad + m_stopPanel->height();
    if (m_type != BT_WAIT)
        width = std::max(width, minimumProgressWidth);
    // The stop button never goes beyond the dialog.
    width = std::max(width, m_stopButton->width() + 20);
    setMinimumWidth(width);
    resize(width, height);
    TSizeForm::update_design();

    // Comes after the resize, as the position depends on the final frame: an area from 100, 1000
    // wide, puts a frame of 520 at 100 + 480 / 2 = 340.
    const QRect area = m_ownerForm ? m_ownerForm->frameGeometry() : screen()->geometry();
    move(area.left() + (area.width() - frameGeometry().width()) / 2,
         area.top() + (area.height() - frameGeometry().height()) / 2);
}

void Tdlg_wait_bar::set_progress_color_red(QProgressBar *bar)
{
    QPalette colors = bar->palette();
    colors.setColor(QPalette::Highlight, QColor(0xDA, 0x26, 0x26));
    bar->setPalette(colors);
}

void Tdlg_wait_bar::on_show()
{
    disable_timers();
    if (m_type == BT_WAIT)
        m_animation->Start();
    m_item.lastPump = clock();
    // Dated back by a whole interval, so that the first call for the overall bar runs the event
    // loop even if its percentage is still 0.
    m_overall.lastPump = m_item.lastPump - pumpInterval;
    pump();
}

void Tdlg_wait_bar::on_hide()
{
    enable_timers();
    m_animation->Stop();
}

void Tdlg_wait_bar::disable_timers()
{
    for (const QWidget *form : QApplication::topLevelWidgets()) {
        for (QTimer *timer : form->findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
            // Takes only running timers of exactly the QTimer class; derived ones go on. A timer
            // already stopped is not recorded, so enable_timers() won't start it and a second pass
            // adds no duplicates.
            if (timer->isActive() && timer->metaObject() == &QTimer::staticMetaObject) {
                timer->stop();
                m_pausedTimers.emplace_back(timer);
            }
        }
    }
}

void Tdlg_wait_bar::enable_timers()
{
    // The list is emptied before any timer starts, so each is restarted once. Timers deleted
    // meanwhile have become null. start() begins the full interval anew: a 1000 ms timer paused
    // after 700 ms waits another 1000.
    for (const QPointer<QTimer> &timer : std::exchange(m_pausedTimers, {})) {
        if (timer)
            timer->start();
    }
}

bool Tdlg_wait_bar::advance(Gauge &gauge, int percent, bool force)
{
    const std::uint32_t now = clock();
    // A changed percentage, even a lower one, passes at once. An unchanged one waits until 201 ms
    // have gone by.
    if (percent == gauge.percent && now - gauge.lastPump < pumpInterval && !force)
        return false;
    gauge.lastPump = now;
    gauge.percent = percent;
    // The gauge keeps the raw percentage for the next comparison, while the bar, which ignores
    // values outside its range, gets the clamped one: 120 shows as 100.
    gauge.bar->setValue(std::clamp(percent, 0, 100));
    return true;
}

bool Tdlg_wait_bar::pump()
{
    // A waiting click on the stop button is delivered here, so m_stopped is read only afterwards.
    QCoreApplication::processEvents();
    return !m_stopped;
}

bool Tdlg_wait_bar::update_percent(int percent, bool force)
{
    // A skipped call still reports an earlier stop, so the caller's loop can end without waiting
    // for the next pump.
    if (!advance(m_item, percent, force))
        return !m_stopped;
    if (show_remaining_time)
        update_remaining_time();
    return pump();
}

bool Tdlg_wait_bar::update_percent_main(int percent, bool force)
{
    return advance(m_overall, percent, force) ? pump() : !m_stopped;
}

bool Tdlg_wait_bar::update()
{
    // Repeats the last percentage, so it mostly just keeps the dialog alive. With the bar at 100
    // each call is forced.
    return advance(m_item, m_item.percent, m_item.bar->value() == 100) ? pump() : !m_stopped;
}

void Tdlg_wait_bar::update_remaining_time()
{
    // Relies on advance() having just stored the current time in lastPump. Time counts from the
    // dialog's construction, not from show().
    const std::uint32_t elapsed = m_item.lastPump - m_start;
    if (elapsed - m_estimatedAt < 1000)
        return;
    // Stored even when there is no percentage to reckon with yet, so the next attempt is also a
    // second away.
    m_estimatedAt = elapsed;
    if (m_item.percent <= 0)
        return;

    // Assumes the rest goes at the average pace so far. 25% after 30 s gives 75 * 30 / 25 = 90 s,
    // shown as 1 min. since the division drops the remainder; 50% after 20 s gives 20 s. At 100%
    // or more the text is cleared.
    const auto seconds = static_cast<std::int64_t>((100.0 - m_item.percent) * (elapsed / 1000.0) / m_item.percent);
    m_remainingTime->setText(seconds <= 0   ? QString()
                             : seconds > 60 ? platform::format(u"Pozostały szacowany czas: %d min.", seconds / 60)
                                            : platform::format(u"Pozostały szacowany czas: %d s.", seconds));
}
