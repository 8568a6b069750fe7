/*
 * Fetches the object's type style from the viewer and tests its name, then its kind if the set
 * restricts it.
 */
#include "engine/predicate/style.h"

#include "engine/objects/info.h"
#include "engine/text/text_source.h"
#include "frame/viewer/functions.h"
#include "platform/core/text.h"

namespace predicate {

bool Style::isActive(bool onlySelf) const
{
    return Compound::isActive(true) && (onlySelf || name.isActive(true));
}

MatchResult Style::matchObject(viewer::ObjectId id) const
{
    viewer::TypeStyle style;
    if (!name.isActive(true) || !viewer::get_object_type_style2(objectsInfo.getPluginId(), id, &style) ||
        !name.matchTextValue(platform::viewOf(style.name)))
        return resultOf(false);
    if (!set.isActive(true) || set.getOperation() == Operation::Any)
        return resultOf(true);
    // A style without a kind is tested as an empty text, so NotEqual can still match it.
    return resultOf(set.matchTextValue(style.kindKey ? engine::getText(style.kindKey) : QString()));
}

} // namespace predicate
