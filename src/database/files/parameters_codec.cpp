// The file form of the job parameters.
#include "database/files/data_set_codecs.h"
#include "database/files/fields.h"
#include "database/files/item_codec.h"
#include "database/files/settings_codec.h"
#include "database/files/stored_values.h"

namespace tessel {

namespace {

// Each number is the last version that lacks a group of fields, so the readers test for a version
// greater than it.
constexpr int last_version_without_settings = 26004;
constexpr int last_version_without_router = 26013;
constexpr int last_version_without_grid_mode = 26019;

// Clears the top bit, which keeps a colour from being negative: -1 becomes 0x7FFFFFFF. Applied on
// writing and on reading.
constexpr int32_t colour_bits = 0x7FFFFFFF;

// The tables are written without counts, so their lengths are part of the file form. `read_tables`
// loops over the same arrays in the same order, and a change to one function needs the same change
// in the other.
void write_tables(BlockWriter& out, const JobParameters& parameters)
{
    for (const PartPrefix& prefix : parameters.prefixes) {
        out.put_str(prefix.code);
        out.put_str(prefix.description);
    }
    // Stored by row: one member of all the sizes, then the next member of all the sizes. Swapping
    // the two loops would mix up the values without any error.
    for (const auto row : size_rows)
        for (const Sizes& sizes : parameters.sizes)
            out.put_size(sizes.*row);
    for (const uint8_t usage : parameters.size_usage)
        out.put_i16(usage);
    // The reliefs are gone through twice: first the masked values of all of them, then the drill
    // limits of all of them. A single loop over both would give another file form.
    for (const HeatRelief& relief : parameters.heat_reliefs)
        for (const auto value : heat_relief_values)
            out.put_i32(relief.*value & max_heat_relief_value);
    for (const HeatRelief& relief : parameters.heat_reliefs) {
        out.put_i32(relief.min_drill);
        out.put_i32(relief.max_drill);
    }
    for (const std::string& name : parameters.power_names)
        out.put_str(name);
}

void read_tables(ByteCursor& in, JobParameters& parameters)
{
    // The braces guarantee that the code is read before the description.
    for (PartPrefix& prefix : parameters.prefixes)
        prefix = {in.get_str(max_prefix_length), in.get_str(max_prefix_description_length)};
    for (const auto row : size_rows)
        for (Sizes& sizes : parameters.sizes)
            sizes.*row = in.get_size();
    // Stored as a word, of which only the low byte is kept.
    for (uint8_t& usage : parameters.size_usage)
        usage = static_cast<uint8_t>(in.get_i16());
    for (HeatRelief& relief : parameters.heat_reliefs)
        for (const auto value : heat_relief_values)
            relief.*value = in.get_i32() & max_heat_relief_value;
    for (HeatRelief& relief : parameters.heat_reliefs) {
        relief.min_drill = in.get_i32();
        relief.max_drill = in.get_i32();
    }
    for (std::string& name : parameters.power_names)
        name = in.get_str(max_net_name_length);
}

void write_choices(BlockWriter& out, const JobParameters& parameters)
{
    const DigitiserSettings& digitiser = parameters.digitiser;
    // `read_digitiser_fields` takes these words back, so their order here is bound to that
    // function.
    for (const int field :
         {static_cast<int>(digitiser.tracks), static_cast<int>(digitiser.routing),
          static_cast<int>(digitiser.scope), digitiser.horizontal_layer, digitiser.vertical_layer,
          static_cast<int>(digitiser.power_bias), parameters.signal_size_index, parameters.power_size_index})
        out.put_i16(field);
    for (const int code : parameters.planes)
        out.put_i16(code);
    for (const int field :
         {parameters.user_grid.units, parameters.user_grid.pitch_x, parameters.user_grid.pitch_y})
        out.put_i32(field);
    out.put_i16(parameters.reserved);
    const SavedDisplayFlags& display = parameters.display;
    // The eight flags come from the members, the remaining bits from the word kept in
    // `other_display_flags`. Masking out `display_flag_bits` keeps an old copy of a flag from
    // overriding its member, while bits with no member still go back to the file.
    out.put_i32(
        flag_word({display.lines_at_width, display.part_labels, display.drill_holes, display.xy_readout,
                   display.part_pads, display.show_signals, display.show_power, display.show_fixed}) |
        (parameters.other_display_flags & ~display_flag_bits));
    // Built like the display flags: two bits from members, the others passed on as kept.
    out.put_i32(flag_word({parameters.artwork_view_saved, parameters.placement_view_saved}) |
                (parameters.other_view_flags & ~view_flag_bits));
    out.put_i16(parameters.drill_metric);
    out.put_i16(static_cast<int>(parameters.drill_format));
}

void read_choices(ByteCursor& in, JobParameters& parameters)
{
    read_digitiser_fields(in, parameters);
    // The layer goes along with the code, as the check of a plane code depends on the layer it is
    // for.
    for (int layer = 0; layer < layer_count; ++layer)
        parameters.planes[layer] = checked_plane_code(in, layer, static_cast<uint8_t>(in.get_i16()));
    // Read in the order units, x, y. Only the two pitches go through `limited_setting`; the units
    // are taken as they are.
    parameters.user_grid = {in.get_i32(), limited_setting(in.get_i32()), limited_setting(in.get_i32())};
    parameters.reserved = static_cast<uint8_t>(in.get_i16());
    set_display_flags(parameters, in.get_i32());
    set_view_flags(parameters, in.get_i32());
    parameters.drill_metric = in.get_i16() != 0;
    parameters.drill_format = choice_or_first(in.get_i16(), DrillFormat::sieb_meyer);
}

void write_views_and_colours(BlockWriter& out, const JobParameters& parameters)
{
    for (const SavedView& view : {parameters.artwork_view, parameters.placement_view, parameters.home_view}) {
        write_view_point(out, view.origin);
        out.put_i32(view.zoom);
    }
    for (const LayerColour& layer : parameters.layer_colours) {
        out.put_i32(layer.colour & colour_bits);
        out.put_i16(layer.visible);
    }
    out.put_i32(parameters.router_track_colour);
    out.put_i32(parameters.fixed_track_colour);
    for (const uint8_t colour : parameters.placement_colours)
        out.put_i32(colour);
}

void read_views_and_colours(ByteCursor& in, JobParameters& parameters)
{
    // Goes through pointers so that the views themselves are filled, in the order in which they
    // were written.
    for (SavedView* view : {&parameters.artwork_view, &parameters.placement_view, &parameters.home_view}) {
        // The origin gets a variable of its own because it must be read before the zoom, and the
        // order of two reads within one call would not be fixed.
        const Point origin = read_view_point(in);
        *view = stored_view(origin, in.get_i32());
    }
    // Visibility is bit 0 alone, so a stored 1 shows the layer and a stored 2 does not.
    for (LayerColour& layer : parameters.layer_colours)
        layer = {in.get_i32() & colour_bits, bit(in.get_i16(), 0)};
    parameters.router_track_colour = in.get_i32();
    parameters.fixed_track_colour = in.get_i32();
    for (uint8_t& colour : parameters.placement_colours)
        colour = static_cast<uint8_t>(in.get_i32());
}

// Groups of fields were added at the end of the block, which is why the limits rise from test to
// test. A file of version 26010 has the print, autorouter and fill settings, but neither the
// router's nor the grid mode. What is not read keeps the value from `par_defaults`. A new group
// belongs after the last one, with its own limit.
void read_later_additions(ByteCursor& in, JobParameters& parameters)
{
    if (in.version() > last_version_without_settings) {
        parameters.artwork_print = par_art_print_read(in);
        parameters.circuit_print = par_cir_print_read(in);
        parameters.autorouter = par_ar_read(in);
        parameters.copper_fill = par_fill_read(in);
    }
    if (in.version() > last_version_without_router)
        parameters.router = par_rp_read(in);
    if (in.version() > last_version_without_grid_mode) {
        parameters.auto_45 = bit(in.get_i32(), 0);
        parameters.grid_mode = choice_or_first(in.get_i32(), GridMode::user);
    }
}

} // namespace

// Writes every group without a condition, so it is bound to the newest form that `par_read_block`
// knows. The order of these calls is the order of the fields in the block.
void par_write_block(BlockWriter& out, const JobParameters& parameters)
{
    write_tables(out, parameters);
    write_choices(out, parameters);
    write_views_and_colours(out, parameters);
    par_art_print_write(out, parameters.artwork_print);
    par_cir_print_write(out, parameters.circuit_print);
    par_ar_write(out, parameters.autorouter);
    par_fill_write(out, parameters.copper_fill);
    par_rp_write(out, parameters.router);
    out.put_i32(parameters.auto_45);
    out.put_i32(static_cast<int>(parameters.grid_mode));
}

JobParameters par_read_block(ByteCursor& in)
{
    // Starting from the defaults gives a meaningful value to every field that an older or shorter
    // block lacks.
    JobParameters parameters = par_defaults();
    read_tables(in, parameters);
    read_choices(in, parameters);
    read_views_and_colours(in, parameters);
    // A block that ends after the colours is accepted whatever its version says. The later
    // settings then stay at their defaults instead of causing a failed read.
    if (!in.at_end())
        read_later_additions(in, parameters);
    return parameters;
}

} // namespace tessel
