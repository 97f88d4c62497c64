/*
 * Translates a design into the pins, padstacks, nets, tracks and vias of the exchange files.
 * `Exporter::run` takes the parts first, then the nets, then the artwork: nets look up the pin
 * numbers that the parts recorded, and loose pads are compared with the pads that the parts laid
 * down. An item that the plan gives to the router goes out as a track or vias; any other is kept
 * as it is, and where the engine must avoid it, permanent copper or a pin without a net stands in
 * for it. The board's profile is cut into segments by the same helper that serves arcs and circles
 * here.
 */
#include "routing/ripup/exchange/export.h"

#include "database/pins.h"
#include "geometry/arc.h"
#include "geometry/vector_font.h"

#include <cmath>
#include <map>
#include <set>

namespace tessel::ripup {
namespace {

/// Chords and their rounded ends stray from an arc by about a thou to either side.
constexpr int32_t chord_allowance = 2;

// A circle becomes two half circles, whose bulge equals the radius: radius 100 about the origin
// gives (0,-100) to (0,100) and back, each with bulge 100. A track of n points gives n - 1
// segments, and bulge i - 1 belongs to the segment that ends at point i. Kinds other than circles
// and tracks give nothing.
std::vector<SrProfileSegment> segments_of(const Item& item)
{
    if (item.kind == ItemKind::circle) {
        const int32_t radius = item.radius();
        const Point bottom = item.centre() - Point{0, radius};
        const Point top = item.centre() + Point{0, radius};
        return {{bottom, top, radius}, {top, bottom, radius}};
    }
    std::vector<SrProfileSegment> segments;
    for (int i = 1; is_track(item.kind) && i < item.point_count(); ++i)
        segments.push_back(
            {item.points[i - 1], item.points[i], item.kind == ItemKind::arc_track ? item.bulge(i - 1) : 0});
    return segments;
}

std::vector<Point> chords_of(const Item& item)
{
    std::vector<Point> points;
    for (const auto& [from, to, bulge] : segments_of(item)) {
        std::vector<Point> chords{from, to};
        // Without an arc centre the segment stays one straight chord. Otherwise the last argument
        // grows with the square root of the radius, cut to a whole number: 10 for a radius of 50,
        // 100 for 5000.
        if (const std::optional<ArcCircle> circle = geo_arc_centre(from, to, bulge))
            chords = geo_arc_to_points(from, to, bulge,
                                       static_cast<int>(std::sqrt(2.0 * std::abs(circle->radius))));
        // Each segment starts where the one before it ended, so its first point is left out after
        // the first segment. A track A, B, C of straight pieces gives A, B, C and not A, B, B, C.
        points.insert(points.end(), chords.begin() + (points.empty() ? 0 : 1), chords.end());
    }
    return points;
}

class Exporter {
public:
    Exporter(const Design& design, const LayerPlan& plan)
        : design_(design), sizes_(design.parameters.sizes), plan_(plan)
    {
    }

    ExchangeData run()
    {
        for (const PartRecord& part : design_.parts)
            add_part(part);
        for (const NetRecord& net : design_.nets)
            add_net(net);
        for (int layer = 0; layer < layer_count; ++layer)
            for (const Item& item : design_.layers[layer])
                add_item(item, layer);
        // The member is moved out, so an exporter can run only once.
        return std::move(data_);
    }

private:
    // Numbers start at 1, and `load_pins` takes the 1 off again. Equal stacks share a number: pads
    // of styles A, B, A on one layer get 1, 2, 1.
    int padstack_id(const Padstack& stack)
    {
        std::vector<Padstack>& stacks = data_.board.padstacks;
        if (std::ranges::find(stacks, stack) == stacks.end())
            stacks.push_back(stack);
        return static_cast<int>(std::ranges::find(stacks, stack) - stacks.begin()) + 1;
    }

    void add_part(const PartRecord& part)
    {
        const OutlineRecord* outline = job_find_outline_rec(design_.outlines, part.outline);
        // Such a part takes no part number either, so part numbers count only the parts that are
        // exported and are not indexes into the design's list.
        if (!outline || !part.has_position())
            return;
        ++part_count_;
        for (int number = 1; number <= outline->pad_count(); ++number) {
            // The record is added before its pad is looked at. A pin without a usable pad thus
            // keeps its place with default fields, and `partpin` stays the record's index plus 1.
            // The reference holds because nothing else is added to the pins within this pass.
            BoardPin& pin = data_.board.pins.emplace_back(BoardPin{.part = part_count_});
            pin.partpin = static_cast<int>(data_.board.pins.size());
            const std::optional<PlacedPad> pad = place_pin(part, *outline, number);
            if (!pad || pad->layer > bottom_layer || !is_pad(pad->style.kind))
                continue;
            pin.at = pad->position;
            pin.padstack = padstack_id({pad->style, pad->layer});
            pads_of_pins_.emplace(pin.at, pin.padstack);
            // The pins of a part that lies on an axis are in the way, but are not routed.
            if (part.position.x != 0 && part.position.y != 0)
                partpins_.emplace(NetPin{part.ref, number}, pin.partpin);
        }
    }

