/*
 * Shows a page preview with a toolbar over the main frame and runs its own event loop until it is
 * closed. The toolbar's fields write into one layout, and a redraw makes the preview widget ask
 * for the page again, which is painted from that layout. Printing sends the same layout through
 * the same painting function to the same printer object. Closing ends the loop, and the layout as
 * it then stands goes back to the caller.
 */
#include "editing/ui/printing/print_preview.h"

#include "database/job.h"
#include "editing/ui/printing/frame_cover.h"
#include "editing/ui/printing/shift_spin.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/forms/form_panel.h"
#include "shell/main_frame.h"
#include "shell/printer.h"

#include <QEventLoop>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tessel {
namespace {

/// Lets a run of clicks on a shift's arrows end before the page is drawn again.
constexpr int redraw_delay_ms = 600;
constexpr int longest_scale_text = 18;
constexpr double zoom_step = 2;
constexpr double least_zoom = 1.0 / 8;
constexpr double most_zoom = 32;

std::string scale_text(double scale)
{
    return strprintf("%.3lf", scale);
}

/// What is no number counts as 0.
double typed_scale(const std::string& text)
{
    constexpr double smallest = 0.01;
    constexpr double largest = 100;
    constexpr int decimals = 6;
    constexpr double one = 1e6;
    // The number is read in millionths: 0.25 arrives as 250000 and is divided by 1e6. Text without
    // a number gives 0, which the clamp raises to 0.01.
    return std::clamp(leading_decimal(text, decimals).value_or(0) / one, smallest, largest);
}

class CGraphPreviewView : public QWidget {
public:
    explicit CGraphPreviewView(const PrintableDrawing& drawing);

    PageLayout run();

protected:
    void closeEvent(QCloseEvent*) override;

private:
    void add_buttons(Form bar);
    void add_layout_fields(Form bar);
    void add_scale(Form bar);
    void add_shift(Form bar, std::string_view label, int32_t& shift);

    void zoom_by(double factor);
    void redraw();
    void print();

    // Held by reference, so the caller's object must outlive the view.
    const PrintableDrawing& drawing_;
    PageLayout layout_;
    QTimer redraw_timer_;
    QEventLoop loop_;
    // After what their fields and signals refer to.
    FormPanel toolbar_;
    QPrintPreviewWidget paper_{&ui_printer()};
};

CGraphPreviewView::CGraphPreviewView(const PrintableDrawing& drawing)
    : QWidget(&ui_main_frame()), drawing_(drawing), layout_(drawing.layout)
{
    // Rounds to the three decimals that the field shows and applies the limits, so 0.12345 becomes
    // 0.123 and the page is drawn at the scale on display.
    layout_.scale = typed_scale(scale_text(layout_.scale));
    const Form bar = toolbar_.form().across();
    add_buttons(bar);
    add_layout_fields(bar);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins({});
    column->setSpacing(0);
    // The layout makes the toolbar and the paper children of this widget, yet they are members.
    // They are destroyed before the QWidget base and take themselves off its list, so it doesn't
    // delete them again.
    column->addWidget(&toolbar_, 0, Qt::AlignLeft);
    column->addWidget(&paper_, 1);

    connect(&paper_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (QPainter painter; painter.begin(printer))
            paint_page(painter, layout_, PageUse::preview);
    });
    redraw_timer_.setInterval(redraw_delay_ms);
    // The timer would repeat; redraw() stops it, which makes it fire once for each run of changes.
    connect(&redraw_timer_, &QTimer::timeout, this, [this] { redraw(); });
    // Belongs to this widget and not to the frame, so FrameCover doesn't disable it.
    new QShortcut{Qt::Key_Escape, this, [this] { close(); }};
}

void CGraphPreviewView::add_buttons(Form bar)
{
    // A shift that is still being typed counts once its field has lost the focus.
    const auto add = [&](std::string_view text, std::function<void()> action) {
        return bar.button(text, [this, action = std::move(action)] {
            paper_.setFocus();
            action();
        });
    };
    add("Print", [this] { print(); });
    // A braced list is evaluated from left to right, which puts "+" before "--" on the bar.
    for (QPushButton* zoom :
         {add("+", [this] { zoom_by(zoom_step); }), add("--", [this] { zoom_by(1 / zoom_step); })})
        zoom->setFixedWidth(2 * zoom->sizeHint().height());
    add("Close", [this] { close(); });
    add("Select", [this] {
        if (drawing_.select_features())
            redraw();
    });
}

