/*
 * Provides the dialog for each router step, chosen by `edit_step`. The two pattern steps have
 * simple forms bound straight to their settings. The other six build on `PassDialog`, where one
 * set of fields serves all the passes: the bindings look up the shown pass at each use, and
 * `show_pass` stores the fields, moves on and loads them again.
 */
#include "routing/ripup/ui/step_dialogs.h"

#include "shell/forms/form_dialog.h"

#include <QLabel>
#include <QScrollBar>

namespace tessel::ripup {
namespace {

constexpr int ten_inches = 10'000;

class CPowerPatternSetupDlg : public FormDialog {
public:
    explicit CPowerPatternSetupDlg(PowerPatternSettings& settings) : FormDialog("Power Pattern Setup")
    {
        inches(form(), "Minimum bus spacing", settings.min_bus_spacing);
        inches(form(), "Bus to pin spacing", settings.bus_to_pin_spacing);
        inches(form(), "Off-bus capture", settings.off_bus_capture);
        form().check("Fix routes", settings.fix_routes);
        note_inches(form());
    }
};

class CMemorySetupDlg : public FormDialog {
public:
    explicit CMemorySetupDlg(SignalMemorySettings& settings) : FormDialog("Memory Setup")
    {
        // `inches` accepts zero, but a run is refused when this step is enabled with a pitch of
        // zero, so that is caught here already.
        inches(form(), "Routing pitch", settings.pitch).check(must_be_positive);
        form().check("Fix routes", settings.fix_routes);
        note_inches(form());
    }
};

/// Shows one pass of a step at a time. It works on copies of all the step's passes until OK.
class PassDialog : public FormDialog {
public:
    void edit()
    {
        if (run())
            router_.passes(step_) = passes_;
    }

protected:
    // `sides_` must stay declared ahead of `costs_` and `search_`, which are groups within it. The
    // fields made here come first in their groups; the derived constructors then add their own
    // below them.
    PassDialog(std::string_view caption, RouterParameters& router, RouterStep step)
        : FormDialog(caption), router_(router), step_(step), passes_(router.passes(step)),
          top_(form().across()), sides_(form().across()), costs_(sides_.group("Costs")),
          search_(sides_.group("Search"))
    {
        add_pass_chooser();
        add_cost("Direction change", &RouterPassSettings::direction_change_cost);
        add_cost("Away from target", &RouterPassSettings::away_cost);
        add_cost("Wrong way for layer", &RouterPassSettings::wrong_way_cost);
        // Shown but disabled for the power steps, so the dialogs keep the same layout.
        add_cost("Routing at 45 degrees", &RouterPassSettings::diagonal_cost).enable(!is_for_power());
        add_cost("Via hole", &RouterPassSettings::via_cost);

        per_pass(inches(search_, "Routing pitch", of_pass(&RouterPassSettings::pitch)))
            .check(must_be_positive);
        per_pass(inches(search_, "Major axis overshoot", of_pass(&RouterPassSettings::major_overshoot)));
        per_pass(inches(search_, "Minor axis overshoot", of_pass(&RouterPassSettings::minor_overshoot)));
        per_pass(search_.integer("Gravity distance", of_pass(&RouterPassSettings::gravity_distance), 0));
        per_pass(search_.integer("Gravity strength", of_pass(&RouterPassSettings::gravity_strength), 0));
        // The power steps drop only the end of the list, so None and Neck keep their numbers in
        // every dialog.
        std::vector<std::string> styles{"None", "Neck"};
        if (!is_for_power())
            styles.insert(styles.end(), {"Bend", "N+B"});
        add_choice("Track neck and bend", &RouterPassSettings::neck_and_bend, styles);
        note_inches(form());
    }

    Field<int>& add_cost(std::string_view label, int RouterPassSettings::*setting)
    {
        Field<int>& field = per_pass(costs_.integer(label, of_pass(setting), 0));
        // Tab goes down the costs before the search's column, also to the costs that a step adds once both
        // columns are made.
        if (last_cost_)
            QWidget::setTabOrder(last_cost_, field.widget());
        last_cost_ = field.widget();
        return field;
    }

    void add_ripup_limits()
    {
        add_cost("Ripsearch max violate", &RouterPassSettings::max_violations);
        add_cost("Maximum ripup depth", &RouterPassSettings::max_ripup_depth);
    }

    // The number of the chosen text is cast to the setting's type, so the texts must stand in the
    // order of its values.
    template <typename Setting>
    void add_choice(std::string_view label, Setting RouterPassSettings::*setting,
                    const std::vector<std::string>& texts)
    {
        per_pass(search_.choice(label, of_pass(setting), texts));
    }

private:
    bool is_for_power() const
    {
        return step_ == RouterStep::power_cost || step_ == RouterStep::power_rip_retry;
    }

    // Looks up `passes_[shown_]` at each call instead of keeping a reference to one pass. That is
    // what lets a single field serve every pass.
    template <typename Setting>
    Binding<int> of_pass(Setting RouterPassSettings::*setting)
    {
        return {[this, setting] { return static_cast<int>(passes_[shown_].*setting); },
                [this, setting](int value) { passes_[shown_].*setting = static_cast<Setting>(value); }};
    }

    // Every field bound with `of_pass` has to go through here. One left out would still show the
    // former pass's value after a change of pass, and could then store it in the wrong one.
    Field<int>& per_pass(Field<int>& field)
    {
        pass_fields_.push_back(&field);
        return field;
    }

