#include "editing/ui/user_grid_dialog.h"

#include "editing/grid.h"
#include "shell/forms/form_dialog.h"
#include "shell/status_panes.h"

namespace tessel {
namespace {

constexpr int pitch_limit = 32000;
/// Metric pitches are whole hundredths of a millimetre.
constexpr int metric_step = 10;

std::string problem_with_pitch(int pitch)
{
    if (pitch <= 0)
        return "Pitch value must be > 0";
    return pitch >= pitch_limit ? "Grid interval must be <32.000" : "";
}

} // namespace

bool grid_ask_user_pitch(UserGrid& grid, bool metric_job)
{
    const GridPitch start = grid.is_chosen() ? grid_pitch_for(GridMode::user, grid, min_zoom) : GridPitch{};
    UserGrid entered{metric_job || start.metric ? UserGrid::millimetres : UserGrid::inches, start.x, start.y};

    FormDialog dialog{"User Defined Grid"};
    Form sides = dialog.form().across();
    Form pitches = sides.column();
    // Thou and micrometres are both typed with three decimals, which is the inch form.
    const LengthRules three_decimals{.metric = [] { return false; }};
    const std::array fields{&pitches.length("X Pitch", entered.pitch_x, three_decimals),
                            &pitches.length("Y Pitch", entered.pitch_y, three_decimals)};
    auto& units = sides.radios("Units", entered.units, {"Inches", "mm"});

    const auto rounded = [&units](int pitch) {
        const bool metric = units.value() == UserGrid::millimetres;
        return metric ? (pitch + metric_step / 2) / metric_step * metric_step : pitch;
    };
    for (Field<int>* field : fields) {
        field->adjust(rounded).check(problem_with_pitch);
        units.on_change([field] { field->take(); });
    }

    ui_show_prompt("Enter X & Y grid pitch required");
    const bool accepted = dialog.run();
    ui_show_prompt({});
    if (accepted)
        grid = entered;
    return accepted;
}

} // namespace tessel
