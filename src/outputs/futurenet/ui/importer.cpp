/*
 * Takes a pin list into the open job, either with its parts or for the wiring alone. Both imports
 * read the text again, let the user complete the partcode table, convert the parts, convert the
 * wiring and end in finish, which shows the problems and checks the lists in. The steps share
 * file_, symbols_ and report_, so their order matters: symbols_ exists only after convert_parts,
 * and the wiring is built from it.
 */
#include "outputs/futurenet/ui/importer.h"

#include "database/checkout.h"
#include "database/job.h"
#include "database/text_helpers.h"
#include "editing/ui/text_mode/pager.h"
#include "graphics/drawing.h"
#include "graphics/input.h"
#include "lists/netcodes/carry_over.h"
#include "outputs/futurenet/ui/screen.h"
#include "outputs/futurenet/ui/table_editors.h"

namespace tessel::futurenet {
namespace {

constexpr std::string_view parts_title = "Import Futurenet Parts List";
constexpr std::string_view wiring_title = "Import Futurenet Wiring List";

/// False when the user gives up.
bool complete_translations(Translations& translations)
{
    // Without records the editor is skipped, as it needs at least one. Otherwise it opens again
    // until each record is complete or the user answers yes to aborting.
    while (!translations.records().empty()) {
        fut_edit_translations(translations);
        if (!translations.first_incomplete())
            break;
        show_title(wiring_title);
        write_centred(progress_row, TextAttribute::red, "Untranslated Tessel bus/signal names found");
        graf_bell();
        if (ask_yes_no("Abort Wiring List Generation Y/N "))
            return false;
    }
    return true;
}

} // namespace

void Importer::fut_import_parts_and_wiring()
{
    if (!ask_yes_no("Overwrite Existing Parts List Y/N ") || !read_file_and_partcodes(table_.rows))
        return;
    PartList parts;
    // Cleared only here, so a wiring import later in the same session starts from the pins
    // gathered so far.
    highest_pins_.clear();
    convert_parts(parts);
    job_checkin_parts(parts);
    finish(parts, convert_wiring());
    // The codes now come from the partcode table, so the old descriptions may belong to other
    // prefixes. The import of the wiring alone keeps them.
    for (PartPrefix& prefix : job_parameters().prefixes)
        prefix.description.clear();
}

void Importer::fut_import_wiring()
{
    if (!ask_yes_no("Overwrite Existing Wiring List Y/N "))
        return;
    if (job().parts.empty()) {
        show_notice("Cannot import wiring list without parts list present");
        graf_bell();
        return vdu_delay(long_pause);
    }
    // A copy, because reading the partcodes overwrites the job's codes, while the search for
    // unused parts still needs the old ones.
    const PartPrefixTable old_prefixes = job_parameters().prefixes;
    PartcodeRows rows = table_.rows;
    // The job's own codes replace the Tessel column, so that the parts already in the job keep
    // their prefixes; the Futurenet letters and outlines stay those of the table.
    for (int row = 0; row < part_prefix_count; ++row)
        rows[row].tessel = old_prefixes[row].code;
    if (!read_file_and_partcodes(rows))
        return;

    // Works on a copy; the job keeps its list until finish.
    PartList parts = job().parts;
    convert_parts(parts);
    fut_delete_unused_parts(parts, symbols_, old_prefixes, report_);
    finish(parts, convert_wiring());
}

/// The partcodes become the job's prefixes.
bool Importer::read_file_and_partcodes(const PartcodeRows& rows)
{
    symbols_.clear();
    report_ = {};
    // Read anew for each import, since the variables may have been edited in between. It also
    // comes before show_progress, which lists the drawings of file_.
    file_ = fut_read_pin_list(file_text_, variables_);
    show_progress(parts_title, "Importing Partcode Table...");
    // Each field that the data ends before is written at the text cursor, where the reading stands.
    for (int field = 0; field < file_.fields_outside_range; ++field)
        vdu_write_string("Field outside range");
    if (file_.fields_outside_range > 0)
        vdu_delay(short_pause);

    // With too many partcodes the import stops here, before the table or the job has changed.
    const auto collected = fut_collect_partcodes(file_, rows);
    if (!collected) {
        show_notice("More than 32 partcodes in Futurenet file - Aborting Conversion");
        vdu_delay(long_pause);
        return false;
    }
    table_ = *collected;
    fut_edit_partcodes(table_);
    // Follows the editor, so the job gets the codes as the user left them.
    for (int row = 0; row < part_prefix_count; ++row)
        job_parameters().prefixes[row].code = txt_trim_right(table_.rows[row].tessel);
    return true;
}

void Importer::convert_parts(PartList& parts)
{
    show_progress(parts_title, "Importing Parts List...");
    symbols_ = fut_resolve_references(file_, table_, report_);
    fut_convert_parts(parts, symbols_, table_.rows, variables_, highest_pins_);
}

Wiring Importer::convert_wiring()
{
    show_progress(wiring_title, "Importing Wiring Translation Table...");
    Translations translations = fut_build_translations(file_);
    // After an abort finish still runs, with an empty Wiring, so the converted parts are checked
    // in all the same.
    if (!complete_translations(translations))
        return {};
    show_progress(wiring_title, "Importing Wiring List...");
    return fut_convert_wiring(fut_wired_symbols(file_, symbols_), translations, table_.rows, variables_,
                              report_);
}

void Importer::finish(const PartList& parts, Wiring wiring)
{
    if (!report_.empty()) {
        // A key typed while the lists were converted must not page or close the report unread.
        vdu_flush_keys();
        vdu_pager_show("Futurenet Conversion Problems ", report_.text());
    }
    // Runs while the job still holds its previous nets; checking in the new ones first would
    // replace them.
    pw_carry_over_netcodes(wiring.nets);
    job_parameters().power_names = wiring.power_names;
    job_checkin_parts(parts);
    job_checkin_nets(wiring.nets);
    job_checkin_names(wiring.names);
}

void Importer::show_progress(std::string_view title, std::string_view activity) const
{
    show_title(title);
    write_centred(progress_row, TextAttribute::black, activity);
    for (const std::string& drawing : file_.drawings) {
        show_notice(drawing);
        // Lets the window handle its messages between the names, which all appear on the same row.
        vdu_pump_messages();
    }
}

} // namespace tessel::futurenet
