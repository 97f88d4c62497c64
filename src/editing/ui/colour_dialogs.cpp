/*
 * Lets the user choose colours through two dialogs built from one swatch button. The picker shows
 * a fixed block of swatches for a list of colour indices and yields the position chosen. The layer
 * dialog edits its own copy of the job parameters and opens the picker when a row's swatch is
 * clicked. After OK, `col_edit_layer_colours` copies the colours back to the job and then has the
 * block colours set from it; after Cancel the copy is simply dropped.
 */
#include "editing/ui/colour_dialogs.h"

#include "database/blocks.h"
#include "database/job.h"
#include "editing/layer_names.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/view_commands.h"
#include "graphics/drawing.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"
#include "shell/forms/form_dialog.h"
#include "shell/module_screen.h"

#include <QPainter>

namespace tessel {
namespace {

constexpr int swatches_offered = 16;
constexpr int swatches_per_line = 4;

/// The figure in the dialog has always been the layer's stored size, counted in points.
int point_count_shown(const ItemList& layer)
{
    constexpr int point_bytes = 8;
    constexpr int header_bytes = 4;
    constexpr int bulge_bytes = 4;
    constexpr int placement_bytes = 16;
    size_t bytes = 0;
    for (const Item& item : layer) {
        // Rounds up to a multiple of four with at least one byte to spare: 3 characters take 4
        // bytes, 4 take 8 and 5 take 8.
        const size_t padded_text = (item.text.size() + 4) / 4 * 4;
        bytes += header_bytes;
        if (item.kind == ItemKind::text)
            bytes += placement_bytes + padded_text;
        else if (item.kind == ItemKind::part_label)
            bytes += placement_bytes * item.placements.size() + padded_text;
        else
            bytes +=
                item.points.size() * (point_bytes + (item.kind == ItemKind::arc_track ? bulge_bytes : 0));
    }
    // Headers and texts count too, and the remainder is dropped, so this is not the exact number
    // of points. One plain item of two points gives 4 + 2 * 8 = 20 bytes and shows 2, while two of
    // them give 40 and show 5.
    return static_cast<int>(bytes / point_bytes);
}

class CColourPickerDialog : public FormDialog {
public:
    CColourPickerDialog(std::string_view caption, std::span<const ColourIndex> offered, ColourIndex current,
                        std::optional<int> current_slot)
        : FormDialog(caption), offered_(offered)
    {
        Form sides = form().across();
        Form available = sides.group("Available Colours").grid(swatches_per_line);
        for (int slot = 0; slot < swatches_offered; ++slot)
            add_swatch(available, slot);
        selected_->setFocusPolicy(Qt::NoFocus);
        sides.group("Selected").add({}, selected_);

        for (int slot = 0; slot < swatches_offered && slot < std::ssize(offered); ++slot) {
            // Slot 0 is chosen first as a fallback, and a later match replaces it. Without
            // `current_slot` the last slot of the current colour wins: 3, 5, 3 with 3 current ends
            // on slot 2, where a `current_slot` of 0 keeps slot 0.
            if (slot == 0 || (current_slot ? slot == *current_slot : offered[slot] == current))
                choose(slot);
        }
    }

    int GetSelection() const { return chosen_; }

private:
    void add_swatch(Form& available, int slot)
    {
        const bool in_use = slot < std::ssize(offered_);
        auto* swatch = new CColourSwatch{in_use ? offered_[slot] : 0};
        available.add({}, swatch);
        swatch->setAccessibleName(to_qt(strprintf("Colour %d", slot)));
        // Slots past the end of the list stay as disabled patches, so a click cannot make `choose`
        // index beyond `offered_`.
        swatch->setEnabled(in_use);
        connect(swatch, &QAbstractButton::clicked, this, [this, slot] { choose(slot); });
        swatch->on_double_click([this, slot] {
            choose(slot);
            accept();
        });
    }

    void choose(int slot)
    {
        chosen_ = slot;
        selected_->SetColour(offered_[slot]);
    }

