#include "shell/dialogs/system_setup.h"

#include "database/config.h"
#include "platform/settings.h"
#include "platform/ui/message_box.h"
#include "shell/forms/form_dialog.h"

namespace tessel {
namespace {

struct PathSetting {
    std::string_view label;
    std::string_view key;
    PathKind kind;
};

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

constexpr int widest_thin_line = 25;

/// Binds fields straight to the profile, and remembers whether it kept them all.
class ProfileBindings {
public:
    Binding<std::string> text(std::string_view key)
    {
        return {[key] { return settings_get(config_section, key); },
                [this, key](const std::string& value) { write(key, value); }};
    }

    Binding<bool> option(std::string_view key, bool (*read)())
    {
        return {read, [this, key](bool on) { write(key, on ? "Yes" : "No"); }};
    }

    Binding<int> number(std::string_view key, int (*read)())
    {
        return {read, [this, key](int value) { write(key, std::to_string(value)); }};
    }

    bool all_kept() const { return all_kept_; }

private:
    void write(std::string_view key, std::string_view value)
    {
        all_kept_ &= settings_set(config_section, key, value);
    }

    bool all_kept_ = true;
};

} // namespace

void edit_system_setup()
{
    ProfileBindings profile;
    FormDialog dialog{"System Setup"};
    for (const PathSetting& setting : path_settings)
        dialog.form().path(setting.label, profile.text(setting.key), setting.kind);

    dialog.form()
        .group("Installed optional products")
        .check("Cooper && Chyan Technology Specctra Router",
               profile.option(config_key::cctrouter_installed, cfg_cctrouter_installed));

    Form printing = dialog.form().across();
    printing.group("Temporary Problem Workarounds")
        .check("Reverse direction of printed arcs",
               profile.option(config_key::reverse_printed_arcs, cfg_reverse_printed_arcs));
    Form thin_line = printing.group("Thin Line Printwidth").table({"", ""});
    thin_line.integer("Thin Line Printwidth",
                      profile.number(config_key::thinline_printwidth, cfg_thinline_printwidth), 0,
                      widest_thin_line);
    thin_line.note("thou");

    if (dialog.run() && !profile.all_kept())
        show_error("The settings could not be saved", "Tessel 2 Error");
}

} // namespace tessel
