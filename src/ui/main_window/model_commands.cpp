/*
 * Turns the chosen rows into object ids, or into their complement, and passes these to objectsInfo
 * in one call. Colouring by group is the exception, because there each object may have its own
 * colour. Where a command honours `keep`, the flag is inverted into resetOthers or decides whether
 * resetColoring() runs first. Functions that make several calls hold an UpdateScope around them.
 */
#include "ui/main_window/model_commands.h"

#include "engine/model/group.h"
#include "engine/objects/info.h"
#include "frame/viewer/functions.h"

namespace model_commands {
namespace {

objects::ObjectIds matching(const Request &request)
{
    return getObjectIds(request.nodes);
}

objects::ObjectIds nonMatching(const Request &request)
{
    return objectsInfo.getComplement(matching(request));
}

void colorObjects(const Nodes &nodes, bool resetOthers)
{
    // Declared before the reset so that it spans both the reset and the calls for single objects.
    const objects::UpdateScope oneRedraw(objectsInfo);
    if (resetOthers)
        resetColoring();
    for (const ChosenInGroup &chosen : splitByGroup(nodes)) {
        // A group chosen as a whole is coloured from its model, so its object rows need not be
        // visited. An object in two chosen groups is set twice, and the later group's colour comes
        // last.
        if (chosen.isWhole()) {
            for (const model::SingleObject &object : chosen.node->getGroup()->getObjects())
                objectsInfo.setObjectColor(object.getId(), object.getColor());
        } else {
            for (const SingleObjectNode *row : chosen.objectRows)
                objectsInfo.setObjectColor(row->getId(), row->getColor());
        }
    }
}

} // namespace

void showMatching(const Request &request)
{
    objectsInfo.showObjects(matching(request), true, /*resetOthers=*/!request.keep);
}

void showNonMatching(const Request &request)
{
    objectsInfo.showObjects(nonMatching(request), true, /*resetOthers=*/!request.keep);
}

void hideMatching(const Request &request)
{
    // Hiding and unselecting pass resetOthers as false and do not read `keep`.
    objectsInfo.showObjects(matching(request), false, /*resetOthers=*/false);
}

void hideNonMatching(const Request &request)
{
    objectsInfo.showObjects(nonMatching(request), false, /*resetOthers=*/false);
}

void selectMatching(const Request &request)
{
    objectsInfo.selectObjects(matching(request), true, /*resetOthers=*/!request.keep);
}

void selectNonMatching(const Request &request)
{
    // Works from the objects to leave out: these are unselected, and resetOthers gives the rest
    // the opposite state. With `keep`, matching objects that are already selected are taken off
    // that list. With objects 1 to 5, matching {1, 2} and 2 selected, only 1 is left out, so 2 to
    // 5 end up selected.
    objects::ObjectIds leftOut = matching(request);
    if (request.keep)
        leftOut = objects::Info::getDiffrence(leftOut, objectsInfo.getSelectedObjectsFrom(leftOut));
    objectsInfo.selectObjects(leftOut, false, /*resetOthers=*/true);
}

void unselectMatching(const Request &request)
{
    objectsInfo.selectObjects(matching(request), false, /*resetOthers=*/false);
}

void unselectNonMatching(const Request &request)
{
    // Matching {1, 2, 3} with {2, 3, 4} selected gives {2, 3}; selecting these with resetOthers
    // drops 4 and does not add 1.
    objectsInfo.selectObjects(objectsInfo.getSelectedObjectsFrom(matching(request)), true, /*resetOthers=*/true);
}

void colorMatching(const Request &request)
{
    colorObjects(request.nodes, /*resetOthers=*/!request.keep);
}

void colorNonMatching(const Request &request)
{
    const objects::UpdateScope oneRedraw(objectsInfo);
    // The reset has to precede the colouring, or it would wipe the new colours.
    if (!request.keep)
        resetColoring();
    objectsInfo.setObjectsColor(nonMatching(request), request.nonMatchingColor);
}

void discolorMatching(const Request &request)
{
    objectsInfo.setObjectsColor(matching(request), objects::NoColor);
}

void discolorNonMatching(const Request &request)
{
    objectsInfo.setObjectsColor(nonMatching(request), objects::NoColor);
}

void resetVisibility()
{
    // Hides nothing and gives all others the opposite state, so everything is shown.
    // resetSelection() uses the same device with true, which leaves nothing selected.
    objectsInfo.showObjects({}, false, /*resetOthers=*/true);
}

void resetSelection()
{
    objectsInfo.selectObjects({}, true, /*resetOthers=*/true);
}

void resetColoring()
{
    // The colour calls have no resetOthers, so every id is fetched from the host.
    objectsInfo.setObjectColor(viewer::get_all_objects_id(objectsInfo.getPluginId()), objects::NoColor);
}

void resetAll()
{
    const objects::UpdateScope oneRedraw(objectsInfo);
    resetVisibility();
    resetSelection();
    resetColoring();
}

} // namespace model_commands
