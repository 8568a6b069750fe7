#pragma once

#include "frame/viewer/records.h"
#include "platform/core/event.h"

#include <deque>
#include <vector>

namespace host {

struct Button {
    enum class Kind { Large, Small, DropDown, Separator };

    std::int32_t id = 0;
    Kind kind = Kind::Large;
    bool onToolbar = false;
    viewer::Callback onClick = nullptr;
    QString caption;
    QString hint;
    QString image;
    QString smallImage;
    QString shortcut;
    bool enabled = true;
    bool shown = true;
    std::vector<std::int32_t> items; ///< of a drop-down
};

/// The buttons that the plug-in created. Their ids count from 1.
class Buttons {
public:
    /// A negative group keeps the button off the toolbar.
    std::int32_t create(Button::Kind kind, std::int32_t group, viewer::Callback onClick);
    /// Does nothing for an unknown id.
    void change(std::int32_t id, const std::function<void(Button &)> &apply);
    void clear();
    /// With the id of the new or changed button; 0 when all are gone.
    platform::Event<std::int32_t> OnChange;

    const std::deque<Button> &all() const { return m_buttons; }
    const Button *find(std::int32_t id) const;
    /// The first shown one with that caption, and the toolbar's first button; 0 when there is none.
    std::int32_t idOf(const QString &caption) const;
    std::int32_t mainButton() const;

    /// Does what the user's click does; false for a button that is disabled, hidden or has no callback.
    bool click(std::int32_t id);
    std::int32_t clicked() const { return m_clicked; }

    std::vector<std::int32_t> contextMenu; ///< of the context menu that was opened last

private:
    std::deque<Button> m_buttons;
    std::int32_t m_clicked = 0;
};

} // namespace host
