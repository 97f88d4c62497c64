/*
 * Builds the net list from the wires of every page, one connected group of segments at a time. For
 * each page the tracer first maps points to part terminals, then looks up the segment ends of each
 * group in that map. A group without a name becomes a net at once. The pins of a named group are
 * only collected, since other groups and pages may add to the same name, and become nets after the
 * last page. Naming errors gather in one text, so tracing goes on after an error.
 */
#include "schematic/compiler/wiring_tracer.h"

#include "platform/text.h"
#include "schematic/common/symbol_geometry.h"
#include "schematic/compiler/wire_groups.h"

#include <algorithm>
#include <map>
#include <set>

namespace tessel::circomp {

namespace {

/// The end of a segment that lies on a part's pin.
struct PinContact {
    // Points into the group being traced, so a contact must not outlive the handling of that
    // group.
    const WireSegment* segment;
    Point at;
    NetPin pin;
};
using PinContacts = std::vector<PinContact>;

// Holds its own copy of the name, because it is kept until all pages are done, when the segments'
// groups are gone.
struct NamedPin {
    std::string name;
    NetPin pin;
};

/// The first contact at each point.
PinContacts one_per_pin(const PinContacts& contacts)
{
    PinContacts firsts;
    std::set<Point> seen;
    for (const PinContact& contact : contacts)
        if (seen.insert(contact.at).second)
            firsts.push_back(contact);
    return firsts;
}

class WiringTracer {
public:
    explicit WiringTracer(Compilation& compilation) : compilation_(compilation) {}

    void trace_page(int page, const WireSegments& segments)
    {
        // A page without wires adds no nets, even if it has symbols.
        if (segments.empty())
            return;
        compilation_.progress.status(strprintf("Generating wiring list for page %d", page));
        // Must come before the groups, which are looked up in this page's terminals; two pages can
        // have terminals at the same coordinates.
        find_terminals(page);
        int done = 0;
        for (const WireSegments& group : connected_groups(segments)) {
            trace_group(group);
            done += static_cast<int>(group.size());
            compilation_.progress.advance(done, static_cast<int>(segments.size()));
        }
    }

    // Call this once, after the last page. Nets come in the order in which their names were first
    // met.
    void make_named_nets()
    {
        NetList& nets = compilation_.nets;
        std::map<std::string, size_t> net_of_name;
        for (const auto& [name, pin] : named_pins_) {
            // The size is taken before the new net is added, so it is that net's index. With 4
            // nets present a new name gets 4, and the record pushed next is nets[4]; a name met
            // again keeps its index.
            const auto [entry, is_new] = net_of_name.try_emplace(name, nets.size());
            if (is_new)
                nets.push_back({.name_index = compilation_.add_name(name)});
            nets[entry->second].pins.push_back(pin);
        }
    }

    const std::string& errors() const { return errors_; }

private:
    // The symbol pointer leads into the compilation's circuit, whose symbols must therefore stay
    // put while a page is traced.
    struct Terminal {
        const CircuitSymbol* symbol;
        int pin;
    };

    /// A point where several symbols have terminals belongs to the first of them.
    void find_terminals(int page)
    {
        terminals_.clear();
        for (const CircuitSymbol& symbol : compilation_.circuit.symbols) {
            if (symbol.page != page || symbol.part_number == 0)
                continue;
            const std::vector<Point> positions =
                cir_terminal_positions(symbol, compilation_.device_of(symbol));
            // The symbol's pins are read in step with the positions, so it needs a pin entry for
            // every terminal of its device.
            for (size_t index = 0; index < positions.size(); ++index)
                terminals_.try_emplace(positions[index], Terminal{&symbol, symbol.pins[index]});
        }
    }

    std::optional<NetPin> circomp_pin_at(Point point)
    {
        const auto found = terminals_.find(point);
        if (found == terminals_.end())
            return std::nullopt;
        return NetPin{compilation_.part_of(*found->second.symbol), found->second.pin};
    }

