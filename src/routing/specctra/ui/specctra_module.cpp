/*
 * Runs the dialog that exports the board, starts the external router, watches it and imports its
 * routes. The dialog edits the job's settings directly and holds a copy of the installation
 * record. A started run is kept outside the dialog, and a timer polls it until the process ends; a
 * batch run is then checked and imported, while an interactive one is left for the user to import.
 * Exports and imports go through one transfer step that reports progress in the status lines.
 */
#include "routing/specctra/ui/specctra_module.h"

#include "database/job.h"
#include "graphics/drawing.h"
#include "platform/ui/event_pump.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"
#include "routing/specctra/exchange.h"
#include "routing/specctra/options.h"
#include "routing/specctra/router_run.h"
#include "routing/specctra/ui/option_fields.h"
#include "routing/specctra/ui/setup_dialog.h"
#include "shell/forms/dialog_at_work.h"
#include "shell/module_runtime.h"
#include "shell/reports/report_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QTimer>

namespace tessel {
namespace {

constexpr std::string_view error_caption = "Speccra router import/export error";
constexpr int watch_period_ms = 1000;
constexpr int phase_pause_ms = 400;

/// The router runs on when the dialog closes, and the next dialog goes on watching it.
std::optional<CctRouterRun> current_run;

/// Two lines of fixed pitch, so that the counts stand under their headings.
class StatusLines : public CctStatusBox {
public:
    explicit StatusLines(Form area) : label_(area.note("\n"))
    {
        constexpr int columns = 90;
        label_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // Room for 90 characters; in a fixed pitch the width of one digit serves for them all.
        label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance('0') * columns);
        // It must stay readable while the dialog is greyed for a run.
        QPalette palette = label_->palette();
        // Without a colour group, setColor changes all groups, so the disabled label gets the
        // active text colour too.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
        label_->setPalette(palette);
    }

    void show_lines(std::string_view heading, std::string_view counts) override
    {
        label_->setText(without_tabs(heading) + "\n" + without_tabs(counts));
    }

    void linger() override { pump_pause(phase_pause_ms); }

private:
    // Fills each tab up to the next multiple of eight columns: after 10 characters it adds 6
    // spaces, after 8 it adds a full 8.
    static QString without_tabs(std::string_view line)
    {
        constexpr size_t tab_columns = 8;
        std::string spaced;
        for (const char character : line) {
            if (character == '\t')
                spaced.append(tab_columns - spaced.size() % tab_columns, ' ');
            else
                spaced += character;
        }
        return to_qt(spaced);
    }

    QLabel* label_;
};

// The member initialisers bind the job's settings and read the installation before the
// constructor's body runs, so the body can use both at once.
class CSpecctraRouterDlg : public FormDialog {
public:
    CSpecctraRouterDlg() : FormDialog("CCT Specctra Router", DialogButtons::close)
    {
        // Settings that the job already holds are kept. Otherwise the defaults file is tried, and
        // the factory defaults stand in when it can't be loaded.
        if (!settings_.valid && !cct_load_defaults(settings_, installation_))
            settings_ = cct_factory_defaults();
        // Needed even for settings from the job, since the installation here may differ from the
        // one they were made with.
        cct_apply_capability(settings_, installation_);

        cct_add_option_fields(form(), settings_, job_parameters());
        // Built here and not as a plain member because it needs a group of the form, and the
        // group's place depends on the fields added before it.
        status_lines_.emplace(form().group("Status"));
        // The condition reads current_run, so the code that sets or empties it refreshes the
        // fields afterwards.
        Form runs = form().across().enabled_when([] { return !current_run; });
        runs.button("Export", [this] { export_design(); });
        runs.button("Run Router", [this] { run_router(CctRunMode::batch); });
        runs.button("Run Interactivly", [this] { run_router(CctRunMode::interactive); });
        runs.button("Import", [this] { import_routes(); });
        add_button("Installation", [this] { edit_installation(); });
        add_button("Load Defaults", [this] { load_defaults(); });
        add_button("Save Defaults", [this] { save_defaults(); });

        connect(&watch_, &QTimer::timeout, this, [this] { cct_watch_router(); });
        // The first tick also picks up a run that an earlier dialog left going.
        watch_.start(watch_period_ms);
    }

private:
    // Shows the reason of a failure, so callers need only stop when this is false.
    static bool succeeded(const auto& result, std::string_view caption = error_caption)
    {
        if (!result)
            show_error(result.reason(), caption);
        return static_cast<bool>(result);
    }

