/*
 * Shows the photoplot settings as a form, and writes the Gerber file and the D-code table from
 * them. The controls are bound to the fields of plot_, and each command that gives output begins
 * with commit() and stops if that fails. The constructor builds the pages first and hooks up the
 * target list last, because the update goes through control pointers that are null until the
 * set-up page is made. The conditions that depend on the plot type or the units ask the live
 * controls once these exist.
 */
#include "outputs/photoplot/ui/photoplot_dialog.h"

#include "database/job.h"
#include "database/units.h"
#include "graphics/drawing.h"
#include "outputs/common/ui/output_files.h"
#include "outputs/photoplot/gerber_writer.h"
#include "platform/text.h"
#include "shell/forms/form_list.h"
#include "shell/reports/report_window.h"
#include "shell/reports/text_printer.h"

#include <QMenu>

namespace tessel {
namespace {

void add_dcode(Form form, std::string_view label, int32_t& dcode)
{
    form.integer(label, dcode, lowest_dcode, highest_dcode);
}

} // namespace

CPhotoplotDlg::CPhotoplotDlg(const Design& design, Photoplot& plot)
    : FormDialog("Gerber Photoplotting", DialogButtons::close), design_(design), plot_(plot)
{
    // units_ stays null until add_output makes the control, so the plot's own choice serves while
    // the pages are being built.
    fields().use_units([this] { return units_ ? units_->value() != 0 : plot_.output_metric; });
    add_setup_page();
    add_aperture_page("Round Dcodes", plot.settings.round_apertures);
    add_aperture_page("Square Dcodes", plot.settings.square_apertures);
    add_menu();
    fields().keep_updated([this] { photo_update_targets(); });
}

void CPhotoplotDlg::add_setup_page()
{
    Form setup = page("Setup");
    add_layers(setup.group("Layers"));
    Form sides = setup.across();
    Form left = sides.column();
    Form features = left.group("Plotted Features").across();
    features.check("Profile", plot_.settings.plot_profile);
    features.check("Keepouts", plot_.settings.plot_keepouts);
    add_dcode(features, "Dcode", plot_.settings.profile_dcode);
    add_targets(left.group("Target Markers"));
    add_output(sides.column());
}

void CPhotoplotDlg::add_layers(Form group)
{
    Form boxes = group.grid(layer_count / 2);
    for (int layer = 0; layer < layer_count; ++layer) {
        // The condition follows the plot type now chosen in the form. photo_admitted_items applies
        // the same test again, so a layer that is ticked but not offered stays out of the plot.
        boxes.check(std::to_string(layer), plot_.settings.layer_plot[layer]).enabled_when([this, layer] {
            return photo_layer_offered(design_, chosen_type(), layer);
        });
    }
}

void CPhotoplotDlg::add_targets(Form group)
{
    PhotoplotSettings& settings = plot_.settings;
    group.check("Plot Targets", settings.plot_targets);
    target_offset_x_ = &group.length("X Offset", settings.target_offset.x);
    target_offset_y_ = &group.length("Y Offset", settings.target_offset.y);
    add_dcode(group, "Target Dcode", settings.target_dcode);
    target_list_ = &group.list("Targets", {"Target", "X", "Y"});
}

void CPhotoplotDlg::add_output(Form group)
{
    PhotoplotSettings& settings = plot_.settings;
    const auto is_solder_mask = [this] { return chosen_type() == PhotoplotType::solder_mask; };
    group.length("X Shift", settings.plot_shift.x);
    group.length("Y Shift", settings.plot_shift.y);
    group.choice("Format", settings.gerber_format, {"Uncompressed", "Compressed 1", "Compressed 2"});
    group.choice("Mirrored", settings.mirrored, {"No", "Yes"});
    // The labels must stand in the order of PhotoplotType, since chosen_type casts the control's
    // value straight back to it.
    plot_type_ = &group.choice("Plot Type", plot_.plot_type, {"Artwork Layers", "Solder Mask"});
    group.length("Pad Swell", settings.pad_swell).enabled_when(is_solder_mask);
    group.check("Plot Vias", settings.plot_vias).enabled_when(is_solder_mask);
    units_ = &group.choice("Units", plot_.output_metric, {"Inches", "Metric (mm)"});
}

void CPhotoplotDlg::add_aperture_page(std::string_view title, Apertures& apertures)
{
    // Must divide apertures_per_shape, or the last table would run past the end of the array; 32 /
    // 8 gives four tables.
    constexpr int rows_per_column = 8;
    Form columns = page(title).across();
    for (int first = 0; first < apertures_per_shape; first += rows_per_column) {
        Form table = columns.table({"Size", "Dcode"});
        for (int row = first; row < first + rows_per_column; ++row) {
            // Labels count from 1 on both pages, whereas the settings file counts from 0 and runs
            // on through the squares: "Size 1" on the square page is aperture 32 there.
            table.length(strprintf("Size %d", row + 1), apertures[row].size).adjust(not_below_zero);
            add_dcode(table, strprintf("Dcode %d", row + 1), apertures[row].dcode);
        }
    }
}

void CPhotoplotDlg::add_menu()
{
    QMenu* file = menu("&File");
    file->addAction("Write &Gerber File", this, [this] { photo_write_gerber(); });
    file->addAction("Write &Dcodes File", this, [this] { write_dcodes(); });
    file->addSeparator();
    file->addAction("&Print Dcodes", this, [this] { print_dcodes(); });
    file->addSeparator();
    file->addAction("&Close", this, [this] { reject(); });
}

// Falls back on the stored type while plot_type_ is null, because the layer boxes, whose
// conditions call this, are made before that control.
PhotoplotType CPhotoplotDlg::chosen_type() const
{
    return plot_type_ ? static_cast<PhotoplotType>(plot_type_->value()) : plot_.plot_type;
}

void CPhotoplotDlg::photo_update_targets()
{
    // Takes the offsets from the fields and leaves the other settings at their defaults, which is
    // enough because photo_target_frame reads nothing else. The positions listed are those on the
    // board, before any mirroring or shift.
    const PhotoplotSettings shown{.target_offset = {target_offset_x_->value(), target_offset_y_->value()}};
    const bool metric = fields().metric();
    std::vector<std::string> lines;
    for (int number = 1; const Point target : photo_targets(photo_target_frame(design_, shown)))
        lines.push_back(strprintf("%d\t%s\t", number++, units_format(target.x, metric).c_str()) +
                        units_format(target.y, metric));
    target_list_->set_lines(lines);
}

void CPhotoplotDlg::photo_write_gerber()
{
    if (!commit())
        return;
    // Assigned anew after each commit(), because photo_plot_board needs apertures that belong to
    // the same design and plot. If that fails, the reason is shown and no file name is asked for.
    const auto apertures = photo_assign_dcodes(design_, plot_);
    if (!apertures) {
        graf_bell();
        ui_report_show("Missing Dcodes", apertures.reason());
    } else if (const auto path = choose_output_file("Save Gerber File As")) {
        save_plot_file(*path, photo_plot_board(design_, plot_, *apertures),
                       {"Cannot create gerber file", "Photoplot Aborted", "Gerber File Save"});
    }
}

void CPhotoplotDlg::write_dcodes()
{
    if (!commit())
        return;
    if (const auto path = choose_output_file("Save Gerber Dcodes File As"))
        save_output_text(*path, dcode_table(), "Cannot create dcode file");
}

void CPhotoplotDlg::print_dcodes()
{
    if (commit())
        ui_print_text("Gerber Dcodes table", dcode_table());
}

std::string CPhotoplotDlg::dcode_table() const
{
    return photo_write_dcode_table(plot_.settings, job_display_name(), plot_.output_metric);
}

} // namespace tessel
