/*
 * Edits the router's settings in two dialogs whose fields are bound to the caller's parameters.
 * The set-up dialog holds the steps and the rules common to them, and opens a further dialog for
 * each step through `edit_step`. The layer dialog matches artwork layers to the router's layer
 * settings by their position in the list of copper layers.
 */
#include "routing/ripup/ui/setup_dialogs.h"

#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "routing/ripup/exchange/layer_plan.h"
#include "routing/ripup/ui/step_dialogs.h"
#include "shell/forms/form_dialog.h"

#include <QPushButton>

#include <span>

namespace tessel {
namespace {

constexpr int most_loops = 99;
// Indexed by the step's value, so the order must be that of `RouterStep`.
constexpr std::array<const char*, router_step_count> step_titles{
    "Power Pattern", "Power Cost",       "Power Rip-Retry",  "Signal Memory",
    "Signal Cost",   "Signal Rip-Retry", "Interim Optimise", "Final Optimise"};

// Close is the only button offered for ending the dialog. The step dialogs and `restore_defaults`
// write to `router_` while it is open, so a Cancel here would not by itself take their changes
// back.
class CRipRetrySetupDlg : public FormDialog {
public:
    CRipRetrySetupDlg(std::string_view caption, RouterParameters& router)
        : FormDialog(caption, DialogButtons::ok_only), router_(router)
    {
        Form sides = form().across();
        add_steps(sides.group("Enabled Steps").grid(2));

        Form rules = sides.group("Clearances and Necking");
        ripup::inches(rules, "Minimum Clearance", router.min_clearance);
        ripup::inches(rules, "Profile Clearance", router.profile_clearance);
        ripup::inches(rules, "Necked Clearance", router.necked_clearance);
        rules.spin("Necked Signal Sizecode", router.necked_signal_size_index, 0, size_index_count - 1);
        rules.spin("Necked Power Sizecode", router.necked_power_size_index, 0, size_index_count - 1);
        ripup::note_inches(rules);

        Form loop = form().across();
        // The two notes and the field read as one sentence. Step 6 is the signal rip-retry, and
        // the number counts the repeats after the first round, so 0 means no repeat.
        loop.note("If routing not complete, loop to step");
        loop.spin("number 6 maximum", router.loop_count, 0, most_loops);
        loop.note("times");

        add_button("Restore System Defaults", [this] { restore_defaults(); });
        set_ok_text("Close");
    }

private:
    void add_steps(Form steps)
    {
        for (int index = 0; index < router_step_count; ++index) {
            const auto step = static_cast<RouterStep>(index);
            steps.check(strprintf("%d %s", index + 1, step_titles[index]), router_.step(step).enabled);
            // `step` is captured by value because the loop is long over when the button is
            // pressed.
            QPushButton* button = steps.button("...", [this, step] { ripup::edit_step(router_, step); });
            button->setAccessibleName(QString::asprintf("Set up %s", step_titles[index]));
        }
    }

    void restore_defaults()
    {
        if (!confirm("Please confirm restore system default routing parameters", "Restore system defaults"))
            return;
        // Replaces everything in `router_`, including the layer settings that the other dialog
        // edits. The fields are bound to the object itself and stay valid, but go on showing the
        // old values until they are loaded again.
        router_ = sr_default_parameters();
        fields().load();
    }

    RouterParameters& router_;
};

std::string use_of_layer(const JobParameters& parameters, int layer)
{
    // Comes first, so the drilled layer is named as such whatever its entry in `planes` says.
    if (layer == drilled_layer)
        return "Drilled Pads";
    if (is_power_plane(parameters.planes[layer]))
        return strprintf("%s power plane", plane_name(parameters, layer).c_str());
    return parameters.planes[layer] == plane_silk_screen ? "Silk screen" : "Copper";
}

class CRoutingLayerSetupDlg : public FormDialog {
public:
    /// `copper` are the artwork layers to which the router's layer settings belong.
    CRoutingLayerSetupDlg(JobParameters& parameters, const std::vector<int>& copper)
        : FormDialog("Routing Layer Setup")
    {
        Form table = form().table({"Layer", "Use", "Enable", "Direction"});
        for (int layer = 0; layer < layer_count; ++layer) {
            table.note(std::to_string(layer));
            table.readout(strprintf("Use %d", layer), use_of_layer(parameters, layer));
            if (layer == drilled_layer) {
                // Fills the Enable and Direction cells, so that the next layer starts on a new
                // row.
                table.skip();
                table.skip();
                continue;
            }
            // The position in `copper` is the index of the router's layer. If `copper` were 1, 2
            // and 5, artwork layer 5 would edit `router.layers[2]`, while layer 3 would get
            // disabled fields.
            const auto entry = std::ranges::find(copper, layer);
            const bool routable = entry != copper.end();
            RoutingLayerSettings& settings =
                routable ? parameters.router.layers[entry - copper.begin()] : unused_;
            table.check(strprintf("Enable %d", layer), settings.enabled).enable(routable);
            table.choice(strprintf("Direction %d", layer), settings.direction, {"Any", "Horiz", "Vert"})
                .enable(routable);
        }
    }

private:
    // The fields of layers that cannot be routed still need something to be bound to. All those
    // rows share this one, and its contents are never passed on.
    RoutingLayerSettings unused_;
};

} // namespace

void sr_edit_setup(RouterParameters& router, bool system_defaults)
{
    CRipRetrySetupDlg{system_defaults ? "Default Rip-Retry Router Setup" : "Rip-Retry Router Setup", router}
        .run();
}

void sr_edit_layers(JobParameters& parameters)
{
    const std::vector<int> copper = ripup::copper_layers(parameters.planes);
    // When the dialog is cancelled, the entries beyond the copper layers are left alone as well.
    if (!CRoutingLayerSetupDlg{parameters, copper}.run())
        return;
    // These entries have no row in the dialog, so one left enabled could not be seen or switched
    // off there. With four copper layers, entries 0 to 3 keep their settings and those from 4 on
    // are disabled.
    for (RoutingLayerSettings& without_layer : std::span{parameters.router.layers}.subspan(copper.size()))
        without_layer.enabled = false;
}

} // namespace tessel