    void add_pass_chooser()
    {
        const int count = static_cast<int>(passes_.size());
        Form chooser = top_.column();
        pass_number_ = chooser.readout("Pass number", "1");
        auto* bar = new QScrollBar(Qt::Horizontal);
        // The bar counts from 0, as `passes_` does, while the readout counts from 1: eight passes
        // give a range of 0 to 7.
        bar->setRange(0, count - 1);
        bar->setPageStep(1);
        bar->setFocusPolicy(Qt::StrongFocus);
        chooser.add("Show pass", bar);
        // Connected before most fields exist, which does no harm: `show_pass` goes through
        // `pass_fields_` when it is called, and so also finds those that derived classes add.
        connect(bar, &QScrollBar::valueChanged, fields().context(), [this](int pass) { show_pass(pass); });

        Form range = top_.column();
        // These two belong to the step and not to a pass, so they are bound to `router_` directly
        // and stay out of `pass_fields_`.
        range.integer("Start Pass", router_.step(step_).start_pass, 1, count);
        // Has no upper limit, since the count may go beyond the passes that have settings of their
        // own.
        range.integer("Npasses", router_.step(step_).pass_count, 0);
    }

    /// A field that holds nonsense keeps its last good value.
    void show_pass(int pass)
    {
        // Must come before `shown_` changes, because storing writes to the pass it names. Going
        // from pass 1 to pass 2, the fields are stored in `passes_[0]`, `shown_` becomes 1, and
        // they are then loaded from `passes_[1]`.
        for (FormField* field : pass_fields_) {
            field->take();
            field->store();
        }
        shown_ = pass;
        for (FormField* field : pass_fields_)
            field->load();
        // The last record also stands for all later passes. With eight of them, the seventh reads
        // "7" and the eighth ">=8".
        const bool serves_the_rest = pass + 1 == std::ssize(passes_);
        pass_number_->setText(QString::asprintf(serves_the_rest ? ">=%d" : "%d", pass + 1));
    }

    RouterParameters& router_;
    RouterStep step_;
    std::vector<RouterPassSettings> passes_;
    // Index into `passes_`, from 0. Only `show_pass` may change it, as the fields must be stored
    // before and loaded after.
    int shown_ = 0;
    Form top_;
    Form sides_;
    Form costs_;
    Form search_;
    QLabel* pass_number_ = nullptr;
    // The cost field added last, after which the next one is put in the tab order.
    QWidget* last_cost_ = nullptr;
    std::vector<FormField*> pass_fields_;
};

class CCostSetupDlg : public PassDialog {
public:
    CCostSetupDlg(std::string_view caption, RouterParameters& router, RouterStep step)
        : PassDialog(caption, router, step)
    {
        add_cost("Maximum route cost", &RouterPassSettings::max_route_cost);
    }
};

class CRipSetupDlg : public PassDialog {
public:
    CRipSetupDlg(std::string_view caption, RouterParameters& router, RouterStep step)
        : PassDialog(caption, router, step)
    {
        add_ripup_limits();
        add_choice("Rip up fixed routes", &RouterPassSettings::rip_fixed_routes, {"No", "Yes"});
    }
};

class COptimiseSetupDlg : public PassDialog {
public:
    COptimiseSetupDlg(std::string_view caption, RouterParameters& router, RouterStep step)
        : PassDialog(caption, router, step)
    {
        add_ripup_limits();
        add_choice("Optimisation order", &RouterPassSettings::optimise_order,
                   {"S-L", "L-S", "SL-LS", "LS-SL"});
    }
};

} // namespace

// The value is in thousandths of an inch, so 25 stands for 0.025 inch and the limit for ten
// inches. The field never switches to metric, which is what `note_inches` tells the user. The
// lower limit of 0 keeps out negative lengths, which `check_routable` would refuse.
Field<int>& inches(Form form, std::string_view label, Binding<int> thou)
{
    return form.length(label, std::move(thou), {.min = 0, .max = ten_inches, .metric = [] { return false; }});
}

void note_inches(Form form)
{
    form.note("Lengths are in inches.");
}

// The pass dialogs must be opened with `edit`: a plain `run` would drop the changed passes. The
// switch has no default, so compilers that warn about unhandled enumerators point out a new step
// without a dialog.
void edit_step(RouterParameters& router, RouterStep step)
{
    switch (step) {
    case RouterStep::power_pattern:
        CPowerPatternSetupDlg{router.power_pattern}.run();
        return;
    case RouterStep::power_cost:
        return CCostSetupDlg{"Power Cost Setup", router, step}.edit();
    case RouterStep::power_rip_retry:
        return CRipSetupDlg{"Power Rip Setup", router, step}.edit();
    case RouterStep::signal_memory:
        CMemorySetupDlg{router.signal_memory}.run();
        return;
    case RouterStep::signal_cost:
        return CCostSetupDlg{"Signal Cost Setup", router, step}.edit();
    case RouterStep::signal_rip_retry:
        return CRipSetupDlg{"Signal Rip Setup", router, step}.edit();
    case RouterStep::interim_optimise:
        return COptimiseSetupDlg{"Interim Optimise Setup", router, step}.edit();
    case RouterStep::final_optimise:
        return COptimiseSetupDlg{"Final Optimise Setup", router, step}.edit();
    }
}

} // namespace tessel::ripup
