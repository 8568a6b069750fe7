#pragma once

#include "plan/model/link.h"

#include <deque>
#include <vector>

namespace QV {

struct TLinkButton {
    gui::Rect rect;
    const TLink *link;
};

/// The buttons of the selected links, as last drawn.
class TLinkButtons {
public:
    void Add(const TLink *link, const gui::Rect &rect) { m_buttons.push_back({rect, link}); }
    void Clear() { m_buttons.clear(); }
    const TLink *GetLinkFromCursor(int x, int y) const;

private:
    std::vector<TLinkButton> m_buttons;
};

/// Owns a plan's links, and with them all that points at one.
class TLinks {
public:
    explicit TLinks(PlanModel &plan)
        : m_plan(plan)
    {
    }
    Q_DISABLE_COPY_MOVE(TLinks)

    /// Answers the stored copy, with its rows and works found. It lives until Clear() or the next rebuild.
    TLink *Add(const TLink &link);
    void Clear();

    int Count() const { return static_cast<int>(m_links.size()); }
    TLink *operator[](int index) { return &m_links.at(index); }
    auto begin() const { return m_links.begin(); }
    auto end() const { return m_links.end(); }

    /// Selects the links that touch the work and no others.
    void SelectLinks(const TWork *work);
    /// The link whose button was pressed.
    const TLink *Selected() const { return m_selected; }
    void setSelected(const TLink *link) { m_selected = link; }
    TLinkButtons &Buttons() { return m_buttons; }

private:
    PlanModel &m_plan;
    std::deque<TLink> m_links;
    TLinkButtons m_buttons;
    const TLink *m_selected = nullptr;
};

} // namespace QV
