#pragma once

#include "controls/dialogs/qv_form.h"
#include "platform/core/event.h"

#include <QTimer>

class QV_Panel;
struct QV_FONT;
struct TEXT_ELEM;

enum MIN_VALUE_type : int { MIN_VALUE_HEIGHT, MIN_VALUE_WIDTH };

/// Sets the mode of every edit and combo inside the control.
void set_insert_mode(QWidget *parent, bool insert);

/// The base of the library's dialogs: a minimum size, the application's design and its insert mode.
/// Sizes are those of the client area.
class TSizeForm : public TQVForm {
    Q_OBJECT

public:
    /// (control, flag, screen fonts, screen elements, printer fonts, printer elements)
    using UpdateDesign = platform::Event<QWidget *, bool, QV_FONT *, TEXT_ELEM *, QV_FONT *, TEXT_ELEM *>;

    /// Forms created meanwhile show their name in the lower left corner.
    static inline bool isDebugMode = false;

    /// The tables, which are not owned, go to forms created afterwards.
    static void set_default_elem_font(UpdateDesign callback, QV_FONT *screenFonts, TEXT_ELEM *screenElements,
                                      QV_FONT *printerFonts, TEXT_ELEM *printerElements);

    explicit TSizeForm(QWidget *owner = nullptr);
    ~TSizeForm() override;

    void set_elem_font(QV_FONT *screenFonts, TEXT_ELEM *screenElements, QV_FONT *printerFonts,
                       TEXT_ELEM *printerElements);
    /// Runs each time the form is shown.
    virtual void update_design() { update_design_control(this); }
    virtual void update_design_control(QWidget *control);
    /// Runs with the application's mode before the form is first shown.
    virtual void set_insert_mode(bool insert);

    /// Sets the minimum, and takes the present size as the last one.
    void construct_form(int minWidth, int minHeight);
    void set_min_dimentions(int value, MIN_VALUE_type type);
    int get_min_dimentions(MIN_VALUE_type type) const;
    /// Grows the form to its minimum.
    void reset_dimentions() { resize(size().expandedTo(m_minimum)); }
    /// How much the form has grown since the last call.
    void size_dxdy(int &dx, int &dy);

    QWidget *get_active_control() const;
    /// Does nothing for a control that is hidden or disabled, or inside one that is.
    void set_active_control(QWidget *control);
    void SelectTabStopped(QWidget *control, bool forward);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;

    QV_FONT *m_fnt_scr = m_stat_fnt_scr;
    TEXT_ELEM *m_elem_scr = m_stat_elem_scr;
    QV_FONT *m_fnt_prnt = m_stat_fnt_prnt;
    TEXT_ELEM *m_elem_prnt = m_stat_elem_prnt;

private:
    void placeNamePanel();
    void endSizing();

    static inline UpdateDesign m_stat_update_design;
    static inline QV_FONT *m_stat_fnt_scr = nullptr;
    static inline TEXT_ELEM *m_stat_elem_scr = nullptr;
    static inline QV_FONT *m_stat_fnt_prnt = nullptr;
    static inline TEXT_ELEM *m_stat_elem_prnt = nullptr;

    QSize m_lastSize{0, 0};
    QSize m_minimum{0, 0};
    QV_Panel *m_namePanel = nullptr;
    QTimer m_sizingPause;
    bool m_knowsInsertMode = false;
};
