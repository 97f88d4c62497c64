/*
 * Turns clicks into new items and appends them to the target's block, drawing each as it goes in.
 * The modes for lines, arcs and circles share one loop that waits for a starting click and hands
 * it to a function for that shape, which returns the command that ended it. Lines and arcs grow
 * point by point through GrowingLine, while circles and texts are added whole. Block, size index
 * and colour are read from the target for each item, so a change on a control bar shows in the
 * next one.
 */
#include "editing/ui/shape_entry.h"

#include "database/job.h"
#include "database/units.h"
#include "editing/ui/bands.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/text_mode/prompts.h"
#include "geometry/arc.h"
#include "geometry/distance.h"
#include "geometry/vector_font.h"
#include "platform/text.h"

namespace tessel {
namespace {

constexpr int max_text_length = 40;
constexpr int max_height_length = 6;

std::string last_text;

int size_index_of(const EntryTarget& target)
{
    // Works as a mask because the count is a power of two: with 16, an index of 17 becomes 1.
    return target.size_index() & (size_index_count - 1);
}

/// Nothing for the block's own colour.
std::optional<ColourIndex> colour_of(const EntryTarget& target)
{
    return target.colour ? std::optional(target.colour()) : std::nullopt;
}

void draw_new(int block, const Item& item, std::optional<ColourIndex> colour)
{
    if (!colour)
        return view_draw_block_item(block, item);
    graf_select_plane_colour(*colour);
    view_draw_item(item);
}

void add_new(const EntryTarget& target, Item item)
{
    const int block = target.block();
    draw_new(block, items(block).emplace_back(marked_new(std::move(item))), colour_of(target));
}

/// A line that is being entered. It goes into its block with its second point, so that a save in the
/// meantime never finds an item of one.
class GrowingLine {
public:
    GrowingLine(const EntryTarget& target, ItemKind kind, Point start) : target_(target), kind_(kind)
    {
        begin_at(start);
    }

    Point end() const { return end_; }

    /// False, with the bell, when the item is full.
    bool extend(Point to, int bulge = 0)
    {
        // The new piece starts at the last point entered, so the two items meet there. Size index
        // and colour are read again at the same moment.
        if (target_.switches_mid_line && target_.block() != block_)
            begin_at(end_);
        ItemList& list = items(block_);
        // First extension of a piece: the item gets its start here and the new point below. An
        // index is kept between clicks, as a reference might not survive growth of the list.
        if (!index_) {
            index_ = list.size();
            list.push_back(marked_new({{kind_, size_index_}, {end_}}));
        }
        Item& line = list[*index_];
        if (line.point_count() >= max_item_points) {
            graf_bell();
            return false;
        }
        // A bulge belongs to the point its section starts from, so it is set before the append:
        // with two points in the line, it goes to index 1.
        if (kind_ == ItemKind::arc_track)
            line.set_bulge(line.point_count() - 1, bulge);
        line.append_point(end_ = to);
        draw_new(block_, line, colour_);
        return true;
    }

private:
    void begin_at(Point start)
    {
        block_ = target_.block();
        size_index_ = size_index_of(target_);
        colour_ = colour_of(target_);
        index_.reset();
        end_ = start;
    }

    const EntryTarget& target_;
    ItemKind kind_;
    int block_ = no_block;
    int size_index_ = 0;
    std::optional<ColourIndex> colour_;
    std::optional<size_t> index_;
    Point end_;
};

Command enter_track(const EntryTarget& target, Point start)
{
    GrowingLine line{target, ItemKind::track, start};
    ui_show_prompt("Select position for next point");
    for (;;) {
        const ViewInput next = view_wait_input(rb_line(line.end()));
        // Only a left click reaches extend. When the item is full, the line ends with that click's
        // command.
        if (!next.left() || !line.extend(next.at))
            return next.command;
    }
}

Command enter_arc_track(const EntryTarget& target, Point start)
{
    GrowingLine line{target, ItemKind::arc_track, start};
    for (;;) {
        ui_show_prompt("Select arc end position");
        const ViewInput end = view_wait_input(rb_line(line.end()));
        if (!end.left())
            return end.command;
        // A section needs two different ends; the same spot again asks for the end once more.
        if (end.at == line.end())
            continue;

        ui_show_prompt("Click at required arc curvature");
        const ViewInput bend = view_wait_input(rb_arc(line.end(), end.at));
        // A click other than the left one gives bulge 0, a straight section; input that isn't a
        // click drops the section and ends the line.
        const int bulge = bend.left() ? geo_chord_offset(line.end(), end.at, bend.at) : 0;
        if (!bend.clicked() || !line.extend(end.at, bulge))
            return bend.command;
    }
}

Command enter_circle(const EntryTarget& target, Point centre)
{
    ui_show_prompt("Click at required radius");
    const ViewInput rim = view_wait_input(rb_circle_about(centre));
    // A rim click on the centre gives radius 0 and adds nothing.
    if (const int radius = geo_distance(centre, rim.at); rim.left() && radius > 0)
        add_new(target, make_circle(size_index_of(target), centre, radius));
    return rim.command;
}

Command enter_shapes(const EntryTarget& target, std::string_view prompt,
                     Command (*enter_from)(const EntryTarget&, Point))
{
    const Command ending = for_each_click(prompt, [&](Point start) { return enter_from(target, start); });
    ui_show_prompt({});
    return ending;
}

} // namespace

EntryTarget entry_into(int block, int size_index)
{
    return {[block] { return block; }, [size_index] { return size_index; }};
}

Command rb_enter_polyline(const EntryTarget& target)
{
    return enter_shapes(target, "Select line start position", enter_track);
}

Command rb_enter_arc(const EntryTarget& target)
{
    return enter_shapes(target, "Select arc start position", enter_arc_track);
}

Command rb_enter_circle(const EntryTarget& target)
{
    return enter_shapes(target, "Select circle centre position", enter_circle);
}

Command rb_enter_text(const EntryTarget& target, int height, int orientation)
{
    const auto text = vdu_prompt_text("Enter text : ", last_text, max_text_length);
    if (!text || text->empty())
        return Command::none;
    last_text = *text;

    const ScopedBand band{rb_box(font_text_extent(*text, {}, height, orientation).size())};
    ui_show_prompt("Click at required text location");
    for (;;) {
        const ViewInput input = view_wait_input();
        // Another click ends the mode without a command; any other input passes its command on.
        if (!input.left())
            return input.clicked() ? Command::none : input.command;
        add_new(target, make_text(size_index_of(target), input.at, height, orientation, *text));
    }
}

void rb_show_text_size(int height)
{
    // False asks for inches whatever the job's units.
    ui_show_prompt(strprintf("Text size : %s inches", units_format(height, false).c_str()));
}

std::optional<int> ask_text_height()
{
    const bool metric = job().metric;
    const auto answer = vdu_prompt_text(strprintf("Enter text height in %s : ", metric ? "mm" : "inches"), {},
                                        max_height_length);
    if (!answer)
        return std::nullopt;
    if (const int height = units_parse(*answer, metric); height > 0)
        return height;
    graf_bell();
    return std::nullopt;
}

} // namespace tessel
