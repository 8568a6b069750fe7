#pragma once

#include "controls/dialogs/error_display.h"
#include "controls/dialogs/size_form.h"

#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;
class QV_progress_bar;

enum BarType : int { BT_WAIT, BT_PROGRESS, BT_DOUBLE_PROGRESS };

/// The dialog of the bars in wait_bars.h. While it shows, other windows take no input and their timers pause; the
/// update calls keep it alive by running the event loop, and answer false once the user has stopped it.
class Tdlg_wait_bar : public TSizeForm {
    Q_OBJECT

public:
    /// Milliseconds from any origin, wrapping round. Tests set their own.
    using Clock = std::uint32_t (*)();
    static Clock clock;

    /// It is centred on the owner form; without one, on the application's main form, or on the screen.
    explicit Tdlg_wait_bar(QWidget *ownerForm = nullptr);
    ~Tdlg_wait_bar() override;

    bool show_remaining_time = false;

    bool show(BarType type, bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    void prepare_show(BarType type, bool canStop, ERROR_msg message, const MessageArguments &arguments = {});
    void hide();
    /// BT_DOUBLE_PROGRESS stands for the overall bar's label.
    void set_message(BarType label, const QString &text);

    /// Unless forced, an unchanged percentage runs the event loop only about five times a second.
    bool update_percent(int percent, bool force);
    bool update_percent_main(int percent, bool force);
    bool update();

    void disable_timers();
    void enable_timers();
    static void set_progress_color_red(QProgressBar *bar);

    void update_design() override;
    /// Escape stops the operation, if it can be stopped; nothing the user does closes the dialog.
    void reject() override;

private:
    struct Gauge {
        QProgressBar *bar = nullptr;
        int percent = 0;
        std::uint32_t lastPump = 0;
    };

    void btn_stop_click() { m_stopped = true; }
    void on_show();
    void on_hide();
    /// False when there is nothing new and the event loop has run lately.
    static bool advance(Gauge &gauge, int percent, bool force);
    bool pump();
    void update_remaining_time();

    QV_Panel *m_mainPanel;
    QV_Panel *m_waitPanel;
    QV_Panel *m_overallPanel;
    QV_Panel *m_itemPanel;
    QV_Panel *m_stopPanel;
    std::array<QLabel *, 3> m_labels{}; ///< by BarType
    QLabel *m_remainingTime;
    QV_progress_bar *m_animation;
    QPushButton *m_stopButton;
    Gauge m_item;
    Gauge m_overall;

    BarType m_type = BT_WAIT;
    bool m_stopped = false;
    std::uint32_t m_start = clock();
    std::uint32_t m_estimatedAt = 0; ///< since the start
    QPointer<QWidget> m_ownerForm;
    QPointer<QWidget> m_previousWindow;
    std::vector<QPointer<QTimer>> m_pausedTimers;
};
