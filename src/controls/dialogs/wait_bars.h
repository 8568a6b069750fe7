// A long operation creates one of these bars, reports its progress in its loop, and lets the bar go out of scope.
// The progress calls answer false once the user has pressed the stop button.
#pragma once

#include "controls/dialogs/dlg_wait_bar.h"
#include "foundation/archive/archive_progress.h"

#include <memory>

class Common_Bar {
public:
    virtual ~Common_Bar() = default;
    virtual BarType get_bar_type() const = 0;

    /// Replaces the dialog, if there is one. Without a dialog every operation does nothing.
    void create_bar(bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    void delete_bar() { m_dialog.reset(); }
    Tdlg_wait_bar *dialog() const { return m_dialog.get(); }

    /// Of a double bar, these set the item's label.
    void set_message(ERROR_msg message, const MessageArguments &arguments = {});
    void set_message(const QString &text);
    void set_caption(const QString &text);

protected:
    bool showPercent(int percent, bool force) { return !m_dialog || m_dialog->update_percent(percent, force); }

private:
    std::unique_ptr<Tdlg_wait_bar> m_dialog;
};

/// A message and an animation, which runs while the caller lets events through, as with dialog()->update().
class Wait_Bar : public Common_Bar {
public:
    Wait_Bar(bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    BarType get_bar_type() const final { return BT_WAIT; }
};

/// With a total of 0, positions are percentages.
class Progress_Bar : public Common_Bar, public Archive_Progress {
public:
    Progress_Bar(bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    Progress_Bar(int total, bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    void init(int total, bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    BarType get_bar_type() const final { return BT_PROGRESS; }

    bool update(unsigned position, bool force) override;
    /// With `count` 0 it takes one step, and answers false when none is left. Any other count sets the number of
    /// steps, or adds to it, and starts them again.
    bool update_step(bool force, long count = 0, bool add = false);
    /// Shows the steps done so far, and then counts the given ones.
    bool update_steps(long steps) override;

private:
    int m_total = 0;
    long m_step = 0;
    long m_stepCount = 0;
};

/// Follows the position of a qvfl file. It has no stop button.
class File_Progress_Bar : public Common_Bar {
public:
    File_Progress_Bar(int handle, ERROR_msg message, const MessageArguments &arguments = {});
    void init(int handle, ERROR_msg message, const MessageArguments &arguments = {});
    BarType get_bar_type() const final { return BT_PROGRESS; }

    /// False while the percentage is unchanged.
    bool update();

private:
    int m_handle = -1;
    std::int64_t m_length = 0;
    int m_percent = 0;
};

/// An overall bar above that of the current item.
class Double_Progress_Bar : public Common_Bar {
public:
    /// Bars made meanwhile show nothing.
    static inline bool dont_show_double_bar = false;

    Double_Progress_Bar(bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    Double_Progress_Bar(int itemTotal, int overallTotal, bool canStop, ERROR_msg message,
                        const MessageArguments &arguments = {});
    void init(int itemTotal, int overallTotal, bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    BarType get_bar_type() const final { return BT_DOUBLE_PROGRESS; }

    /// The item's progress also moves the overall bar.
    bool update(unsigned position, bool force);
    bool update_main(unsigned position, bool force);
    bool increment_main() { return update_main(m_overallPosition + 1, false); }
    void set_message_main(const QString &text);

private:
    bool showOverall(int percent, bool force) { return !dialog() || dialog()->update_percent_main(percent, force); }

    int m_itemTotal = 0;
    int m_overallTotal = 0;
    unsigned m_overallPosition = 0;
};