    void add_net(const NetRecord& net)
    {
        const JobParameters& parameters = design_.parameters;
        // This comes before the pins are counted, so a power net's code is noted even if the net
        // itself is left out below. `load_nets` finds its power nets through these codes.
        if (net.is_power())
            data_.board.power_net_codes[net.name_index - first_power_name_index] = net.net_code;

        BoardNet record{net.net_code};
        for (const NetPin& pin : net.pins) {
            const auto found = partpins_.find(pin);
            // The pin was never recorded by `add_part`: its part was not exported, it has no
            // usable pad, or its part lies on an axis. The net goes on without it.
            if (found == partpins_.end())
                continue;
            record.partpins.push_back(found->second);
            // The number counts from 1 and the vector from 0. `route_list_of` later reads this
            // size for the routes left unfinished.
            data_.board.pins[found->second - 1].track_size_index =
                net.is_power() ? parameters.power_size_index : parameters.signal_size_index;
        }
        // A lone pin has nothing to be joined to, unless it has a plane: then it is still one connection, a
        // track and a via of its own down to the plane, and leaving the net out would leave the pin cut off.
        if (record.partpins.size() >= (has_power_plane(parameters.planes, net.name_index) ? 1 : 2))
            data_.board.nets.push_back(std::move(record));
    }

    void add_item(const Item& item, int layer)
    {
        if (!plan_.router_takes_over(item, layer)) {
            data_.kept[layer].push_back(item);
            // An item marked as not routed is kept, but the engine never hears of it. Nor does it
            // hear of copper on layers that have no number in the engine.
            if (!item.not_routed && plan_.engine_layer(layer))
                add_obstacle(item, layer);
        } else if (item.kind == ItemKind::track) {
            // The width itself goes out, not its size index, so the way back has to find a size
            // for it through `track_size_for_width`.
            data_.routes.tracks.push_back(
                {layer, item.fixed, sizes_[item.size_index].track, item.net_code, item.points});
        } else if (is_pad(item.kind)) {
            // An item may hold several points, and each becomes a via record of its own.
            for (const Point at : item.points)
                data_.routes.vias.push_back({item.fixed, at, item.net_code});
        }
    }

    void add_obstacle(const Item& item, int layer)
    {
        const int32_t width = sizes_[item.size_index].track;
        // This test must come before `is_pad`, which holds for vias too and would turn them into
        // pins without a net. A via of a net gets here only when its `area` is set, since the plan
        // gives the others to the router and `add_item` stops those that are not routed.
        if (is_via_of_a_net(item, layer)) {
            for (const Point at : item.points)
                add_kept_via(at, item.net_code);
        } else if (is_pad(item.kind)) {
            for (const Point at : item.points)
                add_loose_pad(item.pad_style(), at, layer);
        } else if (is_fill(item.kind)) {
            for (int line = 0; line < item.line_count(); ++line)
                add_permanent(layer, width, {item.line(line).a, item.line(line).b});
        } else if (item.kind == ItemKind::track) {
            add_permanent(layer, width, item.points);
        } else if (item.kind == ItemKind::arc_track || item.kind == ItemKind::circle) {
            // The allowance of 2 covers one unit on either side, so an arc of width 10 goes out as
            // chords of width 12.
            add_permanent(layer, width + chord_allowance, chords_of(item));
        } else if (item.kind == ItemKind::text) {
            const auto [a, b] = font_text_extent(item.text, item.position(), item.height, item.rotation);
            // Five points close the rectangle around the text, the last being the first again.
            add_permanent(layer, width, {a, {b.x, a.y}, b, {a.x, b.y}, a});
            // Without a filling, a via could come up in the middle of large letters.
            add_solid(layer, Box::spanning(a, b));
        }
    }

    /// It joins tracks and meets its plane like any via. The dot of permanent copper on it keeps its route
    /// from being ripped up.
    void add_kept_via(Point at, int net_code)
    {
        data_.routes.vias.push_back({true, at, net_code});
        // The drilled layer stands for every layer in the engine, so one point of width 0 is
        // enough to hold the via on all of them.
        add_permanent(drilled_layer, 0, {at});
    }

    void add_loose_pad(PadStyle style, Point at, int layer)
    {
        // Beyond `bottom_layer` no padstack is made. The pad goes out as solid copper that fills
        // its box, whatever its shape.
        if (layer > bottom_layer) {
            add_solid(layer, pad_box(style, sizes_).moved(at));
            return;
        }
        // A pin's own pad would block the pin.
        if (const int padstack = padstack_id({style, layer}); !pads_of_pins_.contains({at, padstack}))
            data_.board.pins.push_back({.at = at, .padstack = padstack});
    }

    /// The engine gives horizontal and vertical tracks square ends.
    void add_solid(int layer, const Box& box)
    {
        // The track runs along the longer side and is as wide as the shorter one. A box from (0,0)
        // to (100,40) gives half 20 and a core from (20,20) to (80,20), so a track of width 40
        // between these points covers the box with its square ends. For a square both points are
        // the same.
        const int32_t half = std::min(box.width(), box.height()) / 2;
        const Box core = box.grown(-half);
        const Point end =
            box.width() > box.height() ? Point{core.high.x, core.low.y} : Point{core.low.x, core.high.y};
        add_permanent(layer, 2 * half, {core.low, end});
    }

    void add_permanent(int layer, int32_t width, std::vector<Point> points)
    {
        data_.routes.tracks.push_back({layer, true, width, 0, std::move(points)});
    }

    const Design& design_;
    const SizesTable& sizes_;
    const LayerPlan& plan_;
    ExchangeData data_;
    int part_count_ = 0;
    // By part and pin number, the pin's number in the file, counted from 1. Only pins that a net
    // may use are here.
    std::map<NetPin, int> partpins_;
    // Position and padstack number of every pad that came from a part, including parts on an axis.
    std::set<std::pair<Point, int>> pads_of_pins_;
};

} // namespace

ExchangeData sr_export(const Design& design, const LayerPlan& plan)
{
    return Exporter{design, plan}.run();
}

SrProfile profile_segments(const ItemList& profile)
{
    SrProfile segments;
    for (const Item& item : profile)
        if (item.size_index != profile_rout_index)
            std::ranges::copy(segments_of(item), std::back_inserter(segments));
    return segments;
}

} // namespace tessel::ripup
