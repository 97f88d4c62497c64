/*
 * Builds the text of the file in memory as pairs of lines, a group code and then its value. The
 * constructor opens the ENTITIES section, the shape methods append to it and finish closes it, so
 * finish comes last and once. Lengths go through put_length, which turns thou into the file's
 * units.
 */
#include "outputs/dxf/dxf_entities.h"

#include "outputs/dxf/group_codes.h"
#include "platform/text.h"

namespace tessel::dxf {

EntityWriter::EntityWriter(double units_per_thou) : units_per_thou_(units_per_thou)
{
    put(group::entity, "SECTION");
    put(group::name, "ENTITIES");
}

void EntityWriter::line(Point from, Point to)
{
    begin("LINE");
    put_point(group::first_x, from);
    put_point(group::second_x, to);
}

void EntityWriter::circle(Point centre, int32_t radius)
{
    begin("CIRCLE");
    put_point(group::first_x, centre);
    put_length(group::size, radius);
}

void EntityWriter::polyline(const std::vector<Vertex>& vertices, Ends ends, std::optional<double> width)
{
    begin("POLYLINE");
    put(group::vertices_follow, "1");
    if (ends == Ends::closed)
        put(group::flags, "1");
    if (width) {
        put_length(group::size, *width);
        put_length(group::end_width, *width);
    }
    // A vertex is an entity of its own, so begin puts its layer again, and SEQEND ends the run.
    for (const Vertex& vertex : vertices) {
        begin("VERTEX");
        put_point(group::first_x, vertex.at);
        if (vertex.bulge)
            put(group::bulge, strprintf("%.3lf", *vertex.bulge));
    }
    put(group::entity, "SEQEND");
}

void EntityWriter::text(Point from, Point to, int32_t height, std::string_view characters, int mirror_flags)
{
    constexpr std::string_view fitted = "5";
    std::string one_line{characters};
    // A line break inside a value would make the rest of it be read as the next group code.
    std::erase_if(one_line, [](char c) { return c == '\n' || c == '\r'; });
    begin("TEXT");
    put_point(group::first_x, from);
    put_length(group::size, height);
    put(group::text, one_line);
    if (mirror_flags != 0)
        put(group::text_mirror, std::to_string(mirror_flags));
    put(group::justification, fitted);
    put_point(group::second_x, to);
}

std::string EntityWriter::finish()
{
    put(group::entity, "ENDSEC");
    put(group::entity, "EOF");
    return with_crlf(text_);
}

void EntityWriter::put(int code, std::string_view value)
{
    text_.append(strprintf("%3d\n", code)).append(value).append("\n");
}

void EntityWriter::put_length(int code, double thou)
{
    put(code, strprintf("%.3lf", thou * units_per_thou_));
}

void EntityWriter::put_point(int x_code, Point point)
{
    put_length(x_code, point.x);
    // The Y code is found from the X code: 11 for a second point gives 21.
    put_length(x_code + group::x_to_y, point.y);
}

void EntityWriter::begin(std::string_view entity)
{
    put(group::entity, entity);
    put(group::layer, "0");
}

} // namespace tessel::dxf
