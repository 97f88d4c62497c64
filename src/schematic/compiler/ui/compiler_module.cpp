/*
 * Runs the circuit compiler from a dialog with a progress bar and tells the user how it went. The
 * module opens the dialog only if the job has a circuit, which the compiler requires, and returns
 * to the job menu either way. The Compile button runs the compiler with the dialog itself as the
 * progress display, after which the outcome is shown as a status line and, if needed, a report or
 * message.
 */
#include "schematic/compiler/ui/compiler_module.h"

#include "database/job.h"
#include "graphics/drawing.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "schematic/common/ui/binding_report.h"
#include "schematic/compiler/compiler.h"
#include "shell/forms/run_dialog.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"

#include <QPushButton>

namespace tessel {

namespace {

constexpr std::string_view caption = "Circuit Schematic Compiler";
constexpr int progress_pause_ms = 6;

// Each fault returns from its own case, so unassigned symbols are reported only after a run
// without a fault.
void show_problems(const CompileOutcome& outcome)
{
    switch (outcome.fault) {
    case CompileFault::missing_devices:
        return cir_show_binding_report({outcome.fault_text});
    case CompileFault::naming_errors:
        graf_bell();
        return ui_report_show("Signal naming errors", outcome.fault_text);
    case CompileFault::bad_reference:
        return show_error(outcome.fault_text, caption);
    case CompileFault::none:
        break;
    }
    if (outcome.unassigned_symbols > 0)
        show_message(strprintf("%d unassigned part(s) found", outcome.unassigned_symbols), caption,
                     MessageIcon::warning);
}

class CCircuitCompilerDlg : public RunDialog {
public:
    CCircuitCompilerDlg() : RunDialog(caption, DialogButtons::close)
    {
        compile_button_ = add_run_button(form(), "Compile", [this] { compile(); });
        compile_button_->setFocus();
        add_progress_bar(progress_pause_ms);
        // The closing button reads Cancel until a compilation has ended, then Close.
        set_ok_text("Cancel");
        set_status("Ready");
    }

private:
    void compile()
    {
        // Warnings appear during the run, which carries on after them. Faults are held in the
        // outcome until it ends.
        const CompileOutcome outcome =
            circomp_compile(*this, [](std::string_view warning) { show_error(warning, caption); });
        set_status(outcome.fault == CompileFault::none ? "Compilation complete" : "Compile failed");
        // The button is retired after one run, whether it failed or not, and before the problems
        // are shown.
        retire(compile_button_);
        set_ok_text("Close");
        show_problems(outcome);
    }

    QPushButton* compile_button_ = nullptr;
};

} // namespace

void circomp_module(std::string_view)
{
    mod_set_mode(ModeWord::job_module);
    job_set_title("Circuit Compiler");
    if (job().circuit)
        CCircuitCompilerDlg{}.run();
    else
        show_error("There is no schematic to compile.", caption);
    mod_return_to_job_menu();
}

} // namespace tessel
