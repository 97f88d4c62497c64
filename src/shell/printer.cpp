#include "shell/printer.h"

#include "platform/files.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>

namespace tessel {
namespace {

std::optional<QPrinter> the_printer;

/// The printer remembers its PDF file, but one document must not be offered the file of another.
void name_document(QPrinter& shared, std::string_view title)
{
    // In a file name a slash would lead into a folder.
    const QString name = to_qt(title).replace('/', '_');
    const QFileInfo last_file{shared.outputFileName()};
    if (last_file.isFile() && name != shared.docName())
        shared.setOutputFileName(last_file.dir().filePath(name + ".pdf"));
    shared.setDocName(name);
}

} // namespace

QPrinter& ui_printer()
{
    if (!the_printer) {
        the_printer.emplace(QPrinter::HighResolution);
        // A printer must not outlive the application.
        qAddPostRoutine([] { the_printer.reset(); });
    }
    return *the_printer;
}

void ui_print_setup()
{
    QPageSetupDialog dialog{&ui_printer(), dialog_parent()};
    dialog.setWindowTitle("Print Setup");
    dialog.exec();
}

bool ui_ask_to_print(std::string_view title)
{
    name_document(ui_printer(), title);
    // A report would vanish behind the main window if the dialog stood on that.
    QWidget* const active = QApplication::activeWindow();
    QPrintDialog dialog{&ui_printer(), active ? active : dialog_parent()};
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
