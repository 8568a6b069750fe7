#include "controls/dialogs/wait_bars.h"

#include "foundation/files/qvfl.h"

#include <climits>

namespace {

int percentOf(std::int64_t position, std::int64_t total)
{
    const double percent = total == 0 ? double(position) : double(position) * 100.0 / double(total);
    return static_cast<int>(std::clamp<double>(percent, INT_MIN, INT_MAX));
}

} // namespace

void Common_Bar::create_bar(bool canStop, ERROR_msg message, const MessageArguments &arguments)
{
    delete_bar();
    m_dialog = std::make_unique<Tdlg_wait_bar>();
    m_dialog->show(get_bar_type(), canStop, message, arguments);
    m_dialog->repaint();
}

void Common_Bar::set_message(ERROR_msg message, const MessageArguments &arguments)
{
    set_message(format_message(message, arguments));
}

void Common_Bar::set_message(const QString &text)
{
    if (m_dialog)
        m_dialog->set_message(get_bar_type() == BT_WAIT ? BT_WAIT : BT_PROGRESS, text);
}

void Common_Bar::set_caption(const QString &text)
{
    if (m_dialog)
        m_dialog->setWindowTitle(text);
}

Wait_Bar::Wait_Bar(bool canStop, ERROR_msg message, const MessageArguments &arguments)
{
    create_bar(canStop, message, arguments);
}

Progress_Bar::Progress_Bar(bool canStop, ERROR_msg message, const MessageArguments &arguments)
    : Progress_Bar(0, canStop, message, arguments)
{
}

Progress_Bar::Progress_Bar(int total, bool canStop, ERROR_msg message, const MessageArguments &arguments)
{
    init(total, canStop, message, arguments);
}

void Progress_Bar::init(int total, bool canStop, ERROR_msg message, const MessageArguments &arguments)
{
    m_total = total;
    m_step = 0;
    m_stepCount = 0;
    create_bar(canStop, message, arguments);
}

bool Progress_Bar::update(unsigned position, bool force)
{
    return showPercent(percentOf(position, m_total), force);
}

bool Progress_Bar::update_step(bool force, long count, bool add)
{
    if (count != 0) {
        m_stepCount = add ? m_stepCount + count : count;
        m_step = 0;
        return true;
    }
    return m_step < m_stepCount && update(++m_step * 100 / m_stepCount, force);
}

bool Progress_Bar::update_steps(long steps)
{
    if (m_stepCount == 0 || m_step >= m_stepCount)
        return false;
    return update(std::exchange(m_step, m_step + steps) * 100 / m_stepCount, true);
}

File_Progress_Bar::File_Progress_Bar(int handle, ERROR_msg message, const MessageArguments &arguments)
{
    init(handle, message, arguments);
}

void File_Progress_Bar::init(int handle, ERROR_msg message, const MessageArguments &arguments)
{
    m_handle = handle;
    m_length = qvfl_filelength(handle);
    m_percent = 0;
    create_bar(false, message, arguments);
}

bool File_Progress_Bar::update()
{
    const int percent = m_length == 0 ? 100 : percentOf(qvfl_tell(m_handle), m_length);
    return std::exchange(m_percent, percent) != percent && showPercent(percent, false);
}

Double_Progress_Bar::Double_Progress_Bar(bool canStop, ERROR_msg message, const MessageArguments &arguments)
    : Double_Progress_Bar(0, 0, canStop, message, arguments)
{
}

Double_Progress_Bar::Double_Progress_Bar(int itemTotal, int overallTotal, bool canStop, ERROR_msg message,
                                         const MessageArguments &arguments)
{
    init(itemTotal, overallTotal, canStop, message, arguments);
}

void Double_Progress_Bar::init(int itemTotal, int overallTotal, bool canStop, ERROR_msg message,
                               const MessageArguments &arguments)
{
    m_itemTotal = itemTotal;
    m_overallTotal = overallTotal;
    m_overallPosition = 0;
    if (dont_show_double_bar)
        delete_bar();
    else
        create_bar(canStop, message, arguments);
}

bool Double_Progress_Bar::update(unsigned position, bool force)
{
    const int percent = percentOf(position, m_itemTotal);
    if (!showPercent(percent, force))
        return false;
    if (m_overallTotal == 0 || percent == 0)
        return true;
    return showOverall(static_cast<int>((std::int64_t{m_overallPosition} * 100 + percent) / m_overallTotal), false);
}

bool Double_Progress_Bar::update_main(unsigned position, bool force)
{
    m_overallPosition = position;
    return showOverall(percentOf(position, m_overallTotal), force);
}

void Double_Progress_Bar::set_message_main(const QString &text)
{
    if (dialog())
        dialog()->set_message(BT_DOUBLE_PROGRESS, text);
}
