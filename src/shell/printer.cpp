#include "shell/printer.h"

#include "platform/ui/message_box.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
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

} // namespace tessel
