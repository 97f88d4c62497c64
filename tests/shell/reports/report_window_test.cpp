/*
 * Opens report windows next to dialogs and checks that they stay usable, outlive the dialog they
 * came from and print to PDF with the expected number of pages. Reports are opened inside app.run
 * and then reached by their title. The text printer is also called directly, to check that it
 * returns false when writing fails.
 */
#include "shell/reports/report_window.h"

#include "shell/forms/form_dialog.h"
#include "shell/printer.h"
#include "shell/reports/text_printer.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QTest>

namespace tessel {
namespace {

/// Through the window system, which keeps clicks from a window that a dialog blocks.
std::string double_click_first_word()
{
    // Takes the first window that holds a plain text edit, so callers should have one report open.
    // Without any, the result is empty.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* text = window->findChild<QPlainTextEdit*>()) {
            // The event goes to the window handle and needs window coordinates, hence mapTo. A
            // double click selects the word under it, so "Pin missing" gives "Pin".
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                               text->mapTo(window, QPoint{10, 10}));
            return text->textCursor().selectedText().toStdString();
        }
    }
    return {};
}

TEST(ReportWindow, WorksWhileALaterDialogIsOpen)
{
    AppDriver app;
    app.run([] { ui_report_show("Findings", "Pin missing\n"); });
    app.use_window("Findings");
    EXPECT_EQ(app.front_window().size(), QSize(500, 300));
    EXPECT_EQ(app.front_window().pos(), app.front_window().screen()->availableGeometry().topLeft());
    app.use_main_window();
    app.menu("File/System Setup");
    EXPECT_EQ(double_click_first_word(), "Pin");
    app.press("Cancel");
}

TEST(ReportWindow, WorksOverItsDialogAndOutlivesItButNotTheProgram)
{
    AppDriver app;
    app.run([] {
        FormDialog dialog{"Checks"};
        dialog.form().button("Start", [] { ui_report_show("Findings", "No errors\n"); });
        dialog.run();
    });
    app.press("Start");
    EXPECT_EQ(double_click_first_word(), "No");
    app.press("Cancel");
    EXPECT_EQ(app.report("Findings"), "No errors\n");
    // The report is still open at this point, and closing the main window must end the program all
    // the same.
    app.close_window();
    EXPECT_EQ(app.exit_code(), 0);
}

TEST(ReportWindow, PrintsToAPdfOfItsOwnOnAsManyPagesAsItTakes)
{
    AppDriver app;
    ui_printer().setOutputFileName(QString::fromStdString(app.home().path("report.pdf")));
    // The 90 empty lines push "second" onto page two, and the form feed starts page three for
    // "third".
    app.run([] { ui_report_show("Findings", "first\n" + std::string(90, '\n') + "second\fthird\n"); });
    app.use_window("Findings");
    app.menu("File/Print");
    app.press("Print");
    EXPECT_THAT(app.home().read("report.pdf"), testing::HasSubstr("/Count 3"));

    app.run([] { ui_report_show("Others", "text\n"); });
    app.use_window("Others");
    app.menu("File/Print");
    app.press("Print");
    EXPECT_THAT(app.home().read("Others.pdf"), testing::HasSubstr("/Count 1"));
}

TEST(TextPrinter, FailsWhenTheOutputCannotBeWritten)
{
    AppDriver app;
    QPrinter printer;
    printer.setOutputFileName(QString::fromStdString(app.home().path("absent/report.pdf")));
    EXPECT_FALSE(print_text_on(printer, "text"));

    printer.setOutputFileName(QString::fromStdString(app.home().path("report.pdf")));
    // The file's directory exists this time, so the failure has to come from the space limit,
    // which holds until the end of the test.
    const FullDisk nearly_full{100};
    EXPECT_FALSE(print_text_on(printer, "text"));
}

} // namespace
} // namespace tessel
