/*
 * Reads the nets of a routes file and adds their wires and vias to the layers of the board.
 * rou_network goes down through read_net to read_wire and read_vias, which gather points into a
 * Copper, let amend change it and pass it to lay. net_flags_ carries the current net's code to new
 * copper. These readers note the depth on entry and read until that list closes, so the scanner
 * must stand just after the list's keyword.
 */
#include "routing/specctra/network_reader.h"

#include "database/stored_range.h"
#include "platform/text.h"
#include "routing/specctra/names.h"

namespace tessel::cct {
namespace {

/// An exact match, else an empty entry that is given the width, else the nearest.
int size_index_for_width(SizesTable& sizes, int32_t width)
{
    // At least 1, since 0 marks an empty entry. With tracks 8, 12 and 0, a width of 10 fills the
    // third entry and gives index 2; with no empty entry it would take 8, the first of two equally
    // near ones.
    width = std::clamp(width, 1, max_stored_size);
    auto entry = std::ranges::min_element(
        sizes, {}, [&](const Sizes& column) { return std::abs(int64_t{column.track} - width); });
    const auto empty = std::ranges::find(sizes, 0, &Sizes::track);
    if (entry->track != width && empty != sizes.end()) {
        entry = empty;
        entry->track = width;
    }
    return static_cast<int>(entry - sizes.begin());
}

} // namespace

std::optional<int> read_layer_name(ListScanner& in, CctReport& report)
{
    const auto name = in.required_word();
    const auto layer = name ? layer_named(*name) : std::nullopt;
    if (name && !layer)
        report.error(std::string{*name} + " is an illegal layer name");
    return layer;
}

NetworkReader::NetworkReader(ListScanner& in, const Design& design, RoutedBoard& board, CctReport& report)
    : in_(in), board_(board), report_(report)
{
    // The names must be made just as for the design file. If two nets share a name, emplace keeps
    // the first.
    for (int net = 0; net < std::ssize(design.nets); ++net)
        net_codes_.emplace(net_name(design, net), design.nets[net].net_code);
}

void NetworkReader::rou_network()
{
    const int depth = in_.depth();
    while (const auto keyword = in_.keyword_within(depth)) {
        if (keyword == "net")
            read_net();
    }
}

void NetworkReader::read_net()
{
    // Taken before the name is read: in a list that closes at once, rou_token has already lowered
    // the depth, and the loop below then ends.
    const int depth = in_.depth();
    report_.count(&CctCounts::nets);
    net_flags_ = {.net_code = net_code_of(in_.rou_token())};
    while (const auto keyword = in_.keyword_within(depth)) {
        if (keyword == "net_number")
            read_net_number();
        else if (keyword == "wire")
            read_wire();
        else if (keyword == "via")
            read_vias();
    }
}

void NetworkReader::read_net_number()
{
    // After a net_number, copper has to name a known net again before it may be fixed.
    net_found_ = false;
    const auto number = in_.integer();
    if (number >= 0 && number <= max_net_code)
        net_flags_.net_code = *number;
    else if (number)
        report_.error(std::to_string(*number) + " is an illegal integer");
}

void NetworkReader::read_wire()
{
    const int depth = in_.depth();
    // Held back until the wire's list ends, because a net or type that follows a path still
    // changes it.
    std::vector<Copper> paths;
    while (const auto keyword = in_.keyword_within(depth)) {
        if (keyword != "path") {
            if (!paths.empty())
                amend(paths.back().item, *keyword);
        } else if (const auto layer = read_layer_name(in_, report_)) {
            paths.push_back(read_path(*layer));
        } else {
            // Without a layer the rest of the wire is dropped; paths read before are still laid.
            in_.skip_section(depth);
        }
    }
    for (const Copper& path : paths) {
        if (path.item.point_count() < 2)
            continue;
        lay(path);
        report_.count(&CctCounts::tracks);
    }
}

NetworkReader::Copper NetworkReader::read_path(int layer)
{
    Copper path{layer, {net_flags_}};
    // Without a width the path gets no points, and read_wire then drops it.
    if (const auto width = in_.length()) {
        path.item.size_index = size_index_for_width(board_.sizes, *width);
        while (!in_.at_list_end() && read_point(path.item)) {
        }
    }
    return path;
}

void NetworkReader::read_vias()
{
    const int depth = in_.depth();
    if (!equal_ignoring_case(in_.required_word().value_or(""), via_padstack))
        return in_.skip_section(depth);

    Copper vias{drilled_layer, {net_flags_}};
    while (in_.at_number() && read_point(vias.item)) {
    }
    if (vias.item.points.empty())
        return in_.skip_section(depth);
    vias.item.kind = ItemKind::round_pad;
    vias.item.area = net_flags_.area = true;
    while (const auto keyword = in_.keyword_within(depth))
        amend(vias.item, *keyword);
    lay(vias);
    report_.count(&CctCounts::vias, vias.item.point_count());
}

bool NetworkReader::read_point(Item& item)
{
    const auto x = in_.length();
    const auto y = x ? in_.length() : std::nullopt;
    if (y)
        item.points.push_back({*x, *y});
    return y.has_value();
}

void NetworkReader::amend(Item& item, const std::string& keyword)
{
    if (keyword == "net") {
        const int net_code = net_code_of(in_.rou_token());
        // An unknown net leaves the item the code it had and bars a later "fix".
        net_found_ = net_code > 0;
        if (net_found_)
            item.net_code = net_code;
    } else if (keyword == "type" && equal_ignoring_case(in_.rou_token().value_or(""), "fix") && net_found_) {
        item.fixed = true;
    }
}

void NetworkReader::lay(const Copper& copper)
{
    const Item& whole = copper.item;
    const int shared_points = is_track(whole.kind) ? 1 : 0;
    // If an item held 100 points, a track of 150 would become points 0 to 99 and 99 to 149, joined
    // at point 99. Adding shared_points in the test avoids a last piece of one point.
    for (int first = 0; first + shared_points < whole.point_count();
         first += max_item_points - shared_points) {
        const auto begin = whole.points.begin() + first;
        const int count = std::min(max_item_points, whole.point_count() - first);
        board_.layers[copper.layer].push_back({whole.header(), {begin, begin + count}});
    }
}

int NetworkReader::net_code_of(std::optional<std::string_view> name) const
{
    const auto found = name ? net_codes_.find(*name) : net_codes_.end();
    return found == net_codes_.end() ? 0 : found->second;
}

} // namespace tessel::cct
