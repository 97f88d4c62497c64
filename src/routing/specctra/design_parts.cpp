// The placed parts, their outlines and the padstacks in the design file.
#include "platform/text.h"
#include "routing/specctra/design_sections.h"
#include "routing/specctra/names.h"

#include <set>

namespace tessel::cct {
namespace {

/// A part may spell its outline in another case; the router needs the library's spelling.
std::vector<std::string> image_names(const Design& design)
{
    // Runs parallel to design.parts, one name for each part. A part whose outline isn't found
    // keeps its own spelling, so the indices still match.
    std::vector<std::string> names;
    for (const PartRecord& part : design.parts) {
        const OutlineRecord* outline = job_find_outline_rec(design.outlines, part.outline);
        names.push_back(outline ? outline->name : part.outline);
    }
    return names;
}

/// Gives the number of pins that it placed.
int write_place(ListWriter& out, const Design& design, const PartRecord& part, CctReport& report)
{
    const std::string reference = job_part_ref_text(design.parameters.prefixes, part.ref);
    // An unplaced part gets here when it comes after a placed one with the same image. Others stay
    // unvisited, and write_network warns of them if a net that it writes uses them.
    if (!part.placed) {
        report.warning(strprintf("Part %s not placed", reference.c_str()));
        return 0;
    }
    // Turns the count of quarter turns round: 1 becomes 270 degrees and 3 becomes 90. The
    // remainder makes 0 turns give 0 instead of 360.
    const int anticlockwise_degrees = (4 - part.quarter_turns()) % 4 * 90;
    out.list("place", reference, part.position.x, part.position.y, part.mirrored() ? "back" : "front",
             anticlockwise_degrees);
    out.end_line();
    report.count(&CctCounts::parts);

    const OutlineRecord* outline = job_find_outline_rec(design.outlines, part.outline);
    // The place has been written and counted by now; a missing outline adds an error and no pins
    // to the total.
    if (!outline)
        report.error(strprintf("Outline %s of part %s not found", part.outline.c_str(), reference.c_str()));
    return outline ? outline->pad_count() : 0;
}

bool is_vertical_finger(ItemKind kind)
{
    return kind == ItemKind::round_finger_vertical || kind == ItemKind::square_finger_vertical;
}

/// Vertical fingers are horizontal ones that their pins turn.
struct Padstack {
    ItemKind kind;
    int size_index;
    int layer;

    // Gives std::set its order by kind, size and layer, so that a padstack shared by many pins is
    // kept once.
    auto operator<=>(const Padstack&) const = default;

