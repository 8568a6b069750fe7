#pragma once

#include "controls/edits/text_input.h"

#include <QPlainTextEdit>

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

/// The multi-line edit. In a grid it makes the row grow with its text.
class QV_multi_edit : public gui::Control<QPlainTextEdit>, public TextInput {
    Q_OBJECT

public:
    explicit QV_multi_edit(QWidget *parent = nullptr);

    using TextInput::OnExit;
    /// (sender, point in the edit, handled). Setting the flag keeps any menu from opening.
    platform::Event<QWidget *, QPoint, bool &> OnContextPopup;

    /// Lines end in CR LF when those of the last text set did, else in LF.
    QString getText() const;
    QString Text() const { return getText(); }
    void setText(QString text);
    QStringList Lines() const;
    void setLines(const QStringList &lines) { setText(lines.join("\r\n")); }
    /// Shows only while WordWrap is on: lines that do not wrap have no right edge.
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    bool Modified() const { return document()->isModified(); }

    /// The text is kept on one line.
    bool FlushReturns() const { return m_flushReturns; }
    void set_flush_ret(bool flush);
    /// Turns each run of line ends into one space, and drops trailing white space.
    static void flush_return(QString &text);

    /// In a grid: on, Up and Down leave the cell; off, they do so with Ctrl.
    bool ArrowGoToNextCtrl() const { return m_arrowsLeave; }
    void setArrowGoToNextCtrl(bool on) { m_arrowsLeave = on; }
    /// Off, Enter moves on and only Ctrl+Enter breaks the line.
    bool WantReturns() const { return m_wantReturns; }
    void setWantReturns(bool on) { m_wantReturns = on; }
    bool WantTabs() const { return !tabChangesFocus(); }
    void setWantTabs(bool on) { setTabChangesFocus(!on); }
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void setWordWrap(bool on) { setLineWrapMode(on ? WidgetWidth : NoWrap); }
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void setScrollBars(TScrollStyle bars);
    /// Of what the user can enter; 0 means any length.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

    void SetEditRect() final;
    void save_contents() override { m_savedText = getText(); }
    void return_contents() override { setText(m_savedText); }

    QString editorText() const override { return getText(); }
    void setEditorValue(const QString &text, const QFont &font) override;
    void adaptToGrid() override;

    void DoEnter() override;
    bool DoExit() override;
    void KeyDown(int &key, gui::ShiftState shift) override;
    void KeyPress(char16_t &character) override;
    bool wantsKey(int key, gui::ShiftState shift) const override;
    void MouseUp(const QMouseEvent &event) override;

protected:
    void Change() override;
    void selectWholeText() override { selectAll(); }
    /// From the position to the end of the text.
    void selectFrom(int position);
    /// With LF for every line end, so that its positions are the cursor's.
    QString documentText() const;

    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void asOneChange(const std::function<void()> &edit);
    /// How many more characters fit in place of the selection.
    qsizetype room() const;
    void overwrite(char16_t &character);
    void paintFrame();

    QString m_savedText;
    TAlignment m_alignment = taLeftJustify;
    TScrollStyle m_scrollBars = ssNone;
    int m_maxLength = 0;
    bool m_endsLinesWithCrLf = false;
    bool m_flushReturns = false;
    bool m_arrowsLeave = false;
    bool m_wantReturns = true;
    bool m_visitOpen = false;
    bool m_ctrlHeld = false;
    bool m_editing = false;
    bool m_changeDue = false;
};