void CGraphPreviewView::add_layout_fields(Form bar)
{
    const auto changed = [this] { redraw(); };
    bar.spin("Page", layout_.page, 1, drawing_.page_count).on_change(changed).enable(drawing_.page_count > 1);
    add_scale(bar);
    add_shift(bar, "X Shift", layout_.shift.x);
    add_shift(bar, "Y Shift", layout_.shift.y);
    bar.check("Mirror", layout_.mirror).on_change(changed).enable(drawing_.can_mirror);
    bar.check("Rot", layout_.rotate).on_change(changed);
}

void CGraphPreviewView::add_scale(Form bar)
{
    const Binding<std::string> scale{[this] { return scale_text(layout_.scale); },
                                     [this](const std::string& text) { layout_.scale = typed_scale(text); }};
    // The text is rewritten in the form that is stored: "0.25" becomes "0.250", and "500" becomes
    // "100.000".
    bar.suggested_text("Scale", scale, {"0.250", "0.500", "1.000", "2.000", "4.000"}, longest_scale_text)
        .adjust([](const std::string& text) { return scale_text(typed_scale(text)); })
        .on_change([this] { redraw(); });
}

void CGraphPreviewView::add_shift(Form bar, std::string_view label, int32_t& shift)
{
    auto* spin = new ShiftSpin{shift};
    // Takes back what the spin box really holds, so that layout and field agree from the start.
    // The signal is connected afterwards, so this causes no redraw.
    shift = spin->value();
    bar.add(label, spin);
    // The lambda refers to a member of layout_, not to this function's parameter, so it stays
    // valid after the return.
    connect(spin, &QSpinBox::valueChanged, this, [this, &shift](int thou) {
        shift = thou;
        // Starting again resets the wait: clicks at 0 and 400 ms lead to a single redraw at 1000
        // ms.
        redraw_timer_.start();
    });
}

PageLayout CGraphPreviewView::run()
{
    // Makes this widget visible and the target of the frame's close box. It is destroyed after the
    // result has been copied, and then gives the frame back.
    const FrameCover cover{*this};
    redraw();
    paper_.fitInView();
    paper_.setFocus();
    loop_.exec();
    return layout_;
}

void CGraphPreviewView::closeEvent(QCloseEvent*)
{
    // Taking the focus makes a shift that is still being typed count before run() returns the
    // layout. The Close button, Escape and the frame's close box all come through here.
    paper_.setFocus();
    loop_.quit();
}

void CGraphPreviewView::zoom_by(double factor)
{
    // zoomIn() multiplies the present zoom, so the limited target is divided by it. From 20, a
    // step of 2 aims at 40, is held at 32, and passes 1.6.
    paper_.zoomIn(std::clamp(paper_.zoomFactor() * factor, least_zoom, most_zoom) / paper_.zoomFactor());
}

void CGraphPreviewView::redraw()
{
    // This redraw already covers whatever change the timer was waiting to show.
    redraw_timer_.stop();
    paper_.updatePreview();
}

void CGraphPreviewView::print()
{
    // A redraw borrows the printer, which the dialog is about to set up.
    redraw_timer_.stop();
    if (ui_ask_to_print(job().path.empty() ? "(unnamed)" : path_stem(job().path))) {
        // Stands as the result if the painter can't begin on the printer.
        Result<> printed = Failure{"Cannot start printing"};
        // The painter's scope ends with this block, so it has let go of the printer before the
        // message box and the redraw.
        if (QPainter painter; painter.begin(&ui_printer())) {
            paint_page(painter, layout_, PageUse::print);
            printed = ui_finish_print(painter, ui_printer());
        }
        if (!printed)
            show_error(printed.reason(), "Tessel Error");
    }
    redraw(); // The dialog may have changed the paper.
}

} // namespace

PageLayout run_print_preview(const PrintableDrawing& drawing)
{
    return CGraphPreviewView{drawing}.run();
}

} // namespace tessel
