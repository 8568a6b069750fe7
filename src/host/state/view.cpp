/*
 * Keeps what the user sees of each object in records ordered like the model's objects. Reads give
 * the default state where no record exists yet, and setters go through change(), which first grows
 * the records to the model's size. Listeners hear of the changes when redraw() fires.
 */
#include "host/state/view.h"

namespace host {

View::View(const Model &model)
    : m_model(model)
{
}

ObjectState View::stateAt(std::size_t index) const
{
    return index < m_states.size() ? m_states[index] : ObjectState{};
}

ObjectState View::state(ObjectId id) const
{
    const auto index = m_model.indexOf(id);
    return index ? stateAt(*index) : ObjectState{};
}

std::vector<ObjectId> View::objectsWith(bool ObjectState::*flag) const
{
    // Walks the model and not m_states, so that an object without a record still counts as
    // visible.
    std::vector<ObjectId> ids;
    for (std::size_t index = 0; index < m_model.objects().size(); ++index) {
        if (stateAt(index).*flag)
            ids.push_back(m_model.objects()[index].id);
    }
    return ids;
}

std::vector<ObjectId> View::visibleObjects() const
{
    return objectsWith(&ObjectState::visible);
}

std::vector<ObjectId> View::selectedObjects() const
{
    return objectsWith(&ObjectState::selected);
}

template <class Change>
void View::change(ObjectId id, Change apply)
{
    m_states.resize(m_model.objects().size());
    if (const auto index = m_model.indexOf(id)) {
        apply(m_states[*index]);
    } else if (id == allObjectsId || id == selectedObjectsId) {
        // Each record's flag is read just before its own change, so deselecting selectedObjectsId
        // reaches the whole selection.
        for (ObjectState &state : m_states) {
            if (id == allObjectsId || state.selected)
                apply(state);
        }
    }
}

void View::setVisible(ObjectId id, bool visible)
{
    change(id, [&](ObjectState &state) { state.visible = visible; });
}

void View::setSelected(ObjectId id, bool selected)
{
    change(id, [&](ObjectState &state) {
        // The count moves only when the flag flips; selecting an object twice adds one.
        if (std::exchange(state.selected, selected) != selected)
            selected ? ++m_selectedCount : --m_selectedCount;
    });
}

void View::setColor(ObjectId id, std::int32_t kinds, std::optional<std::uint32_t> color)
{
    // Kinds 3 sets both colours, and an empty colour clears them.
    change(id, [&](ObjectState &state) {
        if (kinds & FillColor)
            state.fill = color;
        if (kinds & EdgeColor)
            state.edge = color;
    });
}

void View::reset()
{
    m_states.clear();
    m_selectedCount = 0;
    zoomedTo = 0;
}

void View::redraw()
{
    ++m_redrawCount;
    platform::fire(OnRedraw);
}

} // namespace host
