// Properties, size and painting.
#include "controls/buttons/qv_custom_button.h"

#include "platform/gui/widgets.h"

#include <QPainter>

namespace {

constexpr int separatorSize = 8;

} // namespace

QV_custom_button::QV_custom_button(QWidget *parent)
    : Control(parent)
{
    resize(23, 22);
    // Makes Qt repaint on entering and leaving, which the hover background depends on.
    setAttribute(Qt::WA_Hover);
    // Moves must arrive without a pressed button, or MouseMove could not tell when the pointer
    // enters the drop-down part.
    setMouseTracking(true);
    // The field is false already; the call is made for the size policy it sets.
    setAutoSize(false);
    connect(this, &QToolButton::clicked, this, [this] { platform::fire(OnClick, this); });
    // Connected to toggled, so a group is released however the button came to be down, by click,
    // code or action.
    connect(this, &QToolButton::toggled, this, &QV_custom_button::releaseGroup);
}

void QV_custom_button::setCaption(const QString &caption)
{
    setText(caption);
    AdjustSize();
}

void QV_custom_button::setShowCaption(bool show)
{
    m_showCaption = show;
    AdjustSize();
}

void QV_custom_button::setImageList(gui::ImageList *images)
{
    m_images = images;
    AdjustSize();
}

void QV_custom_button::setImageIndex(int index)
{
    // The width depends on whether there is an image, not on which: going from -1 to 3 resizes,
    // from 3 to 4 just repaints.
    const bool resizes = (m_imageIndex == -1) != (index == -1);
    m_imageIndex = index;
    resizes ? AdjustSize() : update();
}

void QV_custom_button::setSeparator(bool separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    setFocusPolicy(separator ? Qt::NoFocus : Qt::TabFocus);
    // Set here because AdjustSize leaves the width alone without AutoSize. Switching the separator
    // off does not bring the old width back.
    if (separator)
        resize(separatorSize, height());
    AdjustSize();
}

void QV_custom_button::setAutoSize(bool on)
{
    m_autoSize = on;
    setSizePolicy(on ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    AdjustSize();
}

void QV_custom_button::set_selected(bool selected)
{
    m_selected = selected;
    update();
}

void QV_custom_button::setDropDownWidth(int width)
{
    m_dropDownWidth = width;
    AdjustSize();
}

void QV_custom_button::setWholeBtnDropDown(bool on)
{
    m_wholeDropDown = on;
    AdjustSize();
}

void QV_custom_button::setVertical(bool vertical)
{
    m_vertical = vertical;
    update();
}

QSize QV_custom_button::imageSize() const
{
    // An image from the list takes precedence over the icon.
    if (usesImageList())
        return m_images->size();
    return icon().isNull() ? QSize(0, 0) : iconSize();
}

int QV_custom_button::neededWidth() const
{
    if (m_separator)
        return separatorSize;
    gui::Rect caption;
    if (canDrawCaption())
        gui::Canvas(font()).drawText(text(), caption, DT_CALCRECT | DT_SINGLELINE);
    const int image = imageSize().width();
    const int dropDown = m_popupMenu || m_wholeDropDown ? m_dropDownWidth + 2 : 0;
    // The image gets half the spare height as a margin, three times over. With height 22, image
    // 16, caption 40 and a drop-down part of 10 this is 40 + 16 + 9 + 12 = 77.
    return caption.width() + image + 3 * (height() - image) / 2 + dropDown;
}

void QV_custom_button::AdjustSize()
{
    if (m_autoSize)
        resize(neededWidth(), height());
    updateGeometry();
    update();
}

QSize QV_custom_button::sizeHint() const
{
    // A font 15 high and an image 16 high give 16 + 6 = 22.
    return {neededWidth(), std::max({16, fontMetrics().height(), imageSize().height()}) + 6};
}

gui::Rect QV_custom_button::withoutDropDown() const
{
    gui::Rect area = gui::Rect::of(rect());
    // The conditional picks which edge to move: the bottom for a vertical button, otherwise the
    // right.
    if (m_popupMenu)
        (m_vertical ? area.bottom : area.right) -= m_dropDownWidth;
    return area;
}

gui::Rect QV_custom_button::getImageRect() const
{
    // Beside a caption the image is centred in a square as wide as the button is high; alone it
    // has all the room left of or above the drop-down part.
    return canDrawCaption() ? gui::Rect{0, 0, height(), height()} : withoutDropDown();
}

gui::Rect QV_custom_button::getCaptionRect() const
{
    gui::Rect area = withoutDropDown();
    // Starts where the image's square ends.
    area.left = height();
    return area;
}

bool QV_custom_button::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // The needed width follows from the height. AdjustSize keeps the height, so the resize it
        // makes itself does not come back here.
        if (static_cast<QResizeEvent *>(event)->oldSize().height() != height())
            AdjustSize();
        break;
    case QEvent::FontChange:
        AdjustSize();
        break;
    case QEvent::Leave:
        // No move arrives once the pointer is outside, so the flag has to be cleared here.
        m_mouse_in_drop_down = false;
        break;
    default:
        break;
    }
    return Control::event(event);
}

void QV_custom_button::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    gui::Canvas canvas(painter);
    canvas.textColor = isEnabled() ? gui::toTColor(palette().color(QPalette::WindowText)) : clGray;
    drawBackground(canvas);
    if (!m_separator) {
        drawImage(canvas);
        drawCaption(canvas);
    }
    // For these buttons drawBackground fires no hook; the normal one runs here instead, after
    // image and caption.
    if (!isEnabled() && !(m_downWhenDisabled && Down()))
        platform::fire(m_draw_normal, this, canvas);
    if (gui::showsFocus(this))
        canvas.drawFocusRect(gui::Rect::of(rect()).inflated(-1, -1));
}

// Takes the canvas by value, so a text colour set by a hook does not carry over to the caption.
void QV_custom_button::drawBackground(gui::Canvas canvas)
{
    // isDown is Qt's passing state while pressed, Down the lasting one. An enabled button that is
    // down but not pressed therefore gets the hover or normal hook, and the hook can ask the
    // button for Down.
    if (isEnabled() && isDown())
        platform::fire(m_draw_down, this, canvas);
    else if (isEnabled() && (underMouse() || m_selected))
        platform::fire(m_draw_hover, this, canvas);
    else if (isEnabled() || (Down() && m_downWhenDisabled))
        platform::fire(m_draw_normal, this, canvas);
}

void QV_custom_button::drawImage(gui::Canvas &canvas) const
{
    const gui::Rect area = getImageRect();
    const QSize size = imageSize();
    // Adding 1 rounds an odd remainder up: an image 16 wide starts at 3 in an area of 22 and at 4
    // in one of 23.
    const QPoint corner((area.width() + 1 - size.width()) / 2, (area.height() + 1 - size.height()) / 2);
    if (usesImageList())
        m_images->draw(canvas, corner.x(), corner.y(), m_imageIndex, isEnabled());
    else
        icon().paint(canvas.painter(), QRect(corner, size), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void QV_custom_button::drawCaption(gui::Canvas &canvas) const
{
    if (canDrawCaption())
        canvas.drawText(text(), getCaptionRect(), DT_VCENTER | DT_SINGLELINE);
}
