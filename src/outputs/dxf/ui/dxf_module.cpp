/*
 * Runs the DXF dialog: loads the settings from the parameters file, lets the dialog edit them in
 * place, and saves them after it has run. The controls and the two run buttons share one
 * DxfSettings by reference, so that object must outlive the dialog. The transfers report their
 * progress to the dialog itself and their errors through show_error.
 */
#include "outputs/dxf/ui/dxf_module.h"

#include "database/config.h"
#include "outputs/common/keyword_file.h"
#include "outputs/common/ui/decimal_binding.h"
#include "outputs/common/ui/transfer_dialog.h"
#include "outputs/dxf/dxf_transfer.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/config_paths.h"
#include "shell/module_runtime.h"

namespace tessel {
namespace {

constexpr int status_pause_tenths = 3;

void add_file_name(Form area, const std::string& label, TransferFile& file, PathKind kind)
{
    area.path(label, file.name, kind, {{"DXF Files (.dxf)", "*.dxf"}, {"All Files (*.*)", "*"}}, "indxfdir");
}

class CDxfTransferDlg : public TransferDialog {
public:
    explicit CDxfTransferDlg(DxfSettings& settings)
        : TransferDialog("Autocad DXF Transfer", status_pause_tenths)
    {
        add_layer_table({"Layer", "Transfer", "Filename"}, [&](Form table, int layer) {
            table.check(strprintf("Transfer %d", layer), settings.layers[layer].selected);
            add_file_name(table, strprintf("Filename %d", layer), settings.layers[layer], PathKind::any_file);
        });
        add_profile_files(settings);
        add_options(settings);

        // The buttons act after the constructor has returned, so their actions hold a copy of this
        // local, while settings is captured by reference and reaches the caller's object.
        const auto complain = [](const std::string& text, std::string_view caption) {
            show_error(text, caption);
        };
        add_run_button("Write DXF File",
                       [=, this, &settings] { dxf_write_layers(settings, *this, complain); });
        add_run_button("Read DXF File",
                       [=, this, &settings] { dxf_import_profile(settings, *this, complain); });
    }

private:
    void add_profile_files(DxfSettings& settings)
    {
        Form table = form().group("Board Profile").table({"", "", ""});
        const auto add_row = [&](const std::string& name, TransferFile& file, PathKind kind) {
            table.note(name);
            table.check(name, file.selected);
            add_file_name(table, name + " Filename", file, kind);
        };
        add_row("Profile Out", settings.profile_out, PathKind::any_file);
        // This file is read, so the row asks for an existing one, while the output can name a file
        // that is not there yet.
        add_row("Profile In", settings.profile_in, PathKind::existing_file);
    }

    void add_options(DxfSettings& settings)
    {
        Form options = form().across();
        Form choices = options.column();
        // The labels must stand in the order of DxfUnits, and those of the next choice in the
        // order of DxfProfileMode.
        choices.choice("Units", settings.units, {"Inches", "Thou (Mil)", "Centimetres", "Millimetres"});
        choices.choice("Profile In Mode", settings.profile_in_mode, {"Append", "Overwrite"});
        Form switches = options.column();
        switches.check("Transfer Via Holes", settings.transfer_vias);
        switches.check("Output Artwork at Width", settings.artwork_at_width);
        // Three decimals of an inch come to whole thou, the unit in which the shift is kept.
        constexpr int thou_decimals = 3;
        constexpr double farthest = in_inches(longest_setting);
        Form shift = options.group("Profile Input Shift (inches)");
        shift.real("X", decimal_binding(settings.shift.x, thou_decimals), -farthest, farthest, "%.3f");
        shift.real("Y", decimal_binding(settings.shift.y, thou_decimals), -farthest, farthest, "%.3f");
    }
};

std::string parameters_text(const std::string& path)
{
    // A failed read is shown and gives empty text, which dxf_read_settings turns into defaults, so
    // the dialog still opens.
    const auto text = read_file(path);
    if (!text)
        show_error(strprintf("Unable to read %s\n%s", path.c_str(), text.reason().c_str()),
                   "DXF parameters load failed");
    return text ? *text : std::string{};
}

void save_parameters(const std::string& path, const DxfSettings& settings)
{
    if (const auto written = write_file(path, dxf_write_settings(settings)); !written)
        show_error(strprintf("Unable to create %s\n%s", path.c_str(), written.reason().c_str()),
                   "DXF parameters save failed");
}

} // namespace

void dxf_module(std::string_view)
{
    // Static, so that the profile's two file names last from one call to the next; the other
    // values come from the file or the defaults each time.
    static DxfSettings settings;
    const auto path = path_or_complain(cfg_dxfio_data());
    settings = dxf_read_settings(path ? parameters_text(*path) : "", settings);
    CDxfTransferDlg{settings}.run();
    // Without a path nothing is loaded or saved, but the dialog has still run and the return to
    // the job menu still follows.
    if (path)
        save_parameters(*path, settings);
    mod_return_to_job_menu();
}

} // namespace tessel
