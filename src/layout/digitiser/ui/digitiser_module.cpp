/*
 * Runs the digitiser dialog on a working copy of the job. The buttons change that copy at once,
 * through the functions for pads, tracks and planes, and the dialog itself serves as their
 * progress display. Before tracks or planes are made, the controls are committed to the copy's
 * parameters, which those functions read. When the dialog ends with Ok, the parameters, layers and
 * routes go back to the job; otherwise the copy is dropped, corrected settings included.
 */
#include "layout/digitiser/ui/digitiser_module.h"

#include "database/checkout.h"
#include "database/item_survey.h"
#include "database/job.h"
#include "layout/digitiser/part_pads.h"
#include "layout/digitiser/planes.h"
#include "layout/digitiser/tracks.h"
#include "layout/ui/run_dialog.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"

#include <QPushButton>

namespace tessel {
namespace {

constexpr int progress_step_ms = 6;

// Holds a reference to the caller's design, which must outlive the dialog. Results of several
// button presses add up in it until the dialog closes.
class CDigitiserDlg : public LayoutRunDialog {
public:
    explicit CDigitiserDlg(Design& design) : LayoutRunDialog("Pad and Track Digitiser"), design_(design)
    {
        Form pads = form().across();
        partpads_ = add_run_button(pads, "Digitise Partpads", [this] { digitise_partpads(); });
        add_run_button(pads, "Create PowerPlane", [this] { create_planes(); });

        Form tracks = form().group("Tracks");
        add_track_settings(tracks.across());
        QPushButton* digitise = add_run_button(tracks, "Digitise Tracks", [this] { digitise_tracks(); });
        // Enter is meant to start the tracks. In Qt an auto-default button becomes the default
        // while it has the focus, so Ok has to give that up.
        ok_button()->setAutoDefault(false);
        digitise->setDefault(true);

        add_progress_bar(progress_step_ms);
        set_ok_text("Ok");
        set_status("Ready");
    }

private:
    void add_track_settings(Form sides)
    {
        JobParameters& parameters = design_.parameters;
        DigitiserSettings& settings = parameters.digitiser;
        Form choices = sides.column();
        choices.choice("Type", settings.tracks, {"Signal Tracks", "Power Tracks", "Signal & Power Tracks"},
                       static_cast<int>(DigitiserTracks::signal));
        auto& routing = choices.choice("Routing", settings.routing, {"Manual", "Auto"},
                                       static_cast<int>(DigitiserRouting::manual));
        choices.choice("Scope", settings.scope, {"All Nets", "Remaining Nets", "One Named Net"},
                       static_cast<int>(DigitiserScope::all_nets));
        choices.choice("Power Track Bias", settings.power_bias, {"Unbiased", "Horizontal", "Vertical"});

        // The two layer settings are read just when tracks are laid, not for route list entries,
        // so they are enabled for manual routing alone. The lambda runs after this function has
        // returned; it refers to the control itself, which must live as long as the spin boxes do.
        const auto manual = [&routing] {
            return routing.value() == static_cast<int>(DigitiserRouting::manual);
        };
        Form numbers = sides.column();
        numbers.spin("Horiz. Layer", settings.horizontal_layer, top_layer, layer_count - 1)
            .enabled_when(manual);
        numbers.spin("Vert. Layer", settings.vertical_layer, top_layer, layer_count - 1).enabled_when(manual);
        numbers.spin("Signal Width", parameters.signal_size_index, 0, size_index_count - 1);
        numbers.spin("Power Width", parameters.power_size_index, 0, size_index_count - 1);
    }

    void digitise_partpads()
    {
        retire(partpads_);
        begin_stage("Busy");
        dig_partpads(design_, *this);
        begin_stage("Ready");
    }

    void digitise_tracks()
    {
        // The settings are read after the commit. If that fails, nothing is digitised.
        if (!commit())
            return;
        const DigitiserScope scope = design_.parameters.digitiser.scope;
        // A named net is picked from a list first, so this branch shows its own busy stage, after
        // the choice.
        if (scope == DigitiserScope::named_net) {
            digitise_named_net();
            return;
        }
        begin_stage("Busy");
        // Starts out as a success, which stands when dig_tracks runs, as that returns no result.
        Result<> digitised;
        // The trace data is read from the job and not from the working copy.
        if (scope == DigitiserScope::remaining_nets)
            digitised = dig_remaining_tracks(design_, job().trace_data, *this);
        else
            dig_tracks(design_, *this);
        begin_stage("Ready");
        if (!digitised)
            show_error(digitised.reason());
    }

    void digitise_named_net()
    {
        const std::vector<int> name_indexes = dig_net_choices(design_);
        CListPickDialog list{.caption = "Select signal to digitise", .ok_text = "Digitise"};
        for (const int name_index : name_indexes)
            list.items.push_back(net_name_text(name_index, design_.names, design_.parameters.power_names));
        const auto chosen = list.run();
        if (!chosen)
            return;
        begin_stage("Busy");
        dig_named_tracks(design_, name_indexes[*chosen]);
        begin_stage("Ready");
    }

    // Offers the layers that have a named power net and rebuilds the ticked ones.
    void create_planes()
    {
        if (!commit())
            return;
        const std::vector<int> candidates = dig_plane_layers(design_.parameters);
        if (candidates.empty()) {
            show_error("No layers are assigned as power planes.");
            return;
        }
        CCheckListDialog list{.caption = "Power Planes", .ok_text = "Create"};
        for (const int layer : candidates)
            list.items.push_back(
                strprintf("Layer %2d  %s", layer, plane_name(design_.parameters, layer).c_str()));
        std::vector<int> layers;
        // Lines are positions in candidates, not layer numbers: with candidates 4 and 6, ticking
        // the second line gives layer 6. A cancelled list counts as no lines, and then no plane is
        // touched.
        for (const int line : list.run().value_or(std::vector<int>{}))
            layers.push_back(candidates[line]);
        dig_power_planes(design_, layers, *this);
        begin_stage("Ready");
    }

    Design& design_;
    // Kept because digitise_partpads retires this button before it lays the pads.
    QPushButton* partpads_ = nullptr;
};

} // namespace

void digitise_module(std::string_view)
{
    mod_set_mode(ModeWord::job_module);
    job_set_title("Pads & Tracks Digitiser");
    Design design = job();
    // The correction has to come before the dialog is built, since its controls are set up from
    // these values.
    dig_correct_settings(design.parameters);
    if (CDigitiserDlg{design}.run()) {
        // Counted from the finished layers, and before the parameters that carry the count are
        // stored.
        design.parameters.size_usage = item_size_usage(design.layers);
        job_parameters() = design.parameters;
        job_checkin_layers(design.layers);
        job_checkin_routes(design.routes);
    }
    mod_return_to_job_menu();
}

} // namespace tessel
