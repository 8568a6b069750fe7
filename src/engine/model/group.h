#pragma once

#include "engine/model/single_object.h"
#include "engine/predicate/selector.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace model {

/// A named set of model objects: a selector of its own, and a snapshot of the objects it matched.
class Group {
public:
    /// By ascending id, each id once. Pointers into it last until the objects are replaced.
    using Objects = std::vector<SingleObject>;

    /// Has no objects until they are computed.
    Group(predicate::Mode mode, const QString &name);
    /// Both compute the objects at once. The second spares the copy; its selector must not be null.
    explicit Group(const predicate::Selector &selector);
    explicit Group(std::unique_ptr<predicate::Selector> selector);

    Group(const Group &other);
    /// The selector keeps its address.
    Group &operator=(const Group &other);

    const QString &getName() const { return m_selector->name; }
    /// False when it has that name already.
    bool setName(const QString &name);

    /// Never null. A change shows in the objects after updateObjects().
    predicate::Selector *getSelector() { return m_selector.get(); }
    const predicate::Selector *getSelector() const { return m_selector.get(); }
    predicate::Mode getSelectorMode() const { return m_selector->mode; }
    /// The summary shown under the group's row.
    QString getSelectorText() const;

    const Objects &getObjects() const { return m_objects; }
    objects::ObjectIds getObjectIds() const;
    std::size_t getObjectsCount() const { return m_objects.size(); }
    /// Null when the group does not hold it.
    const SingleObject *getObject(viewer::ObjectId id) const;

    /// Runs the selector over the model. A listed id that the model lacks stays, named as an invalid object.
    void updateObjects();
    /// Takes them in any order. Always true.
    bool setObjects(Objects objects);

    /// Both only for a group in mode List; any other answers 0 or false.
    int addObjectsToList(const objects::ObjectIds &ids);
    bool removeObjectsFromList(const objects::ObjectIds &ids);

    /// Each once, "no colour" included: those of the active include rules in mode Custom, else those of the objects.
    const std::vector<objects::Argb> &getColors() const { return m_colors; }
    void updateColors();
    /// False when the selector has nothing to colour.
    bool setColor(objects::Argb color);

    objects::Argb getObjectColor(viewer::ObjectId id) const { return m_selector->getObjectColor(id); }
    /// True when a listed object changed its colour. Does not walk the group, so it may be called for each object.
    bool setObjectColor(viewer::ObjectId id, objects::Argb color);

private:
    void addColorUse(objects::Argb color);
    void removeColorUse(objects::Argb color);

    std::unique_ptr<predicate::Selector> m_selector;
    Objects m_objects;
    std::vector<objects::Argb> m_colors;
    /// How many objects have each of m_colors. Empty when m_colors was not taken from the objects.
    std::unordered_map<objects::Argb, std::size_t> m_colorUses;
};

} // namespace model
