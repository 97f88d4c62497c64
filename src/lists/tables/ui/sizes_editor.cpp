/*
 * Edits the size tables and the heat relief table of one set of job parameters. The editor copies
 * both tables, builds pages of fields that are bound to the cells of the copies, and runs the
 * dialog. Committing stores the fields into the copies, and only a run that ends with OK writes
 * them back to the caller. The size pages share one layout builder, which calls back for the cells
 * that differ. Printing reports from the same copies, after a commit of its own.
 */
#include "lists/tables/ui/sizes_editor.h"

#include "database/config.h"
#include "database/job.h"
#include "lists/tables/sizes_report.h"
#include "platform/text.h"
#include "shell/forms/form_dialog.h"
#include "shell/reports/text_printer.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace tessel {
namespace {

using SizeRow = int32_t Sizes::*;

// Each size page shows two tables side by side with half of the indices each. The count must be
// even: with an odd one, the outer loop in add_sizes_page would start a third table and run past
// the last index.
constexpr int sizes_per_column = size_index_count / 2;
constexpr int32_t largest_drill = 32767;

/// A finger pad's length decides which way it lies, so it must be the longer side by this much.
constexpr int finger_length_excess = 2;

// The number goes into the field's name only, so that rows under the same heading can be told
// apart, as in "Width 3" and "Width 4".
Field<int>& add_length(Form table, const std::string& heading, int number, int32_t& thou,
                       LengthRules rules = {})
{
    return table.length(strprintf("%s %d", heading.c_str(), number), thou, std::move(rules))
        .adjust(not_below_zero);
}

// Both fields get the same handler, since lengthening the width or shortening the length can each
// break the rule. A length of 60 cuts a width of 60 to 58, while a width of 40 stays. The handlers
// go on running after this call returns, so both fields must live as long as the dialog uses them.
void keep_narrower(Field<int>& width, Field<int>& length)
{
    const auto narrow = [&] {
        width.set(std::min(width.value(), not_below_zero(length.value() - finger_length_excess)));
    };
    length.on_change(narrow).on_leave(narrow);
    width.on_change(narrow).on_leave(narrow);
}

/// Works on copies of the tables, so that printing can store into them without ruling out Cancel.
class CSizesEdit {
public:
    CSizesEdit(const JobParameters& parameters, std::string title);

    bool run() { return dialog_.run(); }

    // The caller reads these two back after run() has returned true.
    SizesTable sizes;
    HeatReliefTable reliefs;

private:
    void add_sizes_page(std::string_view tab, std::vector<std::string> headings, uint8_t usage_bits,
                        const std::function<void(Form, int index)>& add_fields);
    void add_one_dimension_page(std::string_view tab, const std::string& heading, SizeRow row,
                                uint8_t usage_bits);
    void add_finger_page(std::string_view tab, SizeRow length_row, SizeRow width_row, uint8_t usage_bits);
    void add_relief_page();
    void add_drill_ranges(Form table);
    void add_menus();

