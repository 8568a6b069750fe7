/*
 * Has the host render its view into a pixel buffer and turns the result into images or PNG data.
 * GetView() drives the host through toolbar commands and camera changes, taking a picture after
 * each setup. A Series holds the view's size, read once at the start, and collects the pictures
 * that succeed. The host keeps the state that the commands leave behind, so their order matters.
 */
#include "frame/screenshots.h"

#include "frame/viewer/functions.h"

#include <QBuffer>

#include <cmath>
#include <limits>
#include <numbers>

QImage vcl::GetScreenShot(viewer::PluginId pid, std::uint64_t width, std::uint64_t height)
{
    constexpr std::uint64_t bytesPerPixel = 3;
    constexpr std::uint64_t maximumPixels = std::numeric_limits<std::int32_t>::max() / bytesPerPixel;
    // Dividing avoids the overflow that width * height could suffer. The limit is 715827882
    // pixels, so a height of 1080 allows a width of up to 662803. Passing the test also means that
    // both sizes fit an int.
    if (width == 0 || height == 0 || width > maximumPixels / height)
        return {};
    // Rows are packed without padding. QImage would expect them to start at multiples of four
    // bytes, 16 instead of 15 for a width of 5, hence the explicit row length below.
    std::vector<std::uint8_t> pixels(width * height * bytesPerPixel);
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    if (!viewer::render_screenshot(pid, size.width(), size.height(), pixels.data()))
        return {};
    // The host's rows run upwards.
    const QImage upsideDown(pixels.data(), size.width(), size.height(), size.width() * qsizetype{bytesPerPixel},
                            QImage::Format_RGB888);
    // The wrapped image only borrows `pixels`, which is freed on return; copy() gives the result
    // its own memory.
    return upsideDown.copy().mirrored();
}

namespace vcl_qv {
namespace {

class Series {
public:
    explicit Series(viewer::PluginId pid)
        : m_pid(pid)
    {
        viewer::get_view_rect(pid, &m_rect);
    }

    void click(std::initializer_list<const char16_t *> items) const
    {
        for (const char16_t *item : items)
            viewer::item_command(m_pid, item, u"click");
    }

    void resetModel() const { click({u"btn_clear_all_offsets", u"btn_storey_reset"}); }

    void shoot()
    {
        QByteArray picture = GetScreenShotAsPng(m_pid, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top);
        if (!picture.isNull())
            pictures.push_back(std::move(picture));
    }

    void shootAlong(std::initializer_list<viewer::Vector3d> directions)
    {
        resetModel();
        click({u"btn_perspective"});
        viewer::Camera kept;
        // Saved after the reset and the switch to perspective, so only the camera is put back at
        // the end, not the model's earlier state.
        viewer::get_direction_camera(m_pid, &kept);
        for (const viewer::Vector3d &direction : directions) {
            // The up vector must not be parallel to the view direction, so a view straight along z
            // takes y as up.
            const auto up = std::abs(direction.z) >= 1 ? viewer::Vector3d{0, 1, 0} : viewer::Vector3d{0, 0, 1};
            const viewer::Camera camera{.direction = direction, .up = up, .scale = 1};
            viewer::set_direction_camera(m_pid, &camera);
            // The camera is given only a direction and a scale, so the zoom has to bring the model
            // into the picture.
            viewer::zoom_to(m_pid, viewer::get_all_objects_id(m_pid));
            viewer::invalidate(m_pid);
            shoot();
        }
        viewer::set_direction_camera(m_pid, &kept);
        viewer::invalidate(m_pid);
    }

    std::vector<QByteArray> pictures;

private:
    viewer::PluginId m_pid;
    viewer::ViewRect m_rect;
};

} // namespace

QByteArray GetScreenShotAsPng(viewer::PluginId pid, std::uint64_t width, std::uint64_t height)
{
    const QImage image = vcl::GetScreenShot(pid, width, height);
    QBuffer file;
    // QImage::save() opens the closed buffer for writing by itself.
    return !image.isNull() && image.save(&file, "PNG") ? file.data() : QByteArray();
}

std::vector<QByteArray> GetView(viewer::PluginId pid, View view)
{
    // Three components of 1/√3, about 0.577, make a vector of length 1.
    constexpr double k = std::numbers::inv_sqrt3;
    Series series(pid);
    switch (view) {
    case View::Current:
        series.shoot();
        break;
    case View::Default:
        series.resetModel();
        series.click({u"btn_perspective", u"btn_view_default", u"btn_reset"});
        series.shoot();
        break;
    case View::TwoCorners:
        series.shootAlong({{-k, -k, -k}, {k, k, -k}});
        break;
    case View::FourSides:
        series.shootAlong({{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}});
        break;
    case View::FrontAndBack:
        series.resetModel();
        series.click({u"btn_oblique", u"btn_view_front", u"btn_reset"});
        series.shoot();
        series.click({u"btn_view_back", u"btn_reset"});
        series.shoot();
        // Leaves the oblique projection again, so that the user is not left with it.
        series.click({u"btn_perspective", u"btn_view_default"});
        break;
    }
    // A member of a local object is not moved implicitly; without std::move the pictures would be
    // copied.
    return std::move(series.pictures);
}

} // namespace vcl_qv
