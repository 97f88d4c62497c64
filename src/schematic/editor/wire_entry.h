// Entering one wire, click by click, from a terminal or a wire to wherever it ends.
#pragma once

#include "schematic/editor/schematic.h"

namespace tessel::circuit_editor {

struct WireClick {
    Point at;          // Snapped to the grid.
    Point band_corner; // Where the two-leg band bent, snapped too.
    int zoom = 0;      // It sets the reach of the terminal snap.
    bool wire_lock = true;
};

/// The page is not touched until `commit`, so it can be drawn or saved at any time in between.
class WireEntry {
public:
    enum class Step {
        goes_on,
        ignored, // The click was on the wire that this one starts from.
        finished,
        finished_on_itself,
    };

    /// Nothing unless the click is at a terminal or on a horizontal or vertical section of a wire.
    static std::optional<WireEntry> begin(Schematic& schematic, Point click, int zoom);

    Step add(const WireClick& click);

    /// In the order of entry.
    const std::vector<Point>& points() const { return wire_.points; }

    /// Puts the wire on the page, splits the wires that it starts and ends on, and adds the junctions.
    void commit();

private:
    /// Where one end of the new wire meets a section of a wire.
    struct Contact {
        int wire = 0;
        int section = 0;
        bool at_junction = false;
    };

    explicit WireEntry(Schematic& schematic) : schematic_(&schematic) {}

    std::optional<Contact> find_contact(Point click) const;
    bool is_own(const Contact& contact) const;
    const Item& wire_of(const Contact& contact) const;
    void add_locked(Point click, Point band_corner, bool finishing);
    void seat_end(const std::optional<Contact>& contact, int end, int neighbour);
    void split_contacts(Point start, Point end);

    Schematic* schematic_;
    Item wire_ = make_track(wire_size_index, {});
    std::optional<Contact> start_;
    std::optional<Contact> end_;
};

} // namespace tessel::circuit_editor
