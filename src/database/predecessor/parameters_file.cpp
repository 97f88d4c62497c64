// The predecessor's parameters file ("spc").
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"
#include "database/predecessor/sections.h"

namespace tessel::predecessor {

namespace {

constexpr size_t older_file_size = 1774;
constexpr size_t newer_file_size = 1870;
constexpr int board_point_slots = 64;
constexpr int visible_bit = 15;
constexpr int colour_bits = (1 << visible_bit) - 1;
constexpr int newer_display_bits = 7;
constexpr int older_unused_after_sizes = 32;
constexpr int older_unused_before_descriptions = 11;

void read_prefix_codes(ByteCursor& in, JobParameters& parameters, size_t width)
{
    for (PartPrefix& prefix : parameters.prefixes)
        prefix.code = in.get_field(width, max_prefix_length);
}

void read_prefix_descriptions(ByteCursor& in, JobParameters& parameters)
{
    for (PartPrefix& prefix : parameters.prefixes)
        prefix.description = read_text(in, max_prefix_description_length);
}

uint8_t older_size_usage(int stored)
{
    // Indexed by bit number: a stored 5 has bits 0 and 2 set and gives drill and round pad. Bits
    // above the fourth are ignored.
    constexpr std::array meanings{used_as_drill, used_as_track, used_as_round_pad, used_as_round_finger};
    uint8_t usage = 0;
    for (int number = 0; number < std::ssize(meanings); ++number)
        usage |= bit(stored, number) ? meanings[number] : 0;
    return usage;
}

SavedView read_view(ByteCursor& in)
{
    // Read in its own statement because the order in which function arguments are evaluated is not
    // fixed, and the origin is stored before the number that follows it.
    const Point origin = read_short_point(in);
    return stored_view(origin, in.get_i16());
}

void read_views(ByteCursor& in, JobParameters& parameters)
{
    set_view_flags(parameters, in.get_i16());
    parameters.artwork_view = read_view(in);
    parameters.placement_view = read_view(in);
    parameters.user_grid.units = in.get_i16();
}

/// The older generation has one pad size and one finger pad, whose length leaves out its ends.
void read_older_sizes(ByteCursor& in, SizesTable& table)
{
    // The file stores one measure for the whole table before the next, hence the outer loop over
    // fields and the inner one over sizes.
    for (const auto row : {&Sizes::drill, &Sizes::track, &Sizes::round_pad, &Sizes::round_finger_width,
                           &Sizes::round_finger_length})
        for (Sizes& sizes : table)
            sizes.*row = in.get_i16();
    for (Sizes& sizes : table) {
        sizes.square_pad = sizes.round_pad;
        // Must come before the square finger copies the length. A stored length of 30 with a width
        // of 50 becomes 80 for both finger shapes.
        sizes.round_finger_length += sizes.round_finger_width;
        sizes.square_finger_length = sizes.round_finger_length;
        sizes.square_finger_width = sizes.round_finger_width;
    }
}

void read_power_names(ByteCursor& in, JobParameters& parameters)
{
    for (std::string& name : parameters.power_names)
        name = read_name(in);
}

void read_grid_digitiser_and_board(ByteCursor& in, JobParameters& parameters)
{
    parameters.user_grid.pitch_x = in.get_u16();
    parameters.user_grid.pitch_y = in.get_u16();
    read_digitiser_fields(in, parameters);
    parameters.home_view = read_view(in);
    const int count = in.checked(in.get_i16(), 0, board_point_slots, "number of board points");
    // The file has room for 64 points whatever the count, so they are all read to bring the cursor
    // to the next field, and the unused ones are cut off afterwards.
    parameters.board_points = read_records(in, board_point_slots, 0, read_short_point);
    parameters.board_points.resize(count);
}

void read_layers_and_heat_reliefs(ByteCursor& in, JobParameters& parameters, Generation generation)
{
    for (LayerColour& layer : parameters.layer_colours) {
        const int word = in.get_u16();
        // The low 15 bits are the colour and the top bit says whether the layer is visible: a
        // newer 0x8007 is colour 7, shown, and 0x0007 is the same colour, hidden. Older layers
        // count as visible whatever that bit holds.
        layer = {word & colour_bits, generation == Generation::older || bit(word, visible_bit)};
    }
    for (int layer = 0; layer < layer_count; ++layer)
        parameters.planes[layer] = checked_plane_code(in, layer, in.get_u8());
    for (HeatRelief& relief : parameters.heat_reliefs)
        for (const auto value : heat_relief_values)
            relief.*value = in.get_u8();
    // A second loop, because the drill limits follow only after the byte values of all heat
    // reliefs.
    for (HeatRelief& relief : parameters.heat_reliefs) {
        relief.min_drill = in.get_i16();
        relief.max_drill = in.get_i16();
    }
}

void read_drill_choices(ByteCursor& in, JobParameters& parameters)
{
    parameters.drill_metric = in.get_u8() != 0;
    in.skip(1);
    // The byte skipped above lies between the two choices in both generations.
    parameters.drill_format = choice_or_first(in.get_u8(), DrillFormat::sieb_meyer);
}

// The calls follow the layout of the file, and each one starts where the last left the cursor, so
// neither their order nor the skips can change. The display flags, the fixed track colour and the
// placement colours are not read here and keep the defaults set by read_parameters.
void par_read_dos_old(ByteCursor& in, JobParameters& parameters)
{
    read_prefix_codes(in, parameters, max_prefix_length);
    for (uint8_t& usage : parameters.size_usage)
        usage = older_size_usage(in.get_u8());
    read_views(in, parameters);
    read_older_sizes(in, parameters.sizes);
    in.skip(older_unused_after_sizes);
    read_power_names(in, parameters);
    parameters.reserved = static_cast<uint8_t>(in.get_u8());
    in.skip(1);
    read_grid_digitiser_and_board(in, parameters);
    read_layers_and_heat_reliefs(in, parameters, Generation::older);
    parameters.router_track_colour = in.get_i16();
    read_drill_choices(in, parameters);
    in.skip(older_unused_before_descriptions);
    read_prefix_descriptions(in, parameters);
}

// Differs from the older layout in more than its extra fields: prefix codes are one byte wider,
// size usage is stored as it is used, all the size rows are present, and the router track colour
// takes one byte where the older file has a 16-bit value.
void par_read_dos_new(ByteCursor& in, JobParameters& parameters)
{
    read_prefix_codes(in, parameters, max_prefix_length + 1);
    for (uint8_t& usage : parameters.size_usage)
        usage = static_cast<uint8_t>(in.get_u8());
    read_views(in, parameters);
    for (const auto row : size_rows)
        for (Sizes& sizes : parameters.sizes)
            sizes.*row = in.get_i16();
    read_power_names(in, parameters);
    parameters.reserved = static_cast<uint8_t>(in.get_u8());
    // Only the lowest three bits are passed on, so a stored 0x0D counts as 5.
    parameters.display = stored_display_flags(in.get_u8() & newer_display_bits);
    read_grid_digitiser_and_board(in, parameters);
    read_layers_and_heat_reliefs(in, parameters, Generation::newer);
    parameters.router_track_colour = in.get_u8();
    parameters.fixed_track_colour = in.get_u8();
    read_drill_choices(in, parameters);
    in.skip(1);
    for (uint8_t& colour : parameters.placement_colours)
        colour = static_cast<uint8_t>(in.get_u8());
    read_prefix_descriptions(in, parameters);
}

} // namespace

Generation parameters_generation(std::string_view bytes)
{
    // Only a file of exactly 1774 bytes is older; any other length, 0 included, counts as newer.
    return bytes.size() == older_file_size ? Generation::older : Generation::newer;
}

Result<JobParameters> read_parameters(std::string_view bytes)
{
    // Fields behind the end of a short file count as zero.
    std::string image{bytes.substr(0, newer_file_size)};
    // Together with the cut above, this gives the cursor exactly 1870 bytes. The generation must
    // therefore be taken from the original bytes below, since the image has the newer length in
    // either case.
    image.resize(newer_file_size);
    ByteCursor in{image};
    // Starting from the defaults gives a value to the fields that the chosen reader does not fill.
    JobParameters parameters = par_defaults();
    (parameters_generation(bytes) == Generation::older ? par_read_dos_old : par_read_dos_new)(in, parameters);
    return unless_failed(in, std::move(parameters));
}

} // namespace tessel::predecessor