    /// Takes the dialog's values first.
    std::optional<CctWorkFiles> work_files()
    {
        // Committing first makes the file names and options below come from what the user sees in
        // the fields.
        if (!commit())
            return std::nullopt;
        auto files = cct_work_files(settings_, installation_.work_folder);
        return succeeded(files) ? std::optional{*files} : std::nullopt;
    }

    /// True when it went through without errors.
    bool transfer(CctReport::Direction direction, const CctWorkFiles& files)
    {
        // Stays in force until this method returns, so it also covers the display of the report.
        const DialogAtWork at_work{*this};
        CctReport report{direction, *status_lines_};
        const auto work = direction == CctReport::Direction::to_router ? cct_export : cct_import;
        if (!succeeded(work(files, mod_version_string(), report)))
            return false;
        graf_bell();
        if (!report.text().empty())
            ui_report_show("Specctra export", report.text());
        // A transfer can finish and still have counted errors. For an export that means no files
        // are handed back, and so the router isn't started.
        return report.counts().errors == 0;
    }

    /// The files, when the router may be started on them.
    std::optional<CctWorkFiles> export_design()
    {
        const auto files = work_files();
        const bool exported = files && transfer(CctReport::Direction::to_router, *files);
        return exported ? files : std::nullopt;
    }

    void import_routes()
    {
        if (const auto files = work_files())
            transfer(CctReport::Direction::from_router, *files);
    }

    void run_router(CctRunMode mode)
    {
        // Each start exports afresh, so the router works on the board and options as they are now.
        const auto files = export_design();
        if (!files)
            return;
        const auto run = cct_start_router(installation_.program, *files, mode);
        if (!succeeded(run, "Specctra router startup failed"))
            return;
        current_run = *run;
        fields().refresh();
        // Shows the running message at once instead of at the next tick.
        cct_watch_router();
    }

    void cct_watch_router()
    {
        // An import must not begin beneath a question or another dialog.
        if (!current_run || QApplication::activeModalWidget() != this)
            return;
        // The run stays in current_run until there is an exit code, so the next tick asks again.
        if (!current_run->process.exit_code())
            return status_lines_->show_lines("** The Specctra router is running **", {});

        // Emptied before anything else happens: the import can pump events, and a tick that
        // arrives meanwhile must find no run, or it would handle the same ending twice.
        CctRouterRun run = *std::exchange(current_run, std::nullopt);
        status_lines_->show_lines("** The Specctra router has terminated **", {});
        graf_bell();
        fields().refresh();
        if (run.mode == CctRunMode::batch && succeeded(cct_check_ended_run(run)))
            transfer(CctReport::Direction::from_router, run.files);
    }

    void edit_installation()
    {
        // A failed write is only reported; the changed installation still applies to this dialog.
        if (CSpecctraSetupDlg{installation_}.run() && !cct_write_installation(installation_))
            show_error("The router setup could not be saved");
        // Keeps what the user has typed. show_settings loads the fields from the settings, which
        // would otherwise put the old values back.
        fields().store();
        show_settings();
    }

    void load_defaults()
    {
        if (!confirm("Restore setup from defaults file", "Load CCT defaults") ||
            !succeeded(cct_load_defaults(settings_, installation_), "Cannot load defaults file"))
            return;
        show_settings();
        graf_bell();
    }

    void save_defaults()
    {
        // The commit comes before the save so that the file gets the values in the fields, and a
        // refused commit saves nothing.
        if (confirm("Write current setup to defaults file", "Save CCT defaults") && commit() &&
            succeeded(cct_save_defaults(settings_, installation_), "Cannot save setup defaults file"))
            graf_bell();
    }

    void show_settings()
    {
        // Goes before the load so that the fields show the settings as adjusted to the router.
        cct_apply_capability(settings_, installation_);
        fields().load();
    }

    // A reference into the job, so edits reach the job itself. The installation below is a copy
    // that edit_installation writes back.
    CctSettings& settings_ = job().cct;
    CctInstallation installation_ = cct_read_installation();
    std::optional<StatusLines> status_lines_;
    QTimer watch_;
};

} // namespace

void cctroute_module(std::string_view)
{
    // The dialog is a temporary, destroyed with its timer before the return to the menu.
    CSpecctraRouterDlg{}.run();
    mod_return_to_job_menu();
}

} // namespace tessel
