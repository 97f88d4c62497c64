#include "shell/reports/report_window.h"

#include "platform/ui/qt_text.h"
#include "shell/forms/form_dialog.h"
#include "shell/reports/text_printer.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tessel {
namespace {

class CReportWnd : public QMainWindow {
public:
    CReportWnd(std::string_view title, std::string text);

    /// A report often says what to put right in a dialog, so it stays in use while one is open.
    void stand_on_open_dialog();

protected:
    bool event(QEvent* event) override;

private:
    void show_text();

    std::string title_;
    std::string text_;
};

CReportWnd::CReportWnd(std::string_view title, std::string text) : title_(title), text_(std::move(text))
{
    setObjectName("report");
    setWindowTitle(to_qt(title));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);

    // Out of the way of the board and of the dialog that is likely to open in the middle.
    constexpr QSize opening_size{500, 300};
    resize(opening_size);
    move(screen()->availableGeometry().topLeft());

    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Print", this, [this] { ui_print_text(title_, text_); });
    file->addAction("E&xit", this, [this] { close(); });
    show_text();
}

void CReportWnd::stand_on_open_dialog()
{
    // A modal dialog blocks all but the windows that stand on it. As its child the report would die with it.
    const QWidget* dialog = QApplication::activeModalWidget();
    if (dynamic_cast<const FormDialog*>(dialog) || qobject_cast<const QMainWindow*>(dialog)) {
        winId();
        windowHandle()->setTransientParent(dialog->windowHandle());
    }
}

bool CReportWnd::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        QTimer::singleShot(0, this, [this] { stand_on_open_dialog(); });
    return QMainWindow::event(event);
}

void CReportWnd::show_text()
{
    constexpr int tab_columns = 10;

    auto* view = new QPlainTextEdit;
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(fixed_pitch_font());
    const QFontMetricsF metrics(view->font());
    view->setTabStopDistance(tab_columns * metrics.horizontalAdvance('0'));
    view->setPlainText(to_qt(text_));
    setCentralWidget(view);
}

void close_all_reports()
{
    std::vector<QWidget*> reports;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<CReportWnd*>(window))
            reports.push_back(window);
    qDeleteAll(reports);
}

} // namespace

void ui_report_show(std::string_view title, std::string text)
{
    qRemovePostRoutine(close_all_reports);
    qAddPostRoutine(close_all_reports);

    auto* window = new CReportWnd(title, std::move(text));
    window->stand_on_open_dialog();
    window->show();
}

} // namespace tessel
