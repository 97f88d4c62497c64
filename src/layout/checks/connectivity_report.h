// The wording and layout of the connectivity checker's report.
#pragma once

#include "layout/checks/pad_groups.h"

namespace tessel {

class ConnectivityReport {
public:
    ConnectivityReport(const PartPrefixTable& prefixes, const BoardPins& pins, bool metric);

    /// Nets that share one group, and the group's pads that belong to none of them.
    void add_short(std::span<const NetRecord* const> nets, std::span<const TraceNode> other_pads);
    /// Each of the places of the last short, with what became of its flag.
    void add_short_point(Point at, const char* flag_outcome, bool first);
    /// A net whose pins fall into `subnets`, or touch nothing at all.
    void add_wiring_error(const NetRecord& net, std::span<const std::vector<NetPin>> subnets,
                          std::span<const NetPin> unconnected);
    /// The pads of one group that no net accounts for.
    void add_stray_pins(std::span<const TraceNode> pads);

    /// Empty when there is nothing to report.
    const std::string& text() const { return text_; }

private:
    void begin_entry(std::string_view section, std::string_view separator);
    std::string pin_name(NetPin pin) const;
    std::string node_name(const TraceNode& node) const;
    void list_pins(std::span<const NetPin> pins, std::string_view line_break = "\n");
    void list_nodes(std::span<const TraceNode> nodes, std::size_t per_line);

    const PartPrefixTable& prefixes_;
    const BoardPins& pins_;
    bool metric_;
    std::string_view section_;
    std::string text_;
};

} // namespace tessel