    void trace_group(const WireSegments& group)
    {
        PinContacts contacts;
        for (const WireSegment& segment : group)
            for (const Point end : segment.ends)
                if (const auto pin = circomp_pin_at(end))
                    contacts.push_back({&segment, end, *pin});
        // Wires that touch no part pin give neither a net nor an error.
        if (contacts.empty())
            return;
        // The first segment speaks for the whole group. The names of the others are dereferenced
        // below, so a group must be named throughout or not at all.
        if (!group.front().name)
            return add_unnamed_net(contacts);

        // One bus-like segment puts the whole group under the spur rule. Pins on signals D0 and D1
        // may share a bus, but would be a conflict on ordinary wires.
        if (std::ranges::any_of(group, &WireSegment::bus_like))
            check_bus_spurs(contacts);
        else
            check_names_agree(contacts);
        // Comes after the checks, since a pin that is touched only by a bus must still be
        // reported. What is left carries the names that pins are listed under.
        std::erase_if(contacts, [](const PinContact& contact) { return contact.segment->bus_like; });
        for (const PinContact& contact : one_per_pin(contacts))
            named_pins_.push_back({*contact.segment->name, contact.pin});
    }

    void add_unnamed_net(const PinContacts& contacts)
    {
        NetRecord& net = compilation_.nets.emplace_back();
        for (const PinContact& contact : one_per_pin(contacts))
            net.pins.push_back(contact.pin);
    }

    /// Only a spur's name tells which of a bus's signals a pin is on, so each pin needs exactly one.
    void check_bus_spurs(const PinContacts& contacts)
    {
        // A set, so two segments with the same name at one pin count as one name.
        std::map<Point, std::set<std::string>> spur_names;
        for (const PinContact& contact : contacts)
            if (contact.segment->has_plain_name())
                spur_names[contact.at].insert(*contact.segment->name);
        for (const PinContact& contact : one_per_pin(contacts)) {
            // A pin without any plain name has no entry yet; the lookup makes an empty one, which
            // counts as 0.
            const size_t count = spur_names[contact.at].size();
            if (count == 0)
                errors_ += strprintf("Ambiguous bus spur at %s\n", pin_text(contact).c_str());
            else if (count > 1)
                errors_ += strprintf("Multiple net name at part pin %s\n", pin_text(contact).c_str());
        }
    }

    void check_names_agree(const PinContacts& contacts)
    {
        const auto agrees = [&](const PinContact& contact) {
            return contact.segment->name == contacts.front().segment->name;
        };
        if (std::ranges::all_of(contacts, agrees))
            return;

        constexpr size_t entries_per_line = 3;
        errors_ += "Naming conflict in net :-\n";
        const PinContacts listed = one_per_pin(contacts);
        for (size_t count = 1; count <= listed.size(); ++count) {
            const PinContact& contact = listed[count - 1];
            const std::string entry = '(' + *contact.segment->name + ") " + pin_text(contact);
            // Pads or cuts every entry to exactly 25 characters, to keep the columns aligned.
            errors_ += strprintf("%-25.25s", entry.c_str());
            // Four entries give a line of three and a line of one; with three, both conditions
            // hold at once and still end the line only once.
            if (count % entries_per_line == 0 || count == listed.size())
                errors_ += '\n';
        }
    }

    std::string pin_text(const PinContact& contact) const
    {
        return job_pin_ref_text(compilation_.parameters.prefixes, contact.pin.part, contact.pin.pin);
    }

    Compilation& compilation_;
    std::map<Point, Terminal> terminals_; // Of the page being traced.
    std::vector<NamedPin> named_pins_;
    std::string errors_;
};

using PageSegments = std::array<WireSegments, circuit_page_count>;

// Takes the circuit by value, so that splitting the wires leaves the compilation's own circuit as
// it was.
PageSegments circomp_preprocess_wires(Circuit circuit, Progress& progress)
{
    progress.status("Wires preprocessor phase 1");
    split_wires_at_junctions(circuit);
    progress.status("Wires preprocessor phase 2");
    PageSegments pages;
    for (int page = 1; page <= circuit_page_count; ++page)
        pages[page - 1] = page_segments(circuit, page);
    return pages;
}

} // namespace

Result<> circomp_trace_wiring(Compilation& compilation)
{
    const PageSegments pages = circomp_preprocess_wires(compilation.circuit, compilation.progress);
    WiringTracer tracer{compilation};
    for (int page = 1; page <= circuit_page_count; ++page)
        tracer.trace_page(page, pages[page - 1]);
    tracer.make_named_nets();
    compilation.progress.advance(0, 1);
    // By now the nets have been added, so after a failure the compilation holds nets built from
    // wires with naming errors.
    if (!tracer.errors().empty())
        return Failure{tracer.errors()};
    return {};
}

} // namespace tessel::circomp
