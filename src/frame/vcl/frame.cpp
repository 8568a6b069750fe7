/*
 * Routes the ways of closing a form through closeEvent(), where OnClose can refuse, hide or free
 * it. Showing the form clears the modal result, runs AfterConstruction() the first time and raises
 * OnShow. A button or done() stores a result and calls close(); hiding the form then ends the loop
 * in ShowModal(). Handlers may destroy the form, so QPointers guard what follows them.
 */
#include "frame/vcl/frame.h"

#include "platform/gui/widgets.h"

#include <QAbstractButton>
#include <QCloseEvent>

namespace vcl {

Frame::Frame()
{
    // Otherwise closing the last such window could make Qt quit the whole application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(gui::makeFont("Tahoma", 9));
}

Frame::Frame(int)
    : Frame()
{
}

TColor Frame::Color() const
{
    return gui::toTColor(palette().color(QPalette::Window));
}

void Frame::setColor(TColor color)
{
    const QColor background = gui::toQColor(color);
    // The value is the largest of red, green and blue: (40, 40, 40) counts as dark and gets white
    // text, (200, 0, 0) as light and gets black.
    const bool isLight = background.value() > 128;
    const QColor text = isLight ? Qt::black : Qt::white;
    const QColor base = isLight ? QColor(Qt::white) : background.darker(130);
    const QColor face = background.lighter(104);

    QPalette colors;
    colors.setColorGroup(QPalette::All, text, face, face.lighter(130), face.darker(170), face.darker(135), text,
                         Qt::white, base, background);
    colors.setColor(QPalette::Highlight, QColor(0x2B6FBD));
    colors.setColor(QPalette::HighlightedText, Qt::white);
    const QColor faint = isLight ? background.darker(175) : background.lighter(220);
    colors.setColor(QPalette::PlaceholderText, faint);
    // The disabled colours must follow setColorGroup(), which fills the disabled group too.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(QPalette::Disabled, role, faint);
    colors.setColor(QPalette::Disabled, QPalette::Base, background);
    setPalette(colors);
}

int Frame::ShowModal()
{
    const QPointer<Frame> alive(this);
    const int modalResult = exec();
    return alive ? modalResult : mrCancel;
}

void Frame::setModalResultOf(QAbstractButton &button, int modalResult)
{
    connect(&button, &QAbstractButton::clicked, this, [this, modalResult] { done(modalResult); });
    if (modalResult == mrCancel)
        m_cancelButton = &button;
}

void Frame::done(int modalResult)
{
    // mrNone means "still open", so it cannot serve as a closing result.
    setResult(modalResult == mrNone ? mrCancel : modalResult);
    close();
}

void Frame::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        const QPointer<Frame> alive(this);
        setResult(mrNone);
        // The flag is set before the call, so showing the form from within AfterConstruction()
        // does not run it twice.
        if (!std::exchange(m_constructed, true))
            platform::guarded([this] { AfterConstruction(); });
        platform::fire(OnShow, this);
        if (!alive)
            return;
    }
    QDialog::setVisible(visible);
    // From now on Qt must not centre the form again when it comes back.
    if (visible)
        setAttribute(Qt::WA_Moved);
}

void Frame::closeEvent(QCloseEvent *event)
{
    // Closing by the title bar arrives here without a result and counts as cancelling.
    if (ModalResult() == mrNone)
        setResult(mrCancel);
    const QPointer<Frame> alive(this);
    CloseAction action = CloseAction::Hide;
    platform::fire(OnClose, this, action);
    if (!alive)
        return;
    event->setAccepted(action != CloseAction::None);
    // The form stays open, so its result must say so again.
    if (action == CloseAction::None)
        setResult(mrNone);
    else if (action == CloseAction::Free)
        deleteLater();
}

void Frame::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject the form on Escape; without a cancel button the key is swallowed here.
    if (!event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
    else if (m_cancelButton)
        m_cancelButton->click();
}

} // namespace vcl
