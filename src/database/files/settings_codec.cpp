/*
 * Turns the print, autorouter, copper fill and router settings into their file form and back, in
 * pairs of a write and a read function. The fields carry no tags, so both functions of a pair must
 * go through them in the same order and width. The readers start from a fresh settings object,
 * check or limit many of the values, and leave alone what an older version or a shorter table
 * lacks. The router's passes travel as one table of 20-word rows, which `pass_table` builds and
 * `take_pass_table` splits up again.
 */
#include "database/files/settings_codec.h"

#include "database/circuit.h"
#include "database/files/fields.h"
#include "database/files/item_codec.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessel {

namespace {

// The last versions without the two drill switches of the artwork print, and without four of the
// switches of the circuit print.
constexpr int last_version_without_drill_sheet = 26007;
constexpr int last_version_without_circuit_features = 26011;

constexpr size_t max_scale_length = 28;
// Bytes at the end of the artwork print settings that are written as zeros and skipped on reading.
constexpr int reserved_print_size = 10;

// The largest table that a file may bring. `read_pass_table` writes into the table made by
// `pass_table`, so that one must have at least this many rows.
constexpr int pass_record_count = 23;
constexpr int pass_word_count = 20;
using PassWords = std::array<int32_t, pass_word_count>;

bool read_switch(ByteCursor& in)
{
    // Any value but 0 is on, although the writers put only 0 or 1.
    return in.get_u16() != 0;
}

void write_scale(BlockWriter& out, double scale)
{
    // The scale is stored as text with six decimals: 1.5 becomes "1.500000", and finer digits are
    // lost.
    out.put_str(strprintf("%lf", scale));
}

double read_scale(ByteCursor& in)
{
    // The temporary string lives until the end of the whole statement, so the pointer stays valid
    // while `strtod` reads it.
    const double scale = std::strtod(in.get_str(max_scale_length).c_str(), nullptr);
    // `strtod` also accepts "inf" and "nan". Those would spoil every size computed with the scale,
    // so they become 1.0.
    return std::isfinite(scale) ? scale : 1.0;
}

// The words of a pass record that no step reads.
constexpr std::array<int, 4> unused_pass_words{5, 9, 18, 19};

// The place in the list is the word number in the file. The two zeros hold places 5 and 9 open,
// and words 18 and 19 start as 0 because the list ends at 17.
PassWords as_words(const RouterPassSettings& pass)
{
    PassWords words{pass.direction_change_cost,
                    pass.away_cost,
                    pass.wrong_way_cost,
                    pass.diagonal_cost,
                    pass.via_cost,
                    0,
                    pass.max_route_cost,
                    pass.max_violations,
                    pass.max_ripup_depth,
                    0,
                    pass.pitch,
                    pass.major_overshoot,
                    pass.minor_overshoot,
                    pass.optimise_order,
                    pass.gravity_distance,
                    pass.gravity_strength,
                    pass.rip_fixed_routes,
                    pass.neck_and_bend};
    // Puts back the words that were kept on reading: `unused_words[0]` goes to word 5 and
    // `unused_words[3]` to word 19. Loading and saving thus leaves them unchanged.
    for (std::size_t unused = 0; unused < unused_pass_words.size(); ++unused)
        words[unused_pass_words[unused]] = pass.unused_words[unused];
    return words;
}

RouterPassSettings as_pass(const PassWords& words)
{
    // Serves as a mask for the two low bits, so any stored number ends up within 0 to 3: 6, for
    // example, becomes 2.
    constexpr int four_choices = 3;
    // The initialisers follow the order of the struct's members, with words 5 and 9 left out.
    // Moving a member means changing both this list and `as_words`.
    RouterPassSettings pass{words[0],
                            words[1],
                            words[2],
                            words[3],
                            words[4],
                            words[6],
                            words[7],
                            words[8],
                            limited_setting(words[10]),
                            limited_setting(words[11]),
                            limited_setting(words[12]),
                            words[13] & four_choices,
                            words[14],
                            words[15],
                            words[16] != 0,
                            words[17] & four_choices};
    for (std::size_t unused = 0; unused < unused_pass_words.size(); ++unused)
        pass.unused_words[unused] = words[unused_pass_words[unused]];
    return pass;
}

/// A row whose first words are `used`, and the rest those that the row had when it was read.
template <std::size_t unused_count>
PassWords row_of(std::initializer_list<int32_t> used, const std::array<int, unused_count>& unused)
{
    // The used words fill the row from the front and the kept ones from the back, and words in
    // between stay 0. Together they must not exceed 20, because the second copy would overwrite
    // the end of the first.
    static_assert(unused_count < pass_word_count);
    PassWords words{};
    std::ranges::copy(used, words.begin());
    std::ranges::copy(unused, words.end() - unused_count);
    return words;
}

// The counterpart of `row_of`: takes the last words of the row, as many as the array holds.
template <std::size_t unused_count>
void keep_rest_of_row(const PassWords& words, std::array<int, unused_count>& unused)
{
    std::copy(words.end() - unused_count, words.end(), unused.begin());
}

/// The file holds the records of all steps as one table, in which the two steps that have no passes
/// take a row each.
std::vector<PassWords> pass_table(const RouterParameters& settings)
{
    const PowerPatternSettings& pattern = settings.power_pattern;
    std::vector<PassWords> table;
    // The order of `RouterStep` decides the order of the rows, so reordering its values would
    // change the file form. Rows carry no mark of the step they belong to.
    for (int index = 0; index < router_step_count; ++index) {
        const auto step = static_cast<RouterStep>(index);
        if (step == RouterStep::power_pattern)
            table.push_back(row_of({pattern.min_bus_spacing, pattern.bus_to_pin_spacing,
                                    pattern.off_bus_capture, pattern.fix_routes},
                                   pattern.unused_words));
        if (step == RouterStep::signal_memory)
            table.push_back(row_of({settings.signal_memory.pitch, settings.signal_memory.fix_routes},
                                   settings.signal_memory.unused_words));
        for (const RouterPassSettings& pass : settings.passes(step))
            table.push_back(as_words(pass));
    }
    return table;
}

// Must visit the steps exactly as `pass_table` does, since a row is known only by its position.
// The iterator is not checked against the end, so the table needs as many rows as `pass_table`
// makes for the same settings.
void take_pass_table(RouterParameters& settings, const std::vector<PassWords>& table)
{
    auto row = table.begin();
    for (int index = 0; index < router_step_count; ++index) {
        const auto step = static_cast<RouterStep>(index);
        if (step == RouterStep::power_pattern) {
            const PassWords& words = *row++;
            // Assigns the whole struct, including its unused words, so these have to be filled in
            // afterwards and not before.
            settings.power_pattern = {limited_setting(words[0]), limited_setting(words[1]),
                                      limited_setting(words[2]), words[3] != 0};
            keep_rest_of_row(words, settings.power_pattern.unused_words);
        }
        if (step == RouterStep::signal_memory) {
            const PassWords& words = *row++;
            settings.signal_memory = {limited_setting(words[0]), words[1] != 0};
            keep_rest_of_row(words, settings.signal_memory.unused_words);
        }
        // How many rows a step takes depends on the settings object, not on the file.
        for (RouterPassSettings& pass : settings.passes(step))
            pass = as_pass(*row++);
    }
}

/// Rows and words that the file lacks keep their defaults.
void read_pass_table(ByteCursor& in, RouterParameters& settings)
{
    // The table begins with the present settings and the file's words are laid over it. A file
    // with 20 rows of 18 words replaces words 0 to 17 of rows 0 to 19; words 18 and 19 and all
    // later rows stay as they were.
    std::vector<PassWords> table = pass_table(settings);
    // Both counts are limited before the loops, because they become indexes into the table and its
    // rows.
    const int rows = in.checked(in.get_u16(), 0, pass_record_count, "number of router passes");
    const int words = in.checked(in.get_u16(), 0, pass_word_count, "number of router pass values");
    for (int row = 0; row < rows; ++row)
        for (int word = 0; word < words; ++word)
            table[row][word] = in.get_i32();
    take_pass_table(settings, table);
}

/// A length, cost or time of the two-layer router or the copper fill, kept to where their sums are safe.
int get_grid_setting(ByteCursor& in)
{
    constexpr int largest = 32767;
    // Out-of-range numbers are moved to the nearer limit and not refused: -5 becomes 0 and 40000
    // becomes 32767.
    return std::clamp<int>(in.get_i32(), 0, largest);
}

} // namespace

