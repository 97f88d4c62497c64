/*
 * Shows the router's paths and limits in a dialog that works on the caller's installation record.
 * The two limits are numbers edited as text with suggestions, so small bindings convert between
 * the number and the text. These bindings hold references, so the record must outlive the dialog.
 */
#include "routing/specctra/ui/setup_dialog.h"

#include "platform/text.h"

namespace tessel {
namespace {

constexpr const char* unrestricted = "Unrestricted";
constexpr int pins_length = 12;
constexpr int layers_length = 3;

// The special value for no limit is shown as a word. Only that exact word turns back into it;
// other text goes through leading_int, so "4000" stores 4000.
Binding<std::string> pin_limit_text(int& pins)
{
    return {
        [&pins] { return pins == CctInstallation::unrestricted_pins ? unrestricted : std::to_string(pins); },
        [&pins](const std::string& text) {
            pins = text == unrestricted ? CctInstallation::unrestricted_pins : leading_int(text);
        }};
}

Binding<std::string> number_text(int& number)
{
    return {[&number] { return std::to_string(number); },
            [&number](const std::string& text) { number = leading_int(text); }};
}

} // namespace

CSpecctraSetupDlg::CSpecctraSetupDlg(CctInstallation& installation) : FormDialog("CCT Specctra Router Setup")
{
    form().path("Router Executable Path", installation.program, PathKind::existing_file);
    form().path("Routing Work File Directory", installation.work_folder, PathKind::folder);
    Form capability = form().group("Router Capability");
    capability.suggested_text("Maximum Pins", pin_limit_text(installation.max_pins),
                              {unrestricted, "4000", "2000"}, pins_length);
    capability.suggested_text("Maximum Signal Layers", number_text(installation.max_signal_layers),
                              {"255", "4", "2"}, layers_length);
    capability.choice("DFM Option", installation.dfm_option, {"No", "Yes"});
}

} // namespace tessel
