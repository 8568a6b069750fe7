#pragma once

#include "host/model/model.h"
#include "platform/core/event.h"

namespace host {

/// The bits of assign_color's `kind` and deactivate_color's `kinds`.
enum ColorKind : std::int32_t { FillColor = 1, EdgeColor = 2 };

struct ObjectState {
    bool visible = true;
    bool selected = false;
    std::optional<std::uint32_t> fill; ///< 0xAABBGGRR
    std::optional<std::uint32_t> edge;
};

/// What the user sees of the model. A change takes an object's id, allObjectsId or selectedObjectsId, and ignores
/// any other; it is shown at the next redraw.
class View {
public:
    explicit View(const Model &model);

    ObjectState state(ObjectId id) const;
    /// In the model's order.
    std::vector<ObjectId> visibleObjects() const;
    std::vector<ObjectId> selectedObjects() const;
    std::size_t selectedCount() const { return m_selectedCount; }

    void setVisible(ObjectId id, bool visible);
    void setSelected(ObjectId id, bool selected);
    void setColor(ObjectId id, std::int32_t kinds, std::optional<std::uint32_t> color);
    void reset();

    void redraw();
    int redrawCount() const { return m_redrawCount; }
    platform::Event<> OnRedraw;

    viewer::Camera camera{.direction = {0, 1, 0}, .up = {0, 0, 1}, .scale = 1};
    ObjectId zoomedTo = 0;
    std::vector<QString> clickedItems; ///< by item_command, oldest first

    /// Set by whoever shows the view. The pixels are laid out as render_screenshot's.
    std::function<viewer::ViewRect()> screenRect;
    std::function<bool(int width, int height, std::uint8_t *pixels)> render;

private:
    template <class Change>
    void change(ObjectId id, Change apply);
    std::vector<ObjectId> objectsWith(bool ObjectState::*flag) const;
    ObjectState stateAt(std::size_t index) const;

    const Model &m_model;
    std::vector<ObjectState> m_states; ///< by object index; may be shorter than the model
    std::size_t m_selectedCount = 0;
    int m_redrawCount = 0;
};

} // namespace host