void par_art_print_write(BlockWriter& out, const ArtworkPrintSettings& settings)
{
    // The number of layers goes first, so that a reader can tell how many switches follow.
    out.put_i16(layer_count);
    for (const bool printed : settings.layers)
        out.put_i16(printed);
    // These seven switches have no count. Their order must match the list of pointers in
    // `par_art_print_read`.
    for (const bool on : {settings.board_profile, settings.drill_holes, settings.pads_filled,
                          settings.tracks_at_width, settings.mirror, settings.rotate, settings.in_black})
        out.put_i16(on);
    out.put_i16(settings.profile_size_index);
    write_view_point(out, settings.shift);
    write_scale(out, settings.scale);
    out.put_i16(settings.drill_sheet);
    out.put_i16(settings.drill_data);
    out.put_zeros(reserved_print_size);
}

ArtworkPrintSettings par_art_print_read(ByteCursor& in)
{
    ArtworkPrintSettings settings;
    // Fewer layers than `layer_count` are accepted, and the missing ones keep their default. The
    // upper limit keeps the index inside `layers`.
    const int switches = in.checked(in.get_u16(), 0, layer_count, "number of print layers");
    for (int layer = 0; layer < switches; ++layer)
        settings.layers[layer] = read_switch(in);
    for (bool* on : {&settings.board_profile, &settings.drill_holes, &settings.pads_filled,
                     &settings.tracks_at_width, &settings.mirror, &settings.rotate, &settings.in_black})
        *on = read_switch(in);
    settings.profile_size_index = checked_size_index(in, in.get_u16());
    settings.shift = read_view_point(in);
    settings.scale = read_scale(in);
    // Older files end these settings with the scale. In newer ones the reserved bytes have to be
    // skipped as well, or the circuit print settings that follow in the parameters block would be
    // read from the wrong place.
    if (in.version() > last_version_without_drill_sheet) {
        settings.drill_sheet = read_switch(in);
        settings.drill_data = read_switch(in);
        in.skip(reserved_print_size);
    }
    return settings;
}

