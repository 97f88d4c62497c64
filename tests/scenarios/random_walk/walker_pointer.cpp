// A walk's clicks in the view. Most are aimed at something, since a click on nothing tests little.
#include "scenarios/random_walk/walker.h"

#include "database/blocks.h"
#include "database/job.h"
#include "editing/ui/view.h"
#include "graphics/screen_image.h"
#include "platform/text.h"

namespace tessel::walk {
namespace {

constexpr size_t clicks_remembered = 6;

bool in_sight(Point pixel)
{
    return graf_image().rect().contains(pixel.x, pixel.y);
}

void add_points_of(const ItemList& list, std::vector<Point>& points)
{
    for (const Item& item : list) {
        for (int index = 0; index < item.point_count(); ++index) {
            const Point at = item.points[index];
            points.push_back(at);
            if (index > 0)
                points.push_back(
                    {(at.x + item.points[index - 1].x) / 2, (at.y + item.points[index - 1].y) / 2});
        }
    }
}

/// The schematic editor and placement work on copies of their own, so for them these are where things were.
std::vector<Point> points_of_interest(std::string_view module)
{
    std::vector<Point> points;
    if (module == "cir" && job().circuit) {
        for (const CircuitSymbol& symbol : job().circuit->symbols)
            points.push_back(symbol.position);
        add_points_of(job().circuit->page_wires(1), points);
    } else if (module == "layout") {
        add_points_of(job().layers[drilled_layer], points);
    }
    for (int block = 0; block < block_count; ++block)
        add_points_of(items(block), points);
    return points;
}

} // namespace

void Walker::use_pointer()
{
    if (graf_image().isNull())
        return;
    const Point pixel = aim();
    const int roll = dice_.below(100);
    const char* gesture = roll < 8 ? "move to" : roll < 24 ? "right click" : "click";
    log(strprintf("%s %d, %d", gesture, pixel.x, pixel.y));

    // A move may bring up a message or change the view's size, so each event is sent on its own.
    app_.move_to_pixel(pixel);
    if (roll < 8 || app_.exit_code() || !app_.dialog().empty() || !in_sight(pixel))
        return;
    app_.click_pixel(pixel, roll < 24 ? Qt::RightButton : Qt::LeftButton);
    recent_clicks_.push_back(pixel);
    if (recent_clicks_.size() > clicks_remembered)
        recent_clicks_.erase(recent_clicks_.begin());
}

Point Walker::aim()
{
    const int roll = dice_.below(100);
    if (roll < 15 && !recent_clicks_.empty()) {
        if (const Point again = dice_.one_of(recent_clicks_); in_sight(again))
            return again;
    }
    if (roll < 55) {
        if (const auto pixel = pixel_of_an_item())
            return *pixel;
    }
    return roll < 80 ? lit_pixel() : any_pixel();
}

std::optional<Point> Walker::pixel_of_an_item()
{
    std::vector<Point> pixels;
    for (const Point at : points_of_interest(app_.module())) {
        if (const Point pixel = view_to_screen(at); in_sight(pixel))
            pixels.push_back(pixel);
    }
    return pixels.empty() ? std::nullopt : std::optional{dice_.one_of(pixels)};
}

/// Two lit pixels side by side are no grid dot.
Point Walker::lit_pixel()
{
    constexpr int tries = 3000;
    const auto lit = [&](Point pixel) { return in_sight(pixel) && app_.colour_at_pixel(pixel) != Rgb{}; };
    for (int attempt = 0; attempt < tries; ++attempt) {
        const Point pixel = any_pixel();
        if (lit(pixel) && (lit(pixel + Point{1, 0}) || lit(pixel + Point{0, 1})))
            return pixel;
    }
    return any_pixel();
}

Point Walker::any_pixel()
{
    const auto up_to = [&](int size) {
        return dice_.percent(3) ? dice_.one_of({0, size - 1}) : dice_.below(size);
    };
    return {up_to(graf_image().width()), up_to(graf_image().height())};
}

} // namespace tessel::walk
