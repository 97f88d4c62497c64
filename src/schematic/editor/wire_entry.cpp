#include "schematic/editor/wire_entry.h"

#include "schematic/editor/symbols.h"
#include "schematic/editor/wires.h"

#include <algorithm>
#include <cstdlib>

namespace tessel::circuit_editor {

namespace {

/// The step from the last point to the corner of the band.
class Lean {
public:
    Lean(Point from, Point to) : dx_(std::abs(to.x - from.x)), dy_(std::abs(to.y - from.y)) {}

    bool is_diagonal() const { return dx_ != 0 && dy_ != 0; }
    bool is_vertical() const { return dx_ == 0 && dy_ != 0; }
    bool is_shallow() const { return is_diagonal() && dy_ / dx_ < steep_slope; }
    bool has_run() const { return dx_ != 0; }

private:
    static constexpr int steep_slope = 3;
    int dx_;
    int dy_;
};

/// Where a leg of a wire that began at a terminal bends when the band decides.
Point corner_along_band(Point previous, Point band)
{
    const Lean lean{previous, band};
    if (!lean.is_diagonal())
        return band;
    return lean.is_shallow() ? Point{band.x, previous.y} : Point{previous.x, band.y};
}

/// Where it bends in order to reach a terminal, which may lie off the grid.
Point corner_before_terminal(Point previous, Point band, Point terminal)
{
    const Lean lean{previous, band};
    if (lean.is_diagonal())
        return lean.is_shallow() ? Point{terminal.x, previous.y} : Point{previous.x, terminal.y};
    return lean.is_vertical() ? Point{band.x, terminal.y} : Point{terminal.x, band.y};
}

/// The point where it ends on a wire, in line with the band's corner.
Point end_on_wire(Point previous, Point band, Point click)
{
    const Lean lean{previous, band};
    if (lean.is_vertical())
        return {click.x, band.y};
    // Without a leg of its own, the band says nothing, and the end is put below or above the corner.
    const bool runs_first = !lean.is_diagonal() || lean.is_shallow();
    return runs_first ? Point{band.x, click.y} : click;
}

/// Where a leg of a wire that began on another wire bends.
Point corner_after_wire(Point previous, Point band, Point click)
{
    const Lean lean{previous, band};
    return lean.is_shallow() || lean.is_vertical() ? Point{band.x, click.y} : Point{click.x, band.y};
}

} // namespace

std::optional<WireEntry> WireEntry::begin(Schematic& schematic, Point click, int zoom)
{
    WireEntry entry{schematic};
    const auto terminal = snap_to_terminal(schematic, click, zoom);
    if (!terminal)
        entry.start_ = entry.find_contact(click);
    if (!terminal && !entry.start_)
        return std::nullopt;
    entry.wire_.append_point(terminal.value_or(click));
    return entry;
}

WireEntry::Step WireEntry::add(const WireClick& click)
{
    const auto terminal = snap_to_terminal(*schematic_, click.at, click.zoom);
    const auto contact = terminal ? std::nullopt : find_contact(click.at);
    if (contact && start_ && contact->wire == start_->wire)
        return Step::ignored;

    end_ = contact;
    const bool finishing = terminal || contact;
    if (click.wire_lock)
        add_locked(terminal.value_or(click.at), click.band_corner, finishing);
    else
        wire_.append_point(terminal.value_or(click.at));

    if (contact && is_own(*contact))
        return Step::finished_on_itself;
    constexpr int most_points_per_click = 2;
    const bool is_full = wire_.point_count() + most_points_per_click > max_item_points;
    return finishing || is_full ? Step::finished : Step::goes_on;
}

void WireEntry::commit()
{
    const int last = wire_.point_count() - 1;
    if (last < 1)
        return;
    seat_end(start_, 0, 1);
    seat_end(end_, last, last - 1);
    const Point start = wire_.points.front();
    const Point end = wire_.points.back();
    if (end_ && is_own(*end_))
        end_.reset();

    ItemList& wires = schematic_->wires();
    const int index = static_cast<int>(wires.size());
    std::ranges::reverse(wires.emplace_back(wire_).points);
    clean_wire(*schematic_, index);
    if (index == std::ssize(wires))
        return;

    split_contacts(start, end);
    if (start_ && count_wire_ends(*schematic_, start) > 2)
        add_junction(*schematic_, start);
    if (end_ && count_wire_ends(*schematic_, end) > 2)
        add_junction(*schematic_, end);
}

std::optional<WireEntry::Contact> WireEntry::find_contact(Point click) const
{
    ItemList wires = schematic_->wires();
    wires.push_back(wire_);
    const auto hit = pick_segment(wires, click);
    if (!hit)
        return std::nullopt;
    const Point leg = wires[hit->item].points[hit->point + 1] - wires[hit->item].points[hit->point];
    if ((leg.x == 0) == (leg.y == 0))
        return std::nullopt;
    return Contact{hit->item, hit->point, has_junction(*schematic_, click)};
}

bool WireEntry::is_own(const Contact& contact) const
{
    return contact.wire == std::ssize(schematic_->wires());
}

const Item& WireEntry::wire_of(const Contact& contact) const
{
    return is_own(contact) ? wire_ : schematic_->wires()[contact.wire];
}

void WireEntry::add_locked(Point click, Point band_corner, bool finishing)
{
    const Point previous = wire_.points.back();
    // A band whose first leg has no length shows a straight line, and that is what the click enters.
    if (band_corner == previous && !finishing)
        band_corner = click;
    if (start_) {
        wire_.append_point(end_ ? band_corner : corner_after_wire(previous, band_corner, click));
    } else if (end_) {
        wire_.append_point(corner_along_band(previous, band_corner));
        click = end_on_wire(previous, band_corner, click);
    } else {
        wire_.append_point(finishing ? corner_before_terminal(previous, band_corner, click)
                                     : corner_along_band(previous, band_corner));
    }
    if (finishing)
        wire_.append_point(click);
}

/// A click may fall a little beside the section that it picks. The end moves across onto the section's line,
/// and takes the next corner along so that the leg between them stays straight.
void WireEntry::seat_end(const std::optional<Contact>& contact, int end, int neighbour)
{
    if (!contact || contact->at_junction)
        return;
    const std::vector<Point>& host = wire_of(*contact).points;
    const Point loose = wire_.points[end];
    if (std::ranges::count(host, loose) != 0)
        return;
    const Point on_line = host[contact->section];
    const bool horizontal = on_line.y == host[contact->section + 1].y;
    const Point seated = horizontal ? Point{loose.x, on_line.y} : Point{on_line.x, loose.y};
    wire_.points[end] = seated;
    if (wire_.point_count() > 2) {
        Point& corner = wire_.points[neighbour];
        corner = {corner.x == loose.x ? seated.x : corner.x, corner.y == loose.y ? seated.y : corner.y};
    }
}

void WireEntry::split_contacts(Point start, Point end)
{
    const bool splits_start = start_ && !start_->at_junction;
    const bool inserted = splits_start && split_wire(*schematic_, start_->wire, start_->section, start);
    if (!end_ || end_->at_junction || (splits_start && end == start))
        return;
    const int shift = inserted && end_->wire > start_->wire ? 1 : 0;
    split_wire(*schematic_, end_->wire + shift, end_->section, end);
}

} // namespace tessel::circuit_editor
