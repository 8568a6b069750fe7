// What the host shows: visibility, selection and colours.
#include "engine/objects/info.h"

#include "frame/viewer/functions.h"

namespace objects {
namespace {

constexpr int SelectMode = 2;
constexpr int UnselectMode = 0;

std::uint32_t halfAsBright(DisplayColor color)
{
    // The shift halves the three channels at once, and the mask clears the bit that each one
    // receives from the channel above it: 0xFF8040 becomes 0x7FC020 and then 0x7F4020.
    return color >> 1 & 0x7F7F7F;
}

} // namespace

void Info::endUpdate()
{
    // Brackets may be nested, and only the outermost one brings the count to 0 and redraws. Each
    // call needs a beginUpdate() before it, since the unsigned count would wrap below 0 and hold
    // back the redraws.
    --m_updateCount;
    invalidateView();
}

void Info::invalidateView() const
{
    if (m_updateCount == 0)
        viewer::invalidate(m_pluginId);
}

void Info::showObjects(const ObjectIds &ids, bool visible, bool resetOthers) const
{
    // The whole model gets the opposite state first; done after the loop, this would undo what the
    // loop has set.
    if (resetOthers)
        viewer::set_object_visible(m_pluginId, viewer::get_all_objects_id(m_pluginId), !visible, false);
    for (const ObjectId id : ids)
        viewer::set_object_visible(m_pluginId, id, visible, false);
    invalidateView();
}

void Info::selectObjects(const ObjectIds &ids, bool select, bool resetOthers) const
{
    if (resetOthers)
        viewer::select(m_pluginId, viewer::get_all_objects_id(m_pluginId), !select);
    viewer::select_many(m_pluginId, ids.data(), static_cast<std::int32_t>(ids.size()),
                        select ? SelectMode : UnselectMode);
    // The rules are applied when the new selection is complete, and before it is drawn.
    viewer::apply_select_rules(m_pluginId);
    invalidateView();
}

int Info::getSelectedCount() const
{
    // No buffer is passed, as only the returned count is wanted.
    return viewer::get_selected(m_pluginId, nullptr, 0);
}

void Info::getSelectedObjects(ObjectIds &ids) const
{
    viewer::queryList(ids, viewer::get_selected, m_pluginId);
}

ObjectIds Info::getSelectedObjectsFrom(const ObjectIds &ids) const
{
    ObjectIds selected;
    // Asks the host about each given id, so the result keeps their order and the cost grows with
    // their number, not with the size of the selection.
    std::ranges::copy_if(ids, std::back_inserter(selected),
                         [this](ObjectId id) { return viewer::is_selected(m_pluginId, id); });
    return selected;
}

ObjectIds Info::getSelectedComplement(const ObjectIds &ids) const
{
    ObjectIds selected;
    getSelectedObjects(selected);
    return getDiffrence(selected, ids);
}

void Info::setObjectColor(ObjectId id, Argb color) const
{
    setObjectColor(id, toDisplayColor(color), alphaOf(color));
}

void Info::setObjectColor(ObjectId id, DisplayColor color, std::uint8_t alpha) const
{
    internalSetObjectColor(id, color, alpha);
    invalidateView();
}

void Info::setObjectsColor(const ObjectIds &ids, Argb color) const
{
    setObjectsColor(ids, toDisplayColor(color), alphaOf(color));
}

void Info::setObjectsColor(const ObjectIds &ids, DisplayColor color, std::uint8_t alpha) const
{
    // The internal setter does not redraw, so the whole list costs one redraw.
    for (const ObjectId id : ids)
        internalSetObjectColor(id, color, alpha);
    invalidateView();
}

void Info::internalSetObjectColor(ObjectId id, Argb color) const
{
    internalSetObjectColor(id, toDisplayColor(color), alphaOf(color));
}

void Info::internalSetObjectColor(ObjectId id, DisplayColor color, std::uint8_t alpha) const
{
    if (color == NoDisplayColor) {
        // Both kinds are removed because both are assigned below.
        viewer::deactivate_color(m_pluginId, id, BothColorKinds, 0);
        return;
    }
    // The alpha is widened to an unsigned type before it moves into the top byte: alpha 0x80 with
    // colour 0x0000FF gives 0x800000FF.
    viewer::assign_color(m_pluginId, id, std::uint32_t{alpha} << 24 | (color & 0xFFFFFF), 0, MainColorKind, 0);
    // The dark colour is opaque whatever the alpha is.
    viewer::assign_color(m_pluginId, id, 0xFF000000 | halfAsBright(color), 0, DarkColorKind, 0);
}

} // namespace objects
