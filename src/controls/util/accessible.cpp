/*
 * Connects self-drawn widgets to Qt's accessibility. Each AccessibleProvider enters its widget in
 * a map shared by the file, and when Qt asks for an interface the installed factory finds the
 * widget there and calls its create function. The resulting Accessible hands out parts by child
 * id, registers them with Qt and keeps a bounded set of them, least recently used out first.
 */
#include "controls/util/accessible.h"

#include "platform/core/event.h"

#include <QWidget>

#include <limits>

namespace QV {
namespace {

std::map<const QObject *, AccessibleProvider *> providers;

} // namespace

Accessible::Accessible(QWidget *widget)
    : QAccessibleWidget(widget)
{
}

Accessible::~Accessible()
{
    // The parts refer back to this object, so they must leave Qt's registry before it is gone.
    for (const auto &[child, kept] : m_elements)
        QAccessible::deleteAccessibleInterface(kept.registered);
}

QString Accessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? platform::guarded([this] { return get_name(0); })
                                     : QAccessibleWidget::text(kind);
}

int Accessible::childCount() const
{
    // Ids are 64-bit and Qt counts in int, so a huge grid is capped instead of wrapping to a
    // negative count.
    return static_cast<int>(std::min<ChildId>(get_child_count(), std::numeric_limits<int>::max()));
}

int Accessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A child that is no part has id 0 and so gives -1, Qt's answer for "not found".
    return static_cast<int>(idOf(child) - 1);
}

QAccessibleInterface *Accessible::element(ChildId id) const
{
    if (id < 1 || id > get_child_count())
        return nullptr;
    if (const auto found = m_elements.find(id); found != m_elements.end()) {
        // Splicing moves the node without invalidating iterators, so the one stored in Kept stays
        // good.
        m_uses.splice(m_uses.begin(), m_uses, found->second.use);
        return QAccessible::accessibleInterface(found->second.registered);
    }
    // With 256 parts kept, a request for another deletes the one unused for longest, and pointers
    // to that part end there.
    if (m_elements.size() == keptElements) {
        const auto oldest = m_elements.find(m_uses.back());
        QAccessible::deleteAccessibleInterface(oldest->second.registered);
        m_elements.erase(oldest);
        m_uses.pop_back();
    }
    m_uses.push_front(id);
    const QAccessible::Id registered = QAccessible::registerAccessibleInterface((*m_self)->createElement(id).release());
    m_elements.emplace(id, Kept{registered, m_uses.begin()});
    return QAccessible::accessibleInterface(registered);
}

Accessible::ChildId Accessible::idOf(const QAccessibleInterface *child) const
{
    const auto *part = dynamic_cast<const Element *>(child);
    return part && part->parent() == this ? part->id() : 0;
}

Accessible::Element::Element(Accessible &owner, ChildId id)
    : m_owner(owner)
    , m_id(id)
{
}

QString Accessible::Element::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? platform::guarded([this] { return m_owner.get_name(m_id); }) : QString();
}

AccessibleProvider::AccessibleProvider(const QWidget &widget, Create create)
    : m_widget(&widget)
    , m_create(std::move(create))
{
    if (providers.empty())
        QAccessible::installFactory(factory);
    providers[m_widget] = this;
}

AccessibleProvider::~AccessibleProvider()
{
    providers.erase(m_widget);
    if (providers.empty())
        QAccessible::removeFactory(factory);
    // An object that Qt has already deleted took its m_self along, so lock() gives null and it is
    // skipped.
    for (const auto &made : m_objects) {
        if (const auto object = made.lock())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(*object));
    }
}

QAccessibleInterface *AccessibleProvider::factory(const QString & /*className*/, QObject *object)
{
    const auto found = providers.find(object);
    std::unique_ptr<Accessible> made = found == providers.end() ? nullptr : platform::guarded(found->second->m_create);
    if (made)
        found->second->m_objects.emplace_back(made->m_self);
    return made.release();
}

} // namespace QV