    SizeUsage usage_;
    std::string title_;
    // Declared last, so it is destroyed first, while the tables that its fields refer to still
    // exist.
    FormDialog dialog_{"Size Tables"};
};

CSizesEdit::CSizesEdit(const JobParameters& parameters, std::string title)
    : sizes(parameters.sizes), reliefs(parameters.heat_reliefs), usage_(parameters.size_usage),
      title_(std::move(title))
{
    // The outer ends of the drill ranges are fixed, whatever the parameters held. This comes
    // before the relief page is built, because that page locks the first minimum and shows the
    // last maximum as plain text.
    reliefs.front().min_drill = 0;
    reliefs.back().max_drill = largest_drill;

    add_menus();
    add_one_dimension_page("Tracks", "Width", &Sizes::track, used_as_track);
    add_one_dimension_page("Drill Holes", "Diameter", &Sizes::drill, used_as_drill);
    add_one_dimension_page("Round Pads", "Diameter", &Sizes::round_pad, used_as_round_pad);
    add_one_dimension_page("Square Pads", "Width", &Sizes::square_pad, used_as_square_pad);
    add_finger_page("Rect. Round", &Sizes::round_finger_length, &Sizes::round_finger_width,
                    used_as_round_finger);
    add_finger_page("Rect. Square", &Sizes::square_finger_length, &Sizes::square_finger_width,
                    used_as_square_finger);
    add_relief_page();
}

// Fills a row per size index: the number, the cells from add_fields, then the tick. add_fields
// must add one cell for each heading that the caller passed, in the same order, or the columns
// shift. It is called only during this call, so callers may capture their locals by reference.
void CSizesEdit::add_sizes_page(std::string_view tab, std::vector<std::string> headings, uint8_t usage_bits,
                                const std::function<void(Form, int index)>& add_fields)
{
    headings.insert(headings.begin(), "Size");
    headings.emplace_back("In Use");
    Form halves = dialog_.page(tab).across();
    for (int first = 0; first < size_index_count; first += sizes_per_column) {
        Form table = halves.group({}).table(headings);
        for (int index = first; index < first + sizes_per_column; ++index) {
            table.note(std::to_string(index));
            add_fields(table, index);
            // For information only: the tick has no variable behind it and can't be changed. It is
            // set when the index's usage flags share a bit with the page's usage_bits.
            table.check(strprintf("In Use %d", index), unbound((usage_[index] & usage_bits) != 0))
                .enable(false);
        }
    }
}

void CSizesEdit::add_one_dimension_page(std::string_view tab, const std::string& heading, SizeRow row,
                                        uint8_t usage_bits)
{
    add_sizes_page(tab, {heading}, usage_bits, [&](Form table, int index) {
        add_length(std::move(table), heading, index, sizes[index].*row);
    });
}

void CSizesEdit::add_finger_page(std::string_view tab, SizeRow length_row, SizeRow width_row,
                                 uint8_t usage_bits)
{
    add_sizes_page(tab, {"Length", "Width"}, usage_bits, [&](const Form& table, int index) {
        auto& length = add_length(table, "Length", index, sizes[index].*length_row);
        auto& width = add_length(table, "Width", index, sizes[index].*width_row);
        keep_narrower(width, length);
    });
}

void CSizesEdit::add_relief_page()
{
    Form groups = dialog_.page("Heat Rels/Antipads").across();
    add_drill_ranges(groups.group("Drill Size Range").table({"Min.", "Max."}));
    Form spokes = groups.group("Heat Reliefs").table({"Track Width", "Clearance", "Channel Width"});
    Form antipads = groups.group("Antipads").table({"Clearance"});

    const LengthRules one_byte{.max = max_heat_relief_value};
    int row = 0;
    // Taken by reference, as the fields must store into the table itself and not into a passing
    // copy.
    for (HeatRelief& relief : reliefs) {
        ++row;
        add_length(spokes, "Track Width", row, relief.track_width, one_byte);
        add_length(spokes, "Clearance", row, relief.clearance, one_byte);
        add_length(spokes, "Channel Width", row, relief.channel_width, one_byte);
        add_length(antipads, "Antipad Clearance", row, relief.antipad_clearance, one_byte);
    }
}

void CSizesEdit::add_drill_ranges(Form table)
{
    int row = 0;
    for (HeatRelief& relief : reliefs) {
        ++row;
        // Comparing addresses finds the first and last ranges by their place in the table, even if
        // two ranges hold equal values.
        add_length(table, "Min.", row, relief.min_drill).enable(&relief != &reliefs.front());
        if (&relief == &reliefs.back())
            table.note(" Max");
        else
            add_length(table, "Max.", row, relief.max_drill);
    }
}

void CSizesEdit::add_menus()
{
    dialog_.menu("&File")->addAction("&Print Sizes", &dialog_, [this] {
        // The report reads the copies, so the fields must be stored first. When the commit is
        // refused, nothing is printed.
        if (dialog_.commit())
            ui_print_text(title_, sizes_report(title_, sizes, reliefs, job().metric));
    });

    QMenu* units = dialog_.menu("&Units");
    auto* exclusive = new QActionGroup(units);
    for (const bool metric : {false, true}) {
        QAction* action = units->addAction(metric ? "&Metric" : "&Inch", &dialog_, [this, metric] {
            // The unit takes effect at once and apart from the edited tables. The refresh then
            // shows the fields in the new unit.
            cfg_set_units(metric);
            dialog_.fields().refresh();
        });
        exclusive->addAction(action)->setCheckable(true);
        action->setChecked(metric == job().metric);
    }
}

} // namespace

bool tbl_edit_sizes(JobParameters& parameters, bool is_job)
{
    CSizesEdit sheet{parameters, is_job ? "Sizes for " + job_display_name() : "Default sizes"};
    if (!sheet.run())
        return false;
    // Reached only after OK, so a cancelled edit leaves the caller's parameters untouched, even if
    // a print has committed fields before.
    parameters.sizes = sheet.sizes;
    parameters.heat_reliefs = sheet.reliefs;
    return true;
}

} // namespace tessel