    std::string name() const
    {
        // Indexed by the value of the kind, so the order has to follow ItemKind. An entry "RO"
        // with size 5 gives "RO05" on the drilled layer and "RO05L2" on layer 2, which keeps the
        // names of the two apart.
        constexpr std::array kind_names{"RF", "RF", "SF", "SF", "RO", "SQ"};
        return strprintf("%s%02d", kind_names[static_cast<int>(kind)], size_index) +
               (layer == drilled_layer ? "" : strprintf("L%d", layer));
    }
};

// Besides writing the image, collects in `used` the padstacks that its pins name, for
// write_library to define afterwards.
void write_image(ListWriter& out, const OutlineRecord& outline, std::set<Padstack>& used, CctReport& report)
{
    const auto illegal = [&](const char* what, int pin, int value) {
        report.error(strprintf("Illegal %s pin %d %s %d", outline.name.c_str(), pin, what, value));
    };
    out.open("image", outline.name).end_line();
    for (int index = 0; index < outline.pad_count(); ++index) {
        const OutlinePad& pad = outline.pads[index];
        const ItemKind kind = pad.style.kind;
        if (!is_pad(kind)) {
            illegal("type", index, static_cast<int>(kind));
        } else if (pad.layer < first_inner_layer) {
            // Both directions of a finger share the horizontal padstack; a vertical one adds a
            // rotation of 90 to its pin.
            const bool turned = is_vertical_finger(kind);
            const Padstack padstack{turned ? quarter_turned(kind) : kind, pad.style.size_index, pad.layer};
            used.insert(padstack);
            out.open("pin", padstack.name());
            if (turned)
                out.list("rotate", 90);
            // The number comes from the pad's place in the outline, not from a count of pins
            // written, so a pad that was left out doesn't shift the numbers after it.
            out.put(index + 1, pad.offset.x, pad.offset.y).close().end_line();
        } else if (pad.layer < layer_count) {
            illegal("layer", index, pad.layer);
        }
    }
    out.close().end_line();
}

void write_pad_shape(ListWriter& out, ItemKind kind, const Sizes& sizes, int layer)
{
    const auto rectangle = [&](int32_t length, int32_t width) {
        // Rectangles are given by their half sides, rounded down: 25 gives -12 to 12. The lower
        // limit of 1 keeps a side of 0 or 1 from collapsing to nothing.
        const Point half{std::max(length / 2, 1), std::max(width / 2, 1)};
        out.list("rect", layer_name(layer), -half.x, -half.y, half.x, half.y);
    };
    out.open("shape");
    // The circle takes the size as it is, without halving. Vertical fingers don't reach this
    // chain, since write_image has turned them, so the last branch is left for horizontal square
    // ones.
    if (kind == ItemKind::round_pad)
        out.list("circle", layer_name(layer), sizes.round_pad);
    else if (kind == ItemKind::square_pad)
        rectangle(sizes.square_pad, sizes.square_pad);
    else if (kind == ItemKind::round_finger_horizontal)
        rectangle(sizes.round_finger_length, sizes.round_finger_width);
    else
        rectangle(sizes.square_finger_length, sizes.square_finger_width);
    out.close().end_line();
}

void write_padstack(ListWriter& out, const Design& design, const Padstack& padstack)
{
    out.open("padstack", padstack.name()).end_line();
    for (const int layer : layer_stack) {
        // A drilled padstack gets a shape on each layer open to routing; any other gets one on its
        // own layer, whether or not that is routed.
        if (padstack.layer == drilled_layer ? is_routing_layer(design, layer) : layer == padstack.layer)
            write_pad_shape(out, padstack.kind, design.parameters.sizes[padstack.size_index], layer);
    }
    out.list("attach", "off").end_line();
    out.close().end_line();
}

} // namespace

std::vector<bool> write_placement(ListWriter& out, const Design& design, CctReport& report)
{
    const PartList& parts = design.parts;
    const std::vector<std::string> images = image_names(design);
    std::vector<bool> visited(parts.size());
    int pins = 0;
    out.open("placement");
    for (size_t first = 0; first < parts.size(); ++first) {
        if (!parts[first].placed || visited[first])
            continue;
        out.open("component", images[first]).end_line();
        // Gathers the later parts with the same image into one component, as visited[] stops the
        // outer loop from opening it again. With images A, B, A, all placed, the first pass writes
        // parts 0 and 2 and the second writes part 1.
        for (size_t index = first; index < parts.size(); ++index) {
            if (images[index] != images[first])
                continue;
            visited[index] = true;
            pins += write_place(out, design, parts[index], report);
        }
        out.close().end_line();
    }
    out.close().end_line();
    // A limit of 0 or less means none. The section is already written by now, so going over adds
    // an error to the report and nothing more.
    if (design.cct.max_pins > 0 && pins > design.cct.max_pins)
        report.error("There are too many part pins for the selected router");
    return visited;
}

void write_library(ListWriter& out, const Design& design, CctReport& report)
{
    // The via's padstack goes in first, because the structure and wiring sections name it even
    // when no pad uses it.
    std::set<Padstack> used{{ItemKind::round_pad, via_size_index, drilled_layer}};
    out.open("library").end_line();
    for (const OutlineRecord& outline : design.outlines)
        write_image(out, outline, used, report);
    // Has to wait until all images are written, since they fill the set.
    for (const Padstack& padstack : used)
        write_padstack(out, design, padstack);
    out.close().end_line();
}

} // namespace tessel::cct
