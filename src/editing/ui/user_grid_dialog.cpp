#include "editing/ui/user_grid_dialog.h"

#include "editing/grid.h"
#include "shell/forms/form_dialog.h"
#include "shell/status_panes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QTimer>

#include <array>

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

/// Looking at another window in the middle of an entry doesn't end it.
bool leaves(const QEvent& event)
{
    return event.type() == QEvent::FocusOut &&
           static_cast<const QFocusEvent&>(event).reason() != Qt::ActiveWindowFocusReason;
}

bool is_cancel(QWidget* widget)
{
    auto* box = widget ? qobject_cast<QDialogButtonBox*>(widget->parentWidget()) : nullptr;
    auto* button = qobject_cast<QPushButton*>(widget);
    return box && button && box->buttonRole(button) == QDialogButtonBox::RejectRole;
}

/// A pitch is checked whenever it is left, and whenever the units change, and OK checks X before Y. A bad one
/// is named in the error line, and the user is taken back to it with its text selected.
class UserGridDialog final : public FormDialog {
public:
    UserGridDialog() : FormDialog("User Defined Grid") {}

    void watch(std::array<Field<int>*, 2> pitches)
    {
        pitches_ = pitches;
        for (Field<int>* pitch : pitches)
            pitch->widget()->installEventFilter(this);
    }

    /// Both pitches; the last that fails keeps the focus.
    void check_both()
    {
        for (Field<int>* pitch : pitches_)
            passes(*pitch);
    }

    void accept() override
    {
        if (passes(*pitches_[0]) && passes(*pitches_[1]))
            FormDialog::accept();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (leaves(*event) && !returning_ && !is_cancel(QApplication::focusWidget())) {
            for (Field<int>* pitch : pitches_) {
                // Once the form has had its say about the field that was left.
                if (pitch->widget() == watched)
                    QTimer::singleShot(0, this, [this, pitch] {
                        if (isVisible())
                            passes(*pitch);
                    });
            }
        }
        return FormDialog::eventFilter(watched, event);
    }

private:
    bool passes(Field<int>& pitch)
    {
        if (pitch.take().empty()) {
            fields().edited(pitch);
            return true;
        }
        returning_ = true;
        pitch.focus();
        returning_ = false;
        fields().edited(pitch);
        return false;
    }

    std::array<Field<int>*, 2> pitches_{};
    bool returning_ = false;
};

} // namespace

bool grid_ask_user_pitch(UserGrid& grid, bool metric_job)
{
    const GridPitch start = grid.is_chosen() ? grid_pitch_for(GridMode::user, grid, min_zoom) : GridPitch{};
    UserGrid entered{metric_job || start.metric ? UserGrid::millimetres : UserGrid::inches, start.x, start.y};

    UserGridDialog dialog;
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
    for (Field<int>* field : fields)
        field->adjust(rounded).check(problem_with_pitch, Wording::as_given);
    dialog.watch(fields);
    // After the form has taken the new units.
    units.on_change([&dialog] { QTimer::singleShot(0, &dialog, [&dialog] { dialog.check_both(); }); });

    ui_show_prompt("Enter X & Y grid pitch required");
    const bool accepted = dialog.run();
    ui_show_prompt({});
    if (accepted)
        grid = entered;
    return accepted;
}

} // namespace tessel
