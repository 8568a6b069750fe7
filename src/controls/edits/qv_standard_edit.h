#pragma once

#include "controls/edits/text_input.h"

#include <QLineEdit>

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

/// A one-line edit. OnChange comes for every change of the text, also one made by code.
class QV_standard_edit : public gui::Control<QLineEdit>, public TextInput {
    Q_OBJECT

public:
    explicit QV_standard_edit(QWidget *parent = nullptr);

    using TextInput::OnExit;

    QString Text() const { return text(); }
    bool Modified() const { return isModified(); }
    /// The characters that can be typed; empty allows all.
    const QString &CharRange() const { return m_charRange; }
    void setCharRange(const QString &range) { m_charRange = range; }
    TEditCharCase CharCase() const { return m_charCase; }
    void setCharCase(TEditCharCase charCase);
    /// The background is the parent's, whether active or not.
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool on);

    /// Does nothing when the edit cannot take the focus.
    void SetFocus() { gui::setActiveControl(this); }
    void SetEditRect() final;

    QString editorText() const override { return text(); }
    void setEditorValue(const QString &text, const QFont &font) override;

    void DoEnter() override;
    bool DoExit() override;
    void KeyDown(int &key, gui::ShiftState shift) override;
    void KeyPress(char16_t &character) override;
    bool wantsKey(int key, gui::ShiftState) const override { return m_capability.claims(key); }
    void MouseUp(const QMouseEvent &event) override;

protected:
    /// Consumes a character that may not be typed.
    virtual void check_char_range(char16_t &character);
    void showFocusColors() override;
    void selectWholeText() override { selectAll(); }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString m_charRange;
    TEditCharCase m_charCase = ecNormal;
    bool m_parentColor = false;
};
