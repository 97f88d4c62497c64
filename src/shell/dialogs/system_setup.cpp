/*
 * Edits the program's settings in one dialog whose fields are joined to the profile by pairs of
 * functions, one reading and one writing. The writers all go through `write`, which gathers
 * failures in a single flag. The caller looks at that flag after the dialog has been accepted and
 * shows one message, however many values failed.
 */
#include "shell/dialogs/system_setup.h"

#include "database/config.h"
#include "platform/settings.h"
#include "platform/ui/message_box.h"
#include "shell/forms/form_dialog.h"

namespace tessel {
namespace {

// One path field of the dialog: its label, its key in `config_section`, and the kind of path the
// field asks for.
struct PathSetting {
    std::string_view label;
    std::string_view key;
    PathKind kind;
};

// The constructor makes a field for each row, in this order, so a new path setting needs only a
// row here.
constexpr PathSetting path_settings[] = {
    {"Master Parameters", config_key::master_spc, PathKind::existing_file},
    {"Master Outline Library", config_key::master_outlines, PathKind::existing_file},
    {"Master Circuit Libary Directory", config_key::master_devicelibs_dir, PathKind::folder},
    {"Circuit Macro Files Directory", config_key::circuit_macro_dir, PathKind::folder},
    {"Photoplotting Dcodes Data", config_key::dcodes_data, PathKind::any_file},
    {"Penplot Configuration", config_key::penplot_data, PathKind::any_file},
    {"DXF I/O Configuration", config_key::dxfio_data, PathKind::any_file},
    {"Futurenet Import Config.", config_key::futurenet_data, PathKind::any_file},
    {"Gerber Import Config.", config_key::gerberin_data, PathKind::any_file},
};

// The upper limit of the field, in thou; the lower limit is 0.
constexpr int widest_thin_line = 25;

/// Its fields are bound straight to the profile.
class CSystemSetupDlg : public FormDialog {
public:
    CSystemSetupDlg();

    /// False when the profile could not take a value.
    bool all_kept() const { return all_kept_; }

private:
    Binding<std::string> text(std::string_view key)
    {
        // The key is captured as a view, so its characters must outlive the dialog. The writer
        // also holds `this`, which ties the binding to this one object.
        return {[key] { return settings_get(config_section, key); },
                [this, key](const std::string& value) { write(key, value); }};
    }

    Binding<bool> option(std::string_view key, bool (*read)())
    {
        // Flags are stored as the words "Yes" and "No", which the getter passed as `read` has to
        // understand.
        return {read, [this, key](bool on) { write(key, on ? "Yes" : "No"); }};
    }

    Binding<int> number(std::string_view key, int (*read)())
    {
        return {read, [this, key](int value) { write(key, std::to_string(value)); }};
    }

    void write(std::string_view key, std::string_view value)
    {
        // `&=` calls `settings_set` even after a failure, so the remaining values are still
        // written, and a later success can't turn the flag back to true.
        all_kept_ &= settings_set(config_section, key, value);
    }

    // Starts as true, so a run that writes nothing counts as kept.
    bool all_kept_ = true;
};

CSystemSetupDlg::CSystemSetupDlg() : FormDialog("System Setup")
{
    for (const PathSetting& setting : path_settings)
        form().path(setting.label, text(setting.key), setting.kind);

    form()
        .group("Installed optional products")
        .check("Cooper && Chyan Technology Specctra Router",
               option(config_key::cctrouter_installed, cfg_cctrouter_installed));

    Form printing = form().across();
    printing.group("Temporary Problem Workarounds")
        .check("Reverse direction of printed arcs",
               option(config_key::reverse_printed_arcs, cfg_reverse_printed_arcs));
    Form thin_line = printing.group("Thin Line Printwidth").table({"", ""});
    thin_line.integer("Thin Line Printwidth",
                      number(config_key::thinline_printwidth, cfg_thinline_printwidth), 0, widest_thin_line);
    thin_line.note("thou");
}

} // namespace

void edit_system_setup()
{
    CSystemSetupDlg dialog;
    // The flag means something only after `run`, and a cancelled dialog shows no error. Values
    // that were written before or after a failed one are not taken back.
    if (dialog.run() && !dialog.all_kept())
        show_error("The settings could not be saved", "Tessel 2 Error");
}

} // namespace tessel
