/*
 * Runs the artwork checking dialog, from which the angle checks, the clearance tracer and the
 * connectivity checker are started. Their start buttons share one path that first takes the
 * clearance field and refuses to run while its text is invalid. The checks run inside the button's
 * handler, and the longer two receive the dialog itself, through which a search can offer the stop
 * button and poll it. The clearance is kept in a variable that outlives the dialog.
 */
#include "layout/checks/ui/check_module.h"

#include "database/job.h"
#include "database/ui/ask.h"
#include "database/units.h"
#include "graphics/drawing.h"
#include "layout/checks/angle_check.h"
#include "layout/checks/clearance_check.h"
#include "layout/checks/connectivity_check.h"
#include "layout/ui/run_dialog.h"
#include "platform/ui/event_pump.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"
#include "shell/reports/report_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace tessel {
namespace {

constexpr const char* clearance_range_text = "Value range is 0.001\" to 0.500\"";

// In thou, so the first dialog opens with 0.010 inch; later ones open with the value the previous
// one left.
int remembered_clearance = 10;

class CArtworkCheckDlg : public LayoutRunDialog {
public:
    explicit CArtworkCheckDlg(int clearance) : LayoutRunDialog("Artwork Checking", DialogButtons::close)
    {
        Form angles = form().group("Track Angle Checking").grid(2);
        add_angle_check(angles, "Only 0/90/45 degree angles", AllowedAngles::right_angles_and_45);
        add_angle_check(angles, "Only 0/90 degree angles", AllowedAngles::right_angles);

        Form tracer = form().group("Clearance Check && Connectivity Tracer").across();
        clearance_ =
            &tracer.length("Minimum Clearance", unbound(clearance))
                 .check([](int value) { return chk_is_valid_clearance(value) ? "" : clearance_range_text; },
                        Wording::as_given);
        // Text that the user has not edited yields nothing here, and the kept value stands.
        clearance_->adjust([this](int kept) { return typed_clearance().value_or(kept); });
        tracer.note(job().metric ? "(in mm)" : "(in inches)");
        start_tracer_ = add_start(tracer, [this] { check_clearances(); });

        Form connectivity = form().group("Connectivity Checker").across();
        add_start(connectivity, [this] { check_connectivity(); });
        stop_locator_ = connectivity.button("Stop Short Locator", [this] { locator_stopped_ = true; });
        stop_locator_->setEnabled(false);
        add_progress_bar();
        clearance_->focus();
    }

    int GetClearance() const { return clearance_->value(); }

    void EnableStop(bool offered) override
    {
        stop_locator_->setEnabled(offered);
        // Cleared both on offering and on withdrawing, so that an old click cannot end the next
        // search. This comes before the pumping, because a click handled there must count.
        locator_stopped_ = false;
        pump_pending();
    }

    bool StopRequested() override
    {
        // The search occupies the thread that handles clicks, so without this the stop button's
        // handler would not get to run.
        pump_now_and_then();
        return locator_stopped_;
    }

    /// A bad clearance is no reason to stay open: the last good one is remembered.
    void accept() override
    {
        if (running())
            return;
        clearance_->take();
        done(Accepted);
    }

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter in the clearance field only moves the focus to the tracer's start button; it is
        // not passed on to the base dialog.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && clearance_->widget()->hasFocus())
            start_tracer_->setFocus();
        else
            LayoutRunDialog::keyPressEvent(event);
    }

    /// A length field keeps its value while the text reads the same, but both 5 and 6 thou show as 0,15 mm:
    /// whoever types that must not be checked at 5.
    std::optional<int> typed_clearance() const
    {
        const auto* edit = qobject_cast<const QLineEdit*>(clearance_->widget());
        // Qt sets this mark when the user edits and resets it when the program sets the text, so a
        // rounded display is not read back over the exact value.
        if (!edit->isModified())
            return std::nullopt;
        return units_parse(from_qt(edit->text()), job().metric);
    }

    QPushButton* add_start(Form area, std::function<void()> run_check)
    {
        return add_run_button(std::move(area), "Start", [this, run_check = std::move(run_check)] {
            // This gate also holds for the angle checks, which do not use the clearance: a bad
            // value blocks them too. On success the old status is wiped before the check writes
            // its own.
            if (clearance_->take().empty()) {
                status({});
                run_check();
                return;
            }
            clearance_->focus();
            status(clearance_range_text);
            graf_bell();
        });
    }

    void add_angle_check(Form area, const char* text, AllowedAngles allowed)
    {
        area.note(text);
        // The button itself reads only "Start", so the accessible name carries the text that tells
        // the two angle checks apart.
        add_start(area, [this, allowed] {
            status(chk_angle_check(allowed));
            graf_bell();
        })->setAccessibleName(text);
    }

    void check_clearances()
    {
        // The value is up to date because the start button has just taken the field. Success only
        // rings the bell; a failure shows its reason as a report.
        if (const Result<> traced = chk_clearance_check(GetClearance(), ask_in_message_box, *this))
            graf_bell();
        else
            ui_report_show("Artwork tracer report", traced.reason());
    }

    void check_connectivity()
    {
        mod_set_mode(ModeWord::job_module);
        const Result<std::string> report = chk_connectivity_check(*this);
        // A failure is an error message, whereas a successful run may still return findings; an
        // empty report ends with the bell alone.
        if (!report) {
            show_error(report.reason(), "Connectivity check error");
            return;
        }
        graf_bell();
        if (!report->empty())
            ui_report_show("Connectivity check report", *report);
    }

    Field<int>* clearance_ = nullptr;
    QPushButton* start_tracer_ = nullptr;
    QPushButton* stop_locator_ = nullptr;
    bool locator_stopped_ = false;
};

} // namespace

void artcheck_module(std::string_view)
{
    CArtworkCheckDlg dialog{remembered_clearance};
    dialog.run();
    // Read back however the dialog was closed, so a changed clearance is kept even if no check was
    // run.
    remembered_clearance = dialog.GetClearance();
    mod_return_to_job_menu();
}

} // namespace tessel
