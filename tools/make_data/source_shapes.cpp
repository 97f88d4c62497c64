/*
 * Turns a keyword and its numbers into a drawn item and adds it to a list of graphics. Points are
 * taken in pairs, and whether a number is left over tells the forms apart.
 */
#include "make_data/source_shapes.h"

namespace tessel {
namespace {

std::optional<Item> shape(int size_index, std::string_view keyword, const std::vector<int32_t>& numbers)
{
    const std::vector<Point> points = source_points(numbers);
    // An arc or a circle ends with a single length, which makes the count odd; a line or a box
    // must have an even one.
    const bool ends_with_length = numbers.size() % 2 == 1;
    if (keyword == "line" && points.size() >= 2 && !ends_with_length)
        return make_track(size_index, points);
    if (keyword == "box" && points.size() == 2 && !ends_with_length) {
        const Point a = points[0];
        const Point b = points[1];
        // Corners {0, 0} and {10, 5} give five points, the first repeated to close the box.
        return make_track(size_index, {a, {b.x, a.y}, b, {a.x, b.y}, a});
    }
    if (keyword == "arc" && points.size() == 2 && ends_with_length)
        return make_arc_track(size_index, points, {numbers.back(), 0});
    if (keyword == "circle" && points.size() == 1 && ends_with_length)
        return make_circle(size_index, points[0], numbers.back());
    return std::nullopt;
}

} // namespace

std::vector<Point> source_points(const std::vector<int32_t>& numbers, size_t first)
{
    std::vector<Point> points;
    // Comparing at + 1 leaves out an odd last number, and also copes with an empty list.
    for (size_t at = first; at + 1 < numbers.size(); at += 2)
        points.push_back({numbers[at], numbers[at + 1]});
    return points;
}

bool read_source_shape(ItemList& graphics, int size_index, std::string_view keyword, SourceWords words)
{
    const auto numbers = source_numbers(words);
    const auto item = numbers ? shape(size_index, keyword, *numbers) : std::nullopt;
    if (item)
        graphics.push_back(marked_new(*item));
    return item.has_value();
}

} // namespace tessel
