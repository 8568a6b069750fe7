// How a plan gets its data from its owner, and tells it what the user did.
#pragma once

#include "plan/model/cell.h"
#include "plan/model/link.h"
#include "platform/core/event.h"

namespace gui {
class Canvas;
}

namespace QV {

class TLinks;

using TCellSetDataEvent = platform::Event<PlanModel *, TCell &>;
using TGetWorksEvent = platform::Event<PlanModel *, TRow *>;
using TGetLinksEvent = platform::Event<PlanModel *, TLinks &>;
using TGetNodeVisibleEvent = platform::Event<PlanModel *, Smp_Node_Ex *, bool &>;
using TSetLinkEvent = platform::Event<PlanModel *, TWork *, TLinkType, TWork *, TLinkType>;
using TMoveWorkEvent = platform::Event<PlanModel *, TWork *, int>;
using TSelectWorkEvent = std::function<bool(PlanModel *, TWork *)>;
using TSelectCellEvent = std::function<bool(PlanModel *, TRow *, TColumn *)>;
using TCanSortColEvent = std::function<bool(PlanModel *, int)>;
using TTreeSignEvent = platform::Event<PlanModel *, Smp_Node_Ex *>;
using TEditorExit = std::function<bool(PlanModel *, TRow *, TColumn *, TEditorValue &)>;
using TDrawBackgroundEvent = platform::Event<PlanModel *, gui::Canvas &, gui::Rect &, TCell &>;

struct PlanEvents {
    // Requests for data. Their handlers must neither rebuild nor delete the plan.

    TGetNodeVisibleEvent OnGetNodeVisible; ///< for each node of a rebuild; true on entry
    TGetWorksEvent OnGetWorks;             ///< for each new row
    TGetLinksEvent OnGetLinks;             ///< once the rows stand
    TCellSetDataEvent OnCellSetData;       ///< before a cell is drawn, hinted or edited
    TDrawBackgroundEvent OnDrawBackground; ///< for a cell with TCell::OwnerBackground
    TCanSortColEvent OnWorkingDay;         ///< without it, days 5 and 6 of every seven are off

    // The user's actions. Their handlers may do either.

    TSelectCellEvent OnSelectCell; ///< row or column may be null; false vetoes
    TSelectWorkEvent OnSelectWork; ///< the work may be null; false vetoes
    TTreeSignEvent OnTreeSign;     ///< the node has been toggled, and a rebuild follows
    TMoveWorkEvent OnMoveWork;     ///< by a number of days other than 0
    TSetLinkEvent OnSetLink;       ///< from an end of the selected work to an end of another
    TEditorExit OnEditorExit;      ///< a changed value or a toggled check; false keeps the editor open

protected:
    /// As platform::fire(), for an event that can refuse. No handler agrees; one that throws refuses.
    template <class... Parameters, class... Arguments>
    static bool agrees(std::function<bool(Parameters...)> event, Arguments &&...arguments)
    {
        return !event || platform::guarded([&] { return event(std::forward<Arguments>(arguments)...); });
    }
};

} // namespace QV
