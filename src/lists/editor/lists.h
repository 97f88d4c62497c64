// The two lists while they are edited, with what they need of the job, of each other and of the user.
#pragma once

#include "database/design.h"
#include "lists/editor/parts_list.h"
#include "lists/editor/wiring_list.h"

#include <functional>
#include <unordered_map>

namespace tessel::list_editor {

struct ListDialogue {
    AskUser ask;
    /// One of the names; nothing when the user cancels.
    std::function<std::optional<std::string>(const std::vector<std::string>& names)> pick_outline;
};

struct EditedLists {
    PartList parts;
    NetList nets; // Without net codes.
    NetNames names;
};

class Lists {
public:
    /// The design must outlive the lists. All that they change in it is to add the prefixes that the user
    /// wants.
    Lists(Design& design, bool metric, ListDialogue dialogue);

    /// Tells the user of bad outlines and invalid nodes, which are marked.
    void report_errors() const;
    /// Ends both edits, whatever comes of them, and turns the rows back into records.
    EditedLists finish();
    /// Empty when every pin is used.
    std::string unused_pins_report() const;

    const PartPrefixTable& prefixes() const { return design_.parameters.prefixes; }
    const PowerNames& power_names() const { return design_.parameters.power_names; }
    bool metric() const { return metric_; }

    /// Null when the job's library has none of that name.
    const OutlineRecord* outline(const std::string& name) const;
    /// How many pins the outline has; 0 when there is no such outline.
    int OutlinePins(const std::string& name) const;

    /// The reference for which a typed ident stands; the user may add its prefix to the table.
    std::optional<PartRef> pw_check_part_ident(const std::string& ident);
    /// The name as the library writes it. In place of an unknown one the user picks another, or nothing.
    std::optional<std::string> pw_check_outline(const std::string& name) const;
    /// Asks when the outline lacks pins that the wiring list uses.
    bool ConfirmOutlineChange(const PartRow& part, const std::string& outline_name) const;

    void complain(const std::string& text, const std::string& caption = "Error") const;
    bool confirm(const std::string& text, const std::string& caption) const;

    PartsList parts{*this};
    WiringList wiring{*this};

private:
    Design& design_;
    bool metric_;
    ListDialogue dialogue_;
    mutable std::unordered_map<std::string, const OutlineRecord*> outline_cache_;
};

} // namespace tessel::list_editor
