#include "shell/printer.h"

#include "platform/files.h"
#include "platform/ui/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>

namespace tessel {
namespace {

std::optional<QPrinter> printer;

} // namespace

QPrinter& ui_printer()
{
    if (!printer) {
        printer.emplace(QPrinter::HighResolution);
        // A printer must not outlive the application.
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

void ui_print_setup()
{
    QPageSetupDialog dialog{&ui_printer(), dialog_parent()};
    dialog.setWindowTitle("Print Setup");
    dialog.exec();
}

bool ui_ask_to_print()
{
    QPrintDialog dialog{&ui_printer(), dialog_parent()};
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

Result<> ui_finish_print(QPainter& painter, const QPrinter& printer)
{
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Failure{"Printing failed"};
    if (!QFileInfo(printer.outputFileName()).isFile())
        return {};
    // Qt checks none of its writes to a PDF file, but only a whole one has its last line.
    const std::string path = printer.outputFileName().toStdString();
    if (const auto written = read_file(path); written && !written->ends_with("%%EOF\n"))
        return Failure{"Cannot write all of '" + path + "'"};
    return {};
}

} // namespace tessel
