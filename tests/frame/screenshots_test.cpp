/*
 * Takes screenshots through a simulated host whose renderer, screen rectangle and camera the tests
 * replace. They check the pixels, the camera moves and clicks made along the way, and the camera
 * left behind.
 */
#include "frame/screenshots.h"
#include "support/host.h"
#include "support/test.h"

#include <QScopeGuard>

namespace {

using testing::ElementsAre;

TEST(Screenshots, HostsFirstRowIsTheBottomOne)
{
    test::Host host;
    EXPECT_TRUE(vcl::GetScreenShot(host.pluginId(), 1, 2).isNull()) << "refused";
    host.view.render = [](int, int, std::uint8_t *pixels) {
        // Two rows of one pixel, three bytes each. The host's first row 1, 2, 3 must end up at the
        // bottom of the image.
        std::ranges::copy(std::array{1, 2, 3, 4, 5, 6}, pixels);
        return true;
    };
    const QImage image = QImage::fromData(vcl_qv::GetScreenShotAsPng(host.pluginId(), 1, 2), "PNG");
    EXPECT_EQ(image.pixel(0, 0), qRgb(4, 5, 6));
    EXPECT_EQ(image.pixel(0, 1), qRgb(1, 2, 3));
    // Zero, and two widths that a cut to 32 bits would turn into 0 and -1.
    for (const std::uint64_t width : {0ULL, 1ULL << 32, ~0ULL})
        EXPECT_TRUE(vcl_qv::GetScreenShotAsPng(host.pluginId(), width, 2).isNull());
}

TEST(Screenshots, SeriesTurnTheCameraAndPutItBack)
{
    test::Host host;
    std::vector<std::pair<double, double>> directions;
    // From 10,10 to 14,13 makes pictures of 4 by 3, the one size the renderer accepts.
    host.view.screenRect = [] { return viewer::ViewRect{10, 10, 14, 13}; };
    host.view.render = [&](int width, int height, std::uint8_t *) {
        directions.emplace_back(host.view.camera.direction.x, host.view.camera.direction.y);
        return width == 4 && height == 3;
    };
    host.view.camera.scale = 7;
    EXPECT_EQ(GetView(host.pluginId(), vcl_qv::View::FourSides).size(), 4U);
    EXPECT_EQ(directions, (decltype(directions){{-1, 0}, {0, -1}, {1, 0}, {0, 1}}));
    EXPECT_EQ(host.view.camera.scale, 7);

    // Forgets the clicks of the series before.
    host.view.clickedItems.clear();
    EXPECT_EQ(GetView(host.pluginId(), vcl_qv::View::FrontAndBack).size(), 2U);
    // Three clicks prepare the view, each picture is followed by a reset, and the last two clicks
    // restore the usual view.
    EXPECT_THAT(host.view.clickedItems,
                ElementsAre("btn_clear_all_offsets", "btn_storey_reset", "btn_oblique", "btn_view_front", "btn_reset",
                            "btn_view_back", "btn_reset", "btn_perspective", "btn_view_default"));
    // Code 5 stands for no pictures, so the result is empty.
    for (const auto &[code, count] : {std::pair{0, 1U}, {1, 1U}, {2, 2U}, {5, 0U}})
        EXPECT_EQ(GetView(host.pluginId(), static_cast<vcl_qv::View>(code)).size(), count);
}

TEST(Screenshots, WithoutTheHostsCameraTheSeriesPutsBackAZeroedOne)
{
    test::Host host;
    const auto restore =
        qScopeGuard([original = viewer::p_get_direction_camera] { viewer::p_get_direction_camera = original; });
    viewer::p_get_direction_camera = nullptr;
    host.view.screenRect = [] { return viewer::ViewRect{0, 0, 2, 2}; };
    host.view.render = [](int, int, std::uint8_t *) { return true; };
    // No field is zero, so one that was not written back would show in the comparison by bytes.
    host.view.camera = {.point = {1, 2, 3}, .direction = {4, 5, 6}, .up = {7, 8, 9}, .scale = 7, .mode = 3};
    EXPECT_EQ(GetView(host.pluginId(), vcl_qv::View::TwoCorners).size(), 2U);
    const viewer::Camera zeroed;
    EXPECT_TRUE(
        std::ranges::equal(std::as_bytes(std::span(&host.view.camera, 1)), std::as_bytes(std::span(&zeroed, 1))));
}

} // namespace
