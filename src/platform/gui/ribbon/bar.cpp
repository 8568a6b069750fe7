/*
 * Keeps a row of buttons in step with a list of item links. A change of the links runs
 * mirrorLinks(), which rebuilds the entries and ends in relayOut(); that announces the new extent
 * and has the subclass place the buttons.
 */
#include "platform/gui/ribbon/bar.h"

#include "platform/gui/ribbon/bar_button.h"

#include <QEvent>

#include <algorithm>

namespace gui {

Bar::Bar(BarManager &manager, const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_links(manager, *this)
{
    setObjectName(name);
    connect(&m_links, &ItemLinks::changed, this, &Bar::mirrorLinks);
}

void Bar::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    relayOut();
}

void Bar::mirrorLinks()
{
    std::vector<Entry> unused = std::exchange(m_entries, {});
    const auto buttonFor = [&](BarItem &item) {
        // Reuses the button that already shows the item. It is then taken out of `unused`, so a
        // second link to the same item gets a button of its own.
        const auto old = std::ranges::find(unused, &item, [](const Entry &entry) { return entry.button->item(); });
        if (old == unused.end()) {
            auto *button = new BarButton(item, this);
            connect(button, &BarButton::extentChanged, this, &Bar::relayOut);
            return button;
        }
        BarButton *button = old->button;
        unused.erase(old);
        return button;
    };

    bool beginsGroup = false;
    for (const auto &link : m_links) {
        const bool isSeparator = link->item()->kind() == BarItem::Kind::Separator;
        // Carried past separators and hidden links to the next visible one: in A, separator,
        // hidden B, C, the group begins at C.
        beginsGroup = beginsGroup || isSeparator || link->beginsGroup();
        if (link->isVisible() && !isSeparator) {
            m_entries.push_back({buttonFor(*link->item()), link->size(), beginsGroup && !m_entries.empty()});
            beginsGroup = false;
        }
    }
    // Later, because this may be the work of the button's own click.
    for (const Entry &entry : unused) {
        entry.button->hide();
        entry.button->setObjectName(QString());
        entry.button->deleteLater();
    }
    relayOut();
}

void Bar::relayOut()
{
    updateGeometry();
    // Sent before layOut(), so a listener can resize the bar first. layOut() still follows, as an
    // unchanged size brings no resize event.
    Q_EMIT extentChanged();
    layOut();
    update();
}

void Bar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        relayOut();
}

void Bar::resizeEvent(QResizeEvent *)
{
    layOut();
}

} // namespace gui
