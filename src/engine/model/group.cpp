/*
 * Pairs a selector, which decides what belongs to the group, with a snapshot of the matched
 * objects and the list of their colours. updateObjects() runs the selector and hands the result to
 * setObjects(), which sorts it and has updateColors() rebuild the colours. Changes to the
 * selector's list go through that whole path, while colour changes patch the selector, the
 * snapshot and the colours in place. Code that alters the selector directly has to call
 * updateObjects() afterwards.
 */
#include "engine/model/group.h"

#include "engine/objects/info.h"
#include "engine/predicate/conversion.h"
#include "engine/text/regex.h"
#include "engine/text/text_source.h"

#include <algorithm>

namespace model {

using predicate::Mode;
using predicate::Selector;

namespace {

std::unique_ptr<Selector> copyOf(const Selector &selector)
{
    auto copy = std::make_unique<Selector>();
    copy->copyFrom(selector, /*withList=*/true);
    return copy;
}

// A binary search, which relies on the ascending ids that setObjects() establishes. A constant
// container gives a pointer to a constant object.
template <class Objects>
auto *findObject(Objects &objects, viewer::ObjectId id)
{
    const auto found = std::ranges::lower_bound(objects, id, {}, &SingleObject::getId);
    return found != objects.end() && found->getId() == id ? &*found : nullptr;
}

} // namespace

Group::Group(Mode mode, const QString &name)
    : m_selector(std::make_unique<Selector>(mode))
{
    m_selector->name = name;
}

Group::Group(const Selector &selector)
    : Group(copyOf(selector))
{
}

Group::Group(std::unique_ptr<Selector> selector)
    : m_selector(std::move(selector))
{
    updateObjects();
}

// The empty selector has to exist first, because the assignment copies into it rather than
// replacing it.
Group::Group(const Group &other)
    : m_selector(std::make_unique<Selector>())
{
    *this = other;
}

Group &Group::operator=(const Group &other)
{
    if (&other != this) {
        // Copies the content into the existing selector, so pointers from getSelector() stay
        // valid. The snapshot is copied too, which avoids running the selector again.
        m_selector->copyFrom(*other.m_selector, /*withList=*/true);
        m_objects = other.m_objects;
        m_colors = other.m_colors;
        m_colorUses = other.m_colorUses;
    }
    return *this;
}

bool Group::setName(const QString &name)
{
    if (name == getName())
        return false;
    m_selector->name = name;
    return true;
}

QString Group::getSelectorText() const
{
    if (getSelectorMode() != Mode::Custom)
        return engine::getText(m_selector->list.getObjectsCount() > 0 ? "text.ObjectList" : "text.NoObjects");
    const QString text =
        predicate::conversion::getPredicateShortString(*m_selector, /*withType=*/true, /*onlyActive=*/true);
    return text.isEmpty() ? engine::getText("text.NoPredicates") : text;
}

objects::ObjectIds Group::getObjectIds() const
{
    objects::ObjectIds ids(m_objects.size());
    std::ranges::transform(m_objects, ids.begin(), &SingleObject::getId);
    return ids;
}

const SingleObject *Group::getObject(viewer::ObjectId id) const
{
    return findObject(m_objects, id);
}

void Group::updateObjects()
{
    const QString invalidName = engine::getText("text.InvalidObject");
    Objects matched;
    // The colours ask the rules about objects that matching did not need to ask them about.
    utils::repeatWhileExpressionsAreGivenUp([&] {
        objects::ObjectIds ids;
        objectsInfo.getObjects(ids, m_selector.get());
        // The body may run more than once, so each pass starts with an empty result.
        matched.clear();
        matched.reserve(ids.size());
        for (const viewer::ObjectId id : ids) {
            matched.emplace_back(objectsInfo.isValidObject(id) ? objectsInfo.getName(id) : invalidName,
                                 objectsInfo.getGuid(id), id, getObjectColor(id));
        }
    });
    setObjects(std::move(matched));
}

bool Group::setObjects(Objects objects)
{
    if (!std::ranges::is_sorted(objects, {}, &SingleObject::getId))
        std::ranges::sort(objects, {}, &SingleObject::getId);
    // Equal ids are neighbours after the sort, as std::unique needs: ids 7, 3, 7 become 3, 7.
    const auto sameId = [](const SingleObject &a, const SingleObject &b) { return a.getId() == b.getId(); };
    objects.erase(std::unique(objects.begin(), objects.end(), sameId), objects.end());
    m_objects = std::move(objects);
    updateColors();
    return true;
}

int Group::addObjectsToList(const objects::ObjectIds &ids)
{
    const int added = getSelectorMode() == Mode::List ? m_selector->list.addObjects(ids, objects::NoColor) : 0;
    if (added > 0)
        updateObjects();
    return added;
}

bool Group::removeObjectsFromList(const objects::ObjectIds &ids)
{
    if (getSelectorMode() != Mode::List)
        return false;
    bool removed = false;
    for (const viewer::ObjectId id : ids)
        removed |= m_selector->list.removeObject(id);
    if (removed)
        updateObjects();
    // True means that the mode allows removal, even if none of the ids was listed.
    return true;
}

void Group::updateColors()
{
    m_colors.clear();
    m_colorUses.clear();
    // Outside mode Custom the colours are counted per object. In mode Custom they follow the order
    // of the rules and m_colorUses stays empty.
    if (getSelectorMode() != Mode::Custom) {
        for (const SingleObject &object : m_objects)
            addColorUse(object.getColor());
        return;
    }
    for (int index = 0; index < m_selector->include.getCount(); ++index) {
        const predicate::Predicate *rule = m_selector->include.getPredicate(index);
        if (rule->isActive(false) && std::ranges::count(m_colors, rule->color.value) == 0)
            m_colors.push_back(rule->color.value);
    }
}

bool Group::setColor(objects::Argb color)
{
    if (!m_selector->setColor(color))
        return false;
    for (SingleObject &object : m_objects)
        object.setColor(color);
    m_colors = {color};
    // The counts are dropped rather than recomputed; setObjectColor() rebuilds them when it first
    // needs them.
    m_colorUses.clear();
    return true;
}

bool Group::setObjectColor(viewer::ObjectId id, objects::Argb color)
{
    SingleObject *object = m_selector->setObjectColor(id, color) ? findObject(m_objects, id) : nullptr;
    if (!object || object->getColor() == color)
        return false;
    // Has to run before the object's colour changes, so that the old colour is still counted.
    // After setColor(red) on three objects the counts are empty; this makes red 3, and turning one
    // object blue then leaves red 2 and blue 1.
    if (m_colorUses.empty())
        updateColors();
    removeColorUse(object->getColor());
    object->setColor(color);
    addColorUse(color);
    return true;
}

void Group::addColorUse(objects::Argb color)
{
    // A new key starts at 0, so a colour is listed on its first use only.
    if (m_colorUses[color]++ == 0)
        m_colors.push_back(color);
}

void Group::removeColorUse(objects::Argb color)
{
    // The colour must have been counted before: the count is unsigned, and 0 would wrap around
    // instead of removing the colour.
    if (--m_colorUses[color] == 0)
        std::erase(m_colors, color);
}

} // namespace model
