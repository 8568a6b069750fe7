#include "host/state/buttons.h"

#include <algorithm>

namespace host {

std::int32_t Buttons::create(Button::Kind kind, std::int32_t group, viewer::Callback onClick)
{
    const auto id = static_cast<std::int32_t>(m_buttons.size() + 1);
    m_buttons.push_back({.id = id, .kind = kind, .onToolbar = group >= 0, .onClick = onClick});
    platform::fire(OnChange, id);
    return id;
}

void Buttons::change(std::int32_t id, const std::function<void(Button &)> &apply)
{
    if (!find(id))
        return;
    apply(m_buttons[id - 1]);
    platform::fire(OnChange, id);
}

void Buttons::clear()
{
    m_buttons.clear();
    contextMenu.clear();
    platform::fire(OnChange, 0);
}

const Button *Buttons::find(std::int32_t id) const
{
    return id >= 1 && std::cmp_less_equal(id, m_buttons.size()) ? &m_buttons[id - 1] : nullptr;
}

std::int32_t Buttons::idOf(const QString &caption) const
{
    const auto found = std::ranges::find_if(
        m_buttons, [&](const Button &button) { return button.shown && button.caption == caption; });
    return found != m_buttons.end() ? found->id : 0;
}

std::int32_t Buttons::mainButton() const
{
    const auto found =
        std::ranges::find_if(m_buttons, [](const Button &button) { return button.onToolbar && button.onClick; });
    return found != m_buttons.end() ? found->id : 0;
}

bool Buttons::click(std::int32_t id)
{
    const Button *button = find(id);
    if (!button || !button->enabled || !button->shown || !button->onClick)
        return false;
    const std::int32_t outer = std::exchange(m_clicked, id);
    button->onClick();
    m_clicked = outer;
    return true;
}

} // namespace host
