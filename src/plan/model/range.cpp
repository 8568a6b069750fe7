/*
 * Turns scroll commands into a new first item, clamped to the range; setFirst() then calls
 * Update() only if the value has changed.
 */
#include "plan/model/range.h"

#include "plan/model/plan_model.h"

namespace QV {

void TRange::setFirst(int first)
{
    change(m_first, first);
}

int TRange::maxFirst() const
{
    // With a range of 0 to 30 and 8 whole items in view this is 22; with an end of 5 it is 0.
    return std::max(getBegin(), getEnd() - wholeInView());
}

void TRange::Scroll(int position, TScrollCode code)
{
    // maxFirst() is at least getBegin(), as std::clamp requires of its bounds.
    setFirst(std::clamp(targetOf(position, code), getBegin(), maxFirst()));
    m_plan.ReleaseHint();
}

void TRange::updateScroll()
{
    m_exceedsPage = getEnd() >= pageSize();
    m_plan.rangeChanged(*this);
}

void TRange::change(int &property, int value)
{
    if (std::exchange(property, value) != value)
        Update();
}

int TRange::targetOf(int position, TScrollCode code) const
{
    switch (code) {
    case scLineUp:
        return m_first - m_step;
    case scLineDown:
        return m_first + m_step;
    case scPageUp:
        return m_first - pageSize();
    case scPageDown:
        return m_first + pageSize();
    case scPosition:
    case scTrack:
        return position;
    case scTop:
        return getBegin();
    case scBottom:
        return getEnd();
    default:
        return m_first;
    }
}

} // namespace QV
