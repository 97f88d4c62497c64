/*
 * Lets the user generate silk screens in a dialog that works on a copy of the job's design. Runs
 * build on one another in that copy, and the job receives the layers and their parameters only
 * when the dialog is accepted. Cancelling therefore needs no undoing: the copy is just dropped.
 */
#include "layout/silk/ui/silk_module.h"

#include "database/checkout.h"
#include "database/item_survey.h"
#include "database/job.h"
#include "database/ui/ask.h"
#include "graphics/drawing.h"
#include "layout/silk/silk_screen.h"
#include "layout/ui/run_dialog.h"
#include "platform/ui/event_pump.h"
#include "platform/ui/message_box.h"
#include "shell/module_runtime.h"

#include <QPushButton>

#include <algorithm>

namespace tessel {
namespace {

constexpr int usual_normal_layer = 3;
constexpr int usual_flipped_layer = 4;
constexpr int usual_label_height = 60;
constexpr int usual_label_size_index = 2;
constexpr int least_label_height = 10;
constexpr int greatest_label_height = 10000;
constexpr int busy_caption_ms = 300;

// Works directly on the caller's design, which has to outlive the dialog. `changes_made_` records
// whether any run has succeeded, and a later refused run doesn't reset it.
class CSilkScreenDlg : public LayoutRunDialog {
public:
    explicit CSilkScreenDlg(Design& design) : LayoutRunDialog("Silk Screen Generation"), design_(design)
    {
        Form sides = form().across();
        add_side(sides.group("Normal component side"), false, usual_normal_layer);
        add_side(sides.group("Flipped component side"), true, usual_flipped_layer);
        form().length("Label Text Height", label_height_).adjust([](int height) {
            return std::clamp(height, least_label_height, greatest_label_height);
        });
        form().spin("Label Line Width", label_size_index_, 0, size_index_count - 1);
        enter_moves_on();
    }

    void reject() override
    {
        // The pause in `generate` lets events through, so a cancel can arrive in the middle of a
        // run and has to be ignored.
        if (running())
            return;
        // The question is put only if there is something to lose.
        if (!changes_made_ ||
            confirm("Silk screen data was inserted into the Artwork\n\nShall I discard these changes ?",
                    "Silk Screen Generation Cancel"))
            LayoutRunDialog::reject();
    }

private:
    void add_side(Form side, bool flipped, int usual_layer)
    {
        const auto& layer = side.spin("Layer", unbound(usual_layer), first_inner_layer, layer_count - 1);
        const auto add_button = [&](const char* text, SilkContent content) {
            // The handler is made before its button exists, so it remembers the place the button
            // will take in `buttons_` and looks it up when clicked. Buttons must therefore never
            // be removed or reordered.
            const std::size_t number = buttons_.size();
            buttons_.push_back(add_run_button(side, text, [this, number, content, flipped, &layer] {
                // The request is put together after a successful commit, from the values set at
                // the time of the click.
                if (commit())
                    generate(*buttons_[number],
                             {content, flipped, layer.value(), label_height_, label_size_index_});
            }));
        };
        add_button("Create Outlines", SilkContent::outlines);
        add_button("Create Labels", SilkContent::labels);
        // Counts the side's parts whether placed or not, and greys out the group when there are
        // none.
        side.widget()->setEnabled(std::ranges::count(design_.parts, flipped, &PartRecord::mirrored) > 0);
    }

    // Shows "Busy" on the button during the run and puts the caption back whether or not the user
    // agreed to it.
    void generate(QPushButton& button, const SilkRequest& request)
    {
        const QString caption = button.text();
        button.setText("Busy");
        if (mg_generate(design_, request, ask_in_message_box)) {
            changes_made_ = true;
            // Keeps the busy caption up for a moment, as a short run would otherwise end before it
            // could be seen.
            pump_pause(busy_caption_ms);
            graf_bell();
        }
        button.setText(caption);
    }

    Design& design_;
    std::vector<QPushButton*> buttons_;
    int label_height_ = usual_label_height;
    int label_size_index_ = usual_label_size_index;
    bool changes_made_ = false;
};

} // namespace

void maskgen_module(std::string_view)
{
    job_set_title("Silk Screen Generation");
    // A full copy, so nothing the dialog does reaches the job by itself.
    Design design = job();
    if (CSilkScreenDlg{design}.run()) {
        job_checkin_layers(design.layers);
        // The planes must go along with the layers, since the next run decides from them whether a
        // layer is already a silk screen.
        job_parameters().planes = design.parameters.planes;
        // Worked out afresh, because the new items and any deleted ones change which sizes are in
        // use.
        job_parameters().size_usage = item_size_usage(design.layers);
    }
    mod_return_to_job_menu();
}

} // namespace tessel
