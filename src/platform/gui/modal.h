#pragma once

#include <QDialog>
#include <QPointer>

/// What closed a form. mrOk is QDialog::Accepted.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

namespace gui {

/// Owns a dialog for one use. A dialog on the stack would be freed twice if its parent went while it is open.
template <class Dialog>
class Modal {
public:
    template <class... Arguments>
    explicit Modal(Arguments &&...arguments)
        : m_dialog(new Dialog(std::forward<Arguments>(arguments)...))
    {
    }

    ~Modal() { delete m_dialog.data(); }
    Q_DISABLE_COPY_MOVE(Modal)

    /// Blocks the whole application. Answers 0 when the dialog was destroyed meanwhile, and must not be used any more.
    int run() const
    {
        // QMessageBox's setWindowModality() resets the window flags.
        const Qt::WindowFlags flags = m_dialog->windowFlags();
        m_dialog->setWindowModality(Qt::ApplicationModal);
        if (m_dialog->windowFlags() != flags)
            m_dialog->setWindowFlags(flags);
        const int result = m_dialog->exec();
        return m_dialog ? result : 0;
    }

    Dialog &operator*() const { return *m_dialog; }
    Dialog *operator->() const { return m_dialog; }

private:
    QPointer<Dialog> m_dialog;
};

} // namespace gui