// Has neither a layer count nor reserved bytes, unlike the artwork settings. All seven switches
// are written, so the stored version must be above 26011.
void par_cir_print_write(BlockWriter& out, const CircuitPrintSettings& settings)
{
    out.put_i16(settings.page);
    for (const bool on : {settings.sheet_outline, settings.connections, settings.non_electrical,
                          settings.symbols, settings.symbol_text, settings.in_black, settings.rotate})
        out.put_i16(on);
    write_view_point(out, settings.shift);
    write_scale(out, settings.scale);
}

CircuitPrintSettings par_cir_print_read(ByteCursor& in)
{
    CircuitPrintSettings settings;
    // Pages count from 1, so a stored 0 becomes page 1 and a number that is too high becomes the
    // last page.
    settings.page = std::clamp(in.get_u16(), 1, circuit_page_count);
    settings.sheet_outline = read_switch(in);
    // The four switches lie between the sheet outline and the black switch, not at the end. That
    // is why the seven are not read in one loop: for an older file these are passed over and keep
    // their defaults.
    if (in.version() > last_version_without_circuit_features)
        for (bool* on :
             {&settings.connections, &settings.non_electrical, &settings.symbols, &settings.symbol_text})
            *on = read_switch(in);
    settings.in_black = read_switch(in);
    settings.rotate = read_switch(in);
    settings.shift = read_view_point(in);
    settings.scale = read_scale(in);
    return settings;
}

void par_ar_write(BlockWriter& out, const AutorouterSettings& settings)
{
    out.put_i16(settings.horizontal_layer);
    out.put_i16(settings.vertical_layer);
    // Nine 32-bit values without a count. The pointers in `par_ar_read` have to stand in this same
    // order.
    for (const int value : {settings.min_clearance, settings.edge_clearance, settings.resolution,
                            settings.wrong_way_cost, settings.via_cost, settings.away_cost,
                            settings.diagonal_cost, settings.direction_change_cost, settings.time_limit})
        out.put_i32(value);
}

