/*
 * Carries window placement between forms and stored items. The construct methods look up an item
 * and apply it to the form, and the destruct methods write the form back into it. Ordinary windows
 * are found by id, while the main window is reached through m_main, which construct_main() sets
 * and destruct_main() needs.
 */
#include "foundation/settings/qv_windows_config.h"

#include "platform/core/windows1250.h"

namespace {

constexpr qint64 MinimumVisible = 100;

/// One axis; the sums are wide because stored positions can be anything.
int keepOnDesktop(qint64 start, qint64 extent, qint64 desktopStart, qint64 desktopExtent)
{
    // With a desktop from 0 to 1920 and a form 800 wide, a start of -750 would leave 50 pixels in
    // view, so it becomes -700; a start of 1900 becomes 1820.
    if (start + extent - MinimumVisible < desktopStart)
        return static_cast<int>(desktopStart + MinimumVisible - extent);
    return static_cast<int>(std::min(start, desktopStart + desktopExtent - MinimumVisible));
}

} // namespace

QByteArray QV_window_config::get(FormGeometry &form) const
{
    // The size goes first, because the form may settle on another one and the move below needs the
    // real extent.
    if (Width != Unset || Height != Unset) {
        const QSize size = form.bounds().size();
        form.resize({Width == Unset ? size.width() : Width, Height == Unset ? size.height() : Height});
    }
    if (Left != Unset || Top != Unset) {
        const QRect bounds = form.bounds();
        const QRect desktop = form.desktop();
        form.move({Left == Unset ? bounds.x() : keepOnDesktop(Left, bounds.width(), desktop.x(), desktop.width()),
                   Top == Unset ? bounds.y() : keepOnDesktop(Top, bounds.height(), desktop.y(), desktop.height())});
    }
    form.setWindowState(WindowState);
    return Data;
}

void QV_window_config::assign(const QV_window_config &other)
{
    Id = other.Id;
    Left = other.Left;
    Top = other.Top;
    Width = other.Width;
    Height = other.Height;
    WindowState = other.WindowState;
    Data = other.Data;
}

void QV_window_config::set(const FormGeometry &form, const QByteArray &data)
{
    // Without a placement the item keeps all that it held, Data included.
    const std::optional<FormGeometry::Placement> placement = form.placement();
    if (!placement)
        return;

    // A maximised or minimised form gives its restored bounds, so the stored size is never that of
    // the maximised window.
    const QRect bounds = placement->state == wsNormal ? form.bounds() : placement->normalBounds;
    bounds.getRect(&Left, &Top, &Width, &Height);
    WindowState = placement->state == wsMaximized ? wsMaximized : wsNormal;
    Data = data;
}

QByteArray QV_windows_config::construct_form(const QByteArray &id, FormGeometry &form) const
{
    const QV_window_config *window = find_item(id);
    return window ? window->get(form) : QByteArray();
}

void QV_windows_config::destruct_form(const QByteArray &id, const FormGeometry &form, const QByteArray &data)
{
    if (id.isEmpty())
        return;
    QV_window_config *window = find_item(id);
    if (!window) {
        // If the form cannot tell its placement, the new item keeps its Unset values, and get()
        // then leaves the form's bounds alone.
        window = add();
        window->Id = id;
    }
    window->set(form, data);
}

QV_window_config *QV_windows_config::find_item(const QByteArray &id) const
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->Id == id)
            return item(i);
    }
    return nullptr;
}

void QV_windows_config::remove_item(const QByteArray &id)
{
    if (const QV_window_config *window = find_item(id))
        remove(window->index());
}

QByteArray QV_windows_config::construct_main(FormGeometry &form)
{
    // Item 0 is taken whatever its Id, so in an empty collection this must run before another
    // window adds its item.
    m_main = count() == 0 ? add() : item(0);
    m_main->Id = QByteArray::fromStdString(platform::toWindows1250(u"Okno główne"));
    return m_main->get(form);
}

void QV_windows_config::destruct_main(const FormGeometry &form, const QByteArray &data)
{
    // The QPointer is null before construct_main() and again once the item is destroyed; nothing
    // is stored then.
    if (m_main)
        m_main->set(form, data);
}
