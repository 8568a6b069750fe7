#pragma once

#include "platform/core/event.h"
#include "platform/gui/color.h"
#include "platform/gui/modal.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;

namespace vcl {

/// A form: a window that knows what closed it and lets its owner have a say. Unlike a plain QDialog it ignores Escape
/// unless it has a cancel button.
class Frame : public QDialog {
    Q_OBJECT

public:
    enum class CloseAction { None, Hide, Free };

    /// Forms are built in code, so the two constructors do the same.
    Frame();
    explicit Frame(int);

    virtual void updateLook() {}

    /// The background. The colours of texts, edits and buttons follow it, whatever the application's palette.
    TColor Color() const;
    void setColor(TColor color);

    /// What closed the form: mrOk, mrCancel, ...; mrNone while it is open.
    int ModalResult() const { return result(); }
    /// Answers the modal result; mrCancel when the form was destroyed meanwhile.
    int ShowModal();
    /// The button closes the form with that result. The one for mrCancel also answers Escape.
    void setModalResultOf(QAbstractButton &button, int modalResult);

    /// Sets the modal result and closes the form; accept() and reject() do so with mrOk and mrCancel.
    void done(int modalResult) override;
    void setVisible(bool visible) override;

    platform::Event<Frame *> OnShow;
    /// However the form is closed. None keeps it open; Free destroys it once the close is complete.
    platform::Event<Frame *, CloseAction &> OnClose;

protected:
    /// Runs once, before the form is first shown: the earliest moment at which it is surely complete.
    virtual void AfterConstruction() {}
    bool isConstructed() const { return m_constructed; }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QAbstractButton> m_cancelButton;
    bool m_constructed = false;
};

} // namespace vcl
