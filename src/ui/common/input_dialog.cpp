/*
 * Builds a small dialog with a prompt, an edit line and the OK and Cancel buttons, and wraps it in
 * a function that returns the line. The constructor first sets text keys as captions, then
 * localizes them, then fills in the caller's own texts, and last fixes the size and position. That
 * order matters, as each step uses the result of the one before.
 */
#include "ui/common/input_dialog.h"

#include "frame/vcl_qv/plugin_base.h"
#include "platform/gui/widgets.h"
#include "ui/common/layouts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace dialog {

using gui_utils::add;

TinputDialog::TinputDialog(QWidget *owner, const QString &prompt, const QString &text)
    : vcl_qv::Dialog(vcl_qv::PluginBase::current(), owner)
{
    setObjectName("inputDialog");
    setWindowTitle("text.InputText");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QBoxLayout &form = *gui::setTightLayout(*this, QBoxLayout::TopToBottom);

    auto *main = new QVBoxLayout(add<QWidget>(form, "panelMain"));
    main->setContentsMargins(24, 24, 24, 24);
    main->setSpacing(4);
    auto *label = add<QLabel>(*main, "labelCaption");
    // Markup in the prompt is shown literally instead of being interpreted.
    label->setTextFormat(Qt::PlainText);
    m_inputValue = add<QLineEdit>(*main, "inputValue");
    main->addStretch();
    // The main panel, item 0, takes the height that is left over.
    form.setStretch(0, 1);

    add<QFrame>(form, "panelLine")->setFrameStyle(int{QFrame::HLine} | QFrame::Sunken);

    auto *bottom = new QHBoxLayout(add<QWidget>(form, "panelBottom"));
    bottom->setContentsMargins(7, 7, 7, 7);
    bottom->setSpacing(6);
    bottom->addStretch();
    for (const auto &[name, caption, modalResult] :
         {std::tuple{"buttonOk", "text.OK", mrOk}, {"buttonCancel", "text.Cancel", mrCancel}}) {
        auto *button = add<QPushButton>(*bottom, name);
        button->setText(caption);
        button->setDefault(modalResult == mrOk);
        setModalResultOf(*button, modalResult);
    }

    // The prompt and the text are no keys.
    TinputDialog::localize();
    label->setText(prompt);
    m_inputValue->setText(text);
    // Typing replaces the suggested text at once.
    m_inputValue->selectAll();
    m_inputValue->setFocus();

    // Measured after the prompt is set, so a long one widens the dialog: a hint of 500 by 120
    // gives 500 by 140.
    setFixedSize(sizeHint().expandedTo({354, 140}));
    // Needs the final size, because rect() supplies the half width and height to subtract.
    move(screen()->availableGeometry().center() - rect().center());
}

QString TinputDialog::getText() const
{
    return m_inputValue->text();
}

QString getTextFromUser(QWidget *owner, const QString &prompt, const QString &text)
{
    const gui::Modal<TinputDialog> dialog(owner, prompt, text);
    // A confirmed empty line and a cancelled dialog both give an empty string.
    return dialog.run() == mrOk ? dialog->getText() : QString();
}

} // namespace dialog
