#include "shell/reports/report_window.h"

#include "shell/forms/form_dialog.h"
#include "shell/printer.h"
#include "shell/reports/text_printer.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

#include <QPrinter>

namespace tessel {
namespace {

TEST(ReportWindow, OutlivesItsDialogButDoesNotKeepTheProgramAlive)
{
    AppDriver app;
    app.run([] {
        FormDialog dialog{"Checks"};
        dialog.form().button("Start", [] { ui_report_show("Findings", "No errors\n"); });
        dialog.run();
    });
    app.press("Start");
    app.press("Cancel");
    EXPECT_EQ(app.report("Findings"), "No errors\n");
    app.close_window();
    EXPECT_EQ(app.exit_code(), 0);
}

TEST(ReportWindow, PrintsToPdfOnAsManyPagesAsItTakes)
{
    AppDriver app;
    ui_printer().setOutputFileName(QString::fromStdString(app.home().path("report.pdf")));
    app.run([] { ui_report_show("Findings", "first\n" + std::string(90, '\n') + "second\fthird\n"); });
    app.use_window("Findings");
    app.menu("File/Print");
    app.press("Print");
    EXPECT_THAT(app.home().read("report.pdf"), testing::HasSubstr("/Count 3"));
}

TEST(TextPrinter, FailsWhenTheOutputCannotBeWritten)
{
    AppDriver app;
    QPrinter printer;
    printer.setOutputFileName(QString::fromStdString(app.home().path("absent/report.pdf")));
    EXPECT_FALSE(print_text_on(printer, "text"));
}

} // namespace
} // namespace tessel
