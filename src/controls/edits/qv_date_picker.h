#pragma once

#include "controls/edits/input_control.h"
#include "platform/gui/control.h"

#include <QDateTimeEdit>

/// A date with a drop-down calendar; a display format makes it a picker of times. InsertMode has no effect on it, and
/// a new colour shows at the next entry or exit.
class QV_date_picker : public gui::Control<QDateTimeEdit>, public InputControl {
    Q_OBJECT

public:
    /// Shows today in the locale's short form, with the whole year.
    explicit QV_date_picker(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    /// Only stored: the height follows from the font and the layout.
    int ComboHeight() const { return m_comboHeight; }
    void set_combo_height(int height) { m_comboHeight = height; }

    void Update() override { update(); }
    void save_contents() override { m_saved = dateTime(); }
    void return_contents() override { setDateTime(m_saved); }

    QString editorText() const override { return text(); }
    /// A text that is no date, or a date outside the picker's range, gives today.
    void setEditorValue(const QString &text, const QFont &font) override;

    void DoEnter() override;
    bool DoExit() override;
    void KeyDown(int &key, gui::ShiftState shift) override;
    void KeyPress(char16_t &character) override;
    bool wantsKey(int key, gui::ShiftState) const override { return m_capability.claims(key); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void dropCalendar();

    QDateTime m_saved;
    int m_comboHeight = 15;
};
