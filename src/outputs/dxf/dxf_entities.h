// The text of a DXF file that has only an ENTITIES section, with everything on layer 0.
#pragma once

#include "geometry/point.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::dxf {

struct Vertex {
    Point at;
    /// Of the segment that starts here: the tangent of a quarter of its angle, positive when anticlockwise.
    std::optional<double> bulge{};
};

enum class Ends { open, closed };

/// All lengths are given in thou.
class EntityWriter {
public:
    explicit EntityWriter(double units_per_thou);

    void line(Point from, Point to);
    void circle(Point centre, int32_t radius);
    void polyline(const std::vector<Vertex>& vertices, Ends ends, std::optional<double> width);
    /// The text is fitted between the two points. `mirror_flags` is 0 for none.
    void text(Point from, Point to, int32_t height, std::string_view characters, int mirror_flags);

    std::string finish();

private:
    void put(int code, std::string_view value);
    void put_length(int code, double thou);
    void put_point(int x_code, Point point);
    void begin(std::string_view entity);

    double units_per_thou_;
    std::string text_;
};

} // namespace tessel::dxf
