/*
 * Runs the dialog that previews the tools and saves the drill program, the rout program and the
 * tool list. A change of format or units is committed to the job's parameters and the preview is
 * rebuilt from them, so the preview and the saved files follow the same settings. The programs are
 * made by the drill and rout data functions; the dialog picks the path, writes the file and shows
 * the outcome.
 */
#include "outputs/drill/ui/drill_module.h"

#include "database/job.h"
#include "database/units.h"
#include "graphics/drawing.h"
#include "graphics/input.h"
#include "outputs/common/ui/output_files.h"
#include "outputs/drill/drill_data.h"
#include "outputs/drill/rout_data.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_list.h"
#include "shell/module_runtime.h"
#include "shell/reports/text_printer.h"

#include <QLabel>
#include <QMenu>

namespace tessel {
namespace {

constexpr std::string_view write_error = "Device Not Ready or Write Error";
constexpr int status_pause_tenths = 3;

/// Its two choices go into the job's parameters as soon as they are made.
class CDrillDataDlg : public FormDialog {
public:
    CDrillDataDlg() : FormDialog("Drill and Rout Data Generation", DialogButtons::close)
    {
        const auto changed = [this] {
            // The commit must come first, because show_tools reads the units from the job's
            // parameters and not from the field.
            commit();
            show_tools();
        };
        form()
            .choice("Data Format", job_parameters().drill_format, {"Excellon", "Sieb & Meyer"})
            .on_change(changed);
        form().choice("Units", job_parameters().drill_metric, {"Inches", "Metric (mm)"}).on_change(changed);
        area_ = form().readout("Drilling area");
        tools_ = &form().list("Tools", {"Tool", "Drill Size", "Number of Holes"});
        // Needs area_ and tools_, so both widgets must exist by now.
        show_tools();
        add_menu();
    }

private:
    void add_menu()
    {
        QMenu* file = menu("&File");
        file->addAction("Save &Drill Data", this, [this] { drill_write_data(); });
        file->addAction("Save &Rout Data", this, [this] { rout_write_data(); });
        file->addAction("Save &Tool Information", this, [] {
            if (const auto path = choose_output_file("Save Tool Data As"))
                save_output_text(*path, tool_information(), "Cannot create toolinfo file");
        });
        file->addSeparator();
        file->addAction("&Print Tool Information", this,
                        [] { ui_print_text("Drilltape Tool Data", tool_information()); });
        file->addSeparator();
        file->addAction("&Close", this, [this] { reject(); });
    }

    // Built afresh for each save or print, so it follows the units chosen last.
    static std::string tool_information() { return drill_write_tool_info(job(), job_display_name()); }
    static std::string length(int32_t thou) { return units_format(thou, job_parameters().drill_metric); }

    void show_tools()
    {
        const Box extent = drill_extent(job());
        area_->setText(to_qt(
            strprintf("X %s  *  Y %s", length(extent.width()).c_str(), length(extent.height()).c_str())));
        std::vector<std::string> lines;
        // Walks the same table as the drill program, so the tool numbers shown here are those in
        // the file. The tabs separate the list's three columns.
        for (int number = 1; const DrillCount& tool : drill_tool_table(job()))
            lines.push_back(strprintf("T%-2d\t%s\t%5d", number++, length(tool.diameter).c_str(), tool.count));
        tools_->set_lines(lines);
    }

    void drill_write_data()
    {
        set_status("");
        // Generated before a path is asked for, so a size without a drill is reported before the
        // user has to name a file.
        const auto program = drill_emit(job());
        if (!program)
            return show_error(program.reason(), "Drill data error");
        const auto path = choose_output_file("Save Drill Data As");
        if (!path)
            return;
        set_status("Creating drill data");
        // The dialog is locked only for the pause that lets the status be read; it is usable again
        // before the file is written.
        setEnabled(false);
        vdu_delay(status_pause_tenths);
        setEnabled(true);
        set_status(write_file(*path, *program) ? "Drill data generation complete" : write_error);
    }

    void rout_write_data()
    {
        set_status("");
        const auto polygon = rout_collect_polygon(job().profile);
        // Rout problems go to the status line, where drill problems open a box. The bell marks a
        // profile without one usable path.
        if (!polygon) {
            graf_bell();
            return set_status(polygon.reason());
        }
        // The polygon is passed by value, so a reversal inside rout_emit leaves this one as it was
        // collected.
        const auto program = rout_emit(*polygon, job_parameters());
        if (!program)
            return set_status(program.reason());
        const auto path = choose_output_file("Save Rout Data As");
        set_status(path && write_file(*path, *program) ? "Rout data generation complete." : write_error);
    }

    QLabel* area_;
    FormList* tools_;
};

} // namespace

void driltape_module(std::string_view)
{
    // The dialog runs to its end before the module hands control back to the job menu.
    CDrillDataDlg{}.run();
    mod_return_to_job_menu();
}

} // namespace tessel