    // Borrowed, not copied: the caller's colours must outlive the dialog.
    std::span<const ColourIndex> offered_;
    CColourSwatch* selected_ = new CColourSwatch;
    int chosen_ = 0;
};

class CLayerPropertiesDialog : public FormDialog {
public:
    CLayerPropertiesDialog() : FormDialog("Artwork Layer Properties")
    {
        Form table = form().table({"Layer", "Visible", "Colour", "Use", "No. of Points"});
        for (int layer = 0; layer < layer_count; ++layer) {
            add_row(table, std::to_string(layer), strprintf("Layer %d", layer),
                    edited_.layer_colours[layer].colour, view_visibility().layers[layer]);
            table.note(view_layer_name(layer, edited_));
            table.note(strprintf("%d", point_count_shown(items(data_set_blocks().first_layer + layer))));
        }
        add_row(table, "Router", "Unrouted Tracks", edited_.router_track_colour, view_visibility().routes);
        table.skip();
        table.skip();
        add_row(table, "Fixed", "Fixed Tracks", edited_.fixed_track_colour,
                view_visibility().fixed_highlight);

        Form buttons = form().across();
        buttons.button("All Visible", [this] { set_all_visible(true); });
        buttons.button("None Visible", [this] { set_all_visible(false); });
        buttons.button("Default", [this] { set_default_colours(); });
    }

    const JobParameters& edited() const { return edited_; }

private:
    struct Row {
        Field<bool>* visible;
        CColourSwatch* swatch;
        ColourIndex* colour;
    };

    void add_row(Form& table, std::string_view heading, const std::string& name, ColourIndex& colour,
                 bool& visible)
    {
        table.note(heading);
        // The row points into `edited_`, which lives as long as the dialog. `visible` refers to
        // the view's own flag, which is why `col_edit_layer_colours` copies no visibility back.
        const Row row{&table.check(name + " Visible", visible), new CColourSwatch{colour}, &colour};
        table.add(name + " Colour", row.swatch);
        connect(row.swatch, &QAbstractButton::clicked, this, [row, name] {
            const LayerColours& offered = graf_inq_screen().layer_colours;
            // The picker answers with a slot of the screen's layer colours, but the row stores the
            // colour index found there.
            if (const auto slot = col_pick_colour("Select Colour for " + name, offered, *row.colour))
                row.swatch->SetColour(*row.colour = offered[*slot]);
        });
        rows_.push_back(row);
    }

    void set_all_visible(bool visible)
    {
        for (const Row& row : rows_)
            row.visible->set(visible);
    }

    void set_default_colours()
    {
        // Changes `edited_` alone. The swatches hold their own copies of the colours, so each is
        // set again through its row's pointer.
        mod_default_layer_colours(edited_, false);
        for (const Row& row : rows_)
            row.swatch->SetColour(*row.colour);
    }

    // Initialised before the constructor body, which hands out references to its colours.
    JobParameters edited_ = job_parameters();
    std::vector<Row> rows_;
};

} // namespace

CColourSwatch::CColourSwatch(ColourIndex colour, QWidget* parent) : QAbstractButton(parent), colour_(colour)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CColourSwatch::SetColour(ColourIndex colour)
{
    colour_ = colour;
    update();
}

QSize CColourSwatch::sizeHint() const
{
    const int line = fontMetrics().height();
    return {3 * line, line + 2};
}

void CColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
    painter.setBrush(isEnabled() ? QBrush{QColor::fromRgb(graf_inq_rgb(colour_).packed())}
                                 : palette().window());
    // A one-pixel pen paints one pixel beyond the rectangle's width and height, hence the -1;
    // without it the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus())
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void CColourSwatch::mouseDoubleClickEvent(QMouseEvent* event)
{
    // An action replaces the base handling, under which a double click counts as another press.
    if (double_click_)
        double_click_();
    else
        QAbstractButton::mouseDoubleClickEvent(event);
}

std::optional<int> col_pick_colour(std::string_view caption, std::span<const ColourIndex> offered,
                                   ColourIndex current, std::optional<int> current_slot)
{
    CColourPickerDialog dialog{caption, offered, current, current_slot};
    // The dialog runs even with nothing to offer, but `chosen_` is then a mere default, so OK
    // yields nothing either.
    return dialog.run() && !offered.empty() ? std::optional{dialog.GetSelection()} : std::nullopt;
}

bool col_edit_layer_colours()
{
    CLayerPropertiesDialog dialog;
    if (!dialog.run())
        return false;
    JobParameters& parameters = job_parameters();
    // Copies the three colour settings one by one, so the job's other parameters are not written.
    parameters.layer_colours = dialog.edited().layer_colours;
    parameters.router_track_colour = dialog.edited().router_track_colour;
    parameters.fixed_track_colour = dialog.edited().fixed_track_colour;
    view_block_colours_from_job();
    return true;
}

void col_edit_layer_colours_and_redraw()
{
    if (col_edit_layer_colours())
        view_redraw();
}

} // namespace tessel