AutorouterSettings par_ar_read(ByteCursor& in)
{
    AutorouterSettings settings;
    // The layers are checked and the values below are clamped: a number out of range is dealt with
    // differently in the two cases.
    settings.horizontal_layer = checked_layer(in, in.get_u16());
    settings.vertical_layer = checked_layer(in, in.get_u16());
    for (int* value : {&settings.min_clearance, &settings.edge_clearance, &settings.resolution,
                       &settings.wrong_way_cost, &settings.via_cost, &settings.away_cost,
                       &settings.diagonal_cost, &settings.direction_change_cost, &settings.time_limit})
        *value = get_grid_setting(in);
    return settings;
}

void par_fill_write(BlockWriter& out, const CopperFillSettings& settings)
{
    out.put_i16(settings.layer);
    out.put_i16(settings.track_size_index);
    // The same three kinds of value as in the autorouter settings, and limited by the same
    // `get_grid_setting` on reading.
    for (const int value : {settings.min_clearance, settings.edge_clearance, settings.resolution})
        out.put_i32(value);
}

CopperFillSettings par_fill_read(ByteCursor& in)
{
    CopperFillSettings settings;
    settings.layer = checked_layer(in, in.get_u16());
    settings.track_size_index = checked_size_index(in, in.get_u16());
    for (int* value : {&settings.min_clearance, &settings.edge_clearance, &settings.resolution})
        *value = get_grid_setting(in);
    return settings;
}

// Steps, pass table and layers each go after their own count, which lets `par_rp_read` accept
// fewer of them. The values after the layers have no count.
void par_rp_write(BlockWriter& out, const RouterParameters& settings)
{
    out.put_i16(router_step_count);
    for (const RouterStepSettings& step : settings.steps) {
        out.put_i16(step.enabled);
        out.put_i16(step.start_pass);
        out.put_i16(step.pass_count);
    }

    const std::vector<PassWords> table = pass_table(settings);
    out.put_count16(table.size());
    // The row length is stored too, so that rows with fewer words can still be read.
    out.put_i16(pass_word_count);
    for (const PassWords& words : table)
        for (const int32_t word : words)
            out.put_i32(word);

    out.put_i16(routing_layer_count);
    for (const RoutingLayerSettings& layer : settings.layers) {
        out.put_i16(static_cast<int>(layer.direction));
        out.put_i16(layer.enabled);
    }

    for (const int clearance :
         {settings.min_clearance, settings.necked_clearance, settings.profile_clearance})
        out.put_i32(clearance);
    out.put_i16(settings.loop_count);
    // The two reserved words are not neighbours in the file: one follows the loop count, the other
    // ends the settings.
    out.put_i32(settings.reserved[0]);
    out.put_i16(settings.necked_signal_size_index);
    out.put_i16(settings.necked_power_size_index);
    out.put_i32(settings.reserved[1]);
}

RouterParameters par_rp_read(ByteCursor& in)
{
    RouterParameters settings;
    const int steps = in.checked(in.get_u16(), 0, router_step_count, "number of router steps");
    // The braces fix the order of the three reads: switch, first pass, number of passes. Steps
    // that the file lacks keep their defaults.
    for (int step = 0; step < steps; ++step)
        settings.steps[step] = {read_switch(in), in.get_u16(), in.get_u16()};

    // Passes over the whole table, so that the next word read is the number of layers.
    read_pass_table(in, settings);

    const int layers = in.checked(in.get_u16(), 0, routing_layer_count, "number of routing layers");
    // The direction is read before the switch, as written. Layers beyond the stored count stay at
    // their defaults.
    for (int layer = 0; layer < layers; ++layer)
        settings.layers[layer] = {choice_or_first(in.get_u16(), RoutingDirection::vertical), read_switch(in)};

    for (int* clearance : {&settings.min_clearance, &settings.necked_clearance, &settings.profile_clearance})
        *clearance = limited_setting(in.get_i32());
    settings.loop_count = in.get_u16();
    // Kept as found, so that saving writes the same word back.
    settings.reserved[0] = in.get_i32();
    settings.necked_signal_size_index = checked_size_index(in, in.get_u16());
    settings.necked_power_size_index = checked_size_index(in, in.get_u16());
    settings.reserved[1] = in.get_i32();
    return settings;
}

} // namespace tessel
