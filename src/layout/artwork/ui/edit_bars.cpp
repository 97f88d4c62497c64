/*
 * Holds the current layers, sizes and styles in one `BarValues`, which the widgets of both bars
 * edit in place and the free functions read and write. The widgets and swatches refer to its
 * fields by address, so the object behind them must stay where it is. A value set by a command
 * goes through `set`, which also reloads the left panel and repaints the swatches. `ArtEditBars`
 * creates and destroys this shared object, and the functions need it to exist.
 */
#include "layout/artwork/ui/edit_bars.h"

#include "database/job.h"
#include "editing/ui/colour_dialogs.h"
#include "shell/command_hooks.h"
#include "shell/control_bar.h"
#include "shell/forms/form_panel.h"

#include <optional>

namespace tessel {
namespace {

struct BarValues {
    int pad_layer = drilled_layer;
    // Sizes are indices from 0 to `size_index_count` - 1, unlike the text height, which is a
    // length.
    int pad_size = 4;
    ItemKind pad_style = ItemKind::round_pad; ///< Of a finger pad, the horizontal kind.
    bool fingers_vertical = false;
    int track_layer = drilled_layer;
    int track_size = 4;

    int text_layer = first_inner_layer;
    int text_height = 60;
    int line_size = 2;
    int rotation = 0;
    RoutingLayers routing{};
    int neck_size = 2;
};

// Finger pads are listed in their horizontal kinds alone; the orientation is a choice of its own.
std::vector<FormOption> pad_styles()
{
    const auto style = [](ItemKind kind, const char* name) {
        return FormOption{static_cast<int>(kind), name};
    };
    return {style(ItemKind::round_pad, "Round"),
            style(ItemKind::square_pad, "Square"),
            style(ItemKind::round_finger_horizontal, "Finger Round"),
            style(ItemKind::square_finger_horizontal, "Finger Square"),
            style(ItemKind::heat_relief, "Heat Relief"),
            style(ItemKind::antipad, "Antipad")};
}

class DockedBars {
public:
    DockedBars()
    {
        lay_out_left_bar();
        lay_out_right_bar();
        // The callback uses the right panel, so it is registered after both bars are laid out.
        hooks_.on_units_changed([this] { art_bar_units_changed(); });
    }

    BarValues& values() { return values_; }

    /// Commands set values of the left bar only.
    template <typename Value>
    void set(Value BarValues::*field, Value value)
    {
        // The field is written first, since the panel then loads its widgets from the values.
        values_.*field = value;
        left_panel_->fields().load();
        art_bar_repaint_swatches();
    }

    void art_bar_repaint_swatches()
    {
        // Reads the layer through its pointer at each repaint, so a swatch shows the present
        // choice without being told of it.
        for (const auto& [swatch, layer] : swatches_)
            swatch->SetColour(job_parameters().layer_colours[*layer].colour);
    }

private:
    // The right bar has the one field that is a length, the text height. The left bar has nothing
    // to convert.
    void art_bar_units_changed() { right_panel_->fields().refresh(); }

    void lay_out_left_bar()
    {
        Form pads = add_group(*left_panel_, "Pads");
        add_layer(pads, "Layer", values_.pad_layer);
        add_size(pads, "Size", values_.pad_size);
        pads.choice_of("Style", values_.pad_style, pad_styles());
        // Fills the second place of the line, which has no swatch; without it the next field would
        // move up beside this one.
        pads.skip();
        pads.choice("Finger Pad\nOrientation", values_.fingers_vertical, {"Horizontal", "Vertical"});
        pads.skip();

        Form tracks = add_group(*left_panel_, "Tracks");
        add_layer(tracks, "Layer", values_.track_layer);
        add_size(tracks, "Size", values_.track_size);
        dock(left_, left_panel_);
    }

    void lay_out_right_bar()
    {
        Form text = add_group(*right_panel_, "Text");
        add_layer(text, "Layer", values_.text_layer);
        text.length("Height", values_.text_height).check(must_be_positive);
        text.skip();
        add_size(text, "Line Size", values_.line_size);
        text.choice("Rotation", values_.rotation, {"0", "90", "180", "270"});
        text.skip();

        Form routing = add_group(*right_panel_, "Routing");
        add_layer(routing, "Pri. Lyr", values_.routing.primary);
        add_layer(routing, "Sec. Lyr", values_.routing.secondary);
        add_size(routing, "NeckSize", values_.neck_size);
        dock(right_, right_panel_);
    }

    /// Each line has a second place, for a swatch.
    static Form add_group(FormPanel& panel, std::string_view title)
    {
        return panel.form().group(title).grid(2);
    }

    // `layer` must be a field of `values_`, because its address is kept for the swatch. The number
    // wraps at both ends, so going up from `layer_count` - 1 gives 0.
    void add_layer(Form& form, std::string_view label, int& layer)
    {
        form.spin(label, layer, 0, layer_count - 1, SpinEnds::wrap).on_change([this] {
            art_bar_repaint_swatches();
        });
        auto* swatch = new CColourSwatch;
        // Keeps the tab key moving between the fields that can be edited.
        swatch->setFocusPolicy(Qt::NoFocus);
        form.add({}, swatch);
        swatches_.emplace_back(swatch, &layer);
    }

    static void add_size(Form& form, std::string_view label, int& size_index)
    {
        form.spin(label, size_index, 0, size_index_count - 1, SpinEnds::wrap);
        form.skip();
    }

    static void dock(ControlBar& bar, FormPanel* panel)
    {
        bar.setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
        bar.addWidget(panel);
    }

    // Members are built in this order and destroyed in reverse. The values must exist before the
    // panels that edit them, and each bar before the panel that takes it as its parent. The hooks
    // come last, so that their callback is gone before the panels are.
    BarValues values_;
    std::vector<std::pair<CColourSwatch*, const int*>> swatches_;
    ControlBar left_{"Enter/Amend", Qt::LeftToolBarArea};
    ControlBar right_{"Text/Routing", Qt::RightToolBarArea};
    FormPanel* left_panel_ = new FormPanel{&left_};
    FormPanel* right_panel_ = new FormPanel{&right_};
    CommandHooks hooks_;
};

// Empty outside a session. The object is built in place, as its callbacks hold its own address.
std::optional<DockedBars> bars;

} // namespace

ArtEditBars::ArtEditBars()
{
    // Builds new values too, which is why nothing carries over from an earlier session.
    bars.emplace();
}

ArtEditBars::~ArtEditBars()
{
    bars.reset();
}

int art_bar_pad_layer()
{
    return bars->values().pad_layer;
}

int art_bar_pad_size()
{
    return bars->values().pad_size;
}

ItemKind art_bar_pad_kind()
{
    const BarValues& values = bars->values();
    // The style is stored in its horizontal kind and turned on the way out.
    // `square_finger_horizontal` with the vertical orientation comes out as
    // `square_finger_vertical`.
    return values.fingers_vertical ? quarter_turned(values.pad_style) : values.pad_style;
}

int art_bar_track_layer()
{
    return bars->values().track_layer;
}

int art_bar_track_size()
{
    return bars->values().track_size;
}

int art_bar_text_layer()
{
    return bars->values().text_layer;
}

int art_bar_text_height()
{
    return bars->values().text_height;
}

int art_bar_line_size()
{
    return bars->values().line_size;
}

int art_bar_rotation()
{
    return bars->values().rotation;
}

RoutingLayers art_bar_routing_layers()
{
    return bars->values().routing;
}

int art_bar_neck_size()
{
    return bars->values().neck_size;
}

void art_bar_set_pad_layer(int layer)
{
    bars->set(&BarValues::pad_layer, layer);
}

void art_bar_set_pad_size(int size_index)
{
    bars->set(&BarValues::pad_size, size_index);
}

void art_bar_set_pad_kind(ItemKind kind)
{
    // A vertical finger pad is split into its two fields. `round_finger_vertical` sets the
    // orientation to vertical and the style to `round_finger_horizontal`, which `art_bar_pad_kind`
    // puts together again. A round pad leaves the orientation as it was, ready for the next finger
    // pad.
    const bool vertical = kind == ItemKind::round_finger_vertical || kind == ItemKind::square_finger_vertical;
    if (is_finger_pad(kind))
        bars->set(&BarValues::fingers_vertical, vertical);
    if (is_any_pad(kind))
        bars->set(&BarValues::pad_style, vertical ? quarter_turned(kind) : kind);
}

void art_bar_set_track_size(int size_index)
{
    bars->set(&BarValues::track_size, size_index);
}

void art_bar_colours_from_job()
{
    bars->art_bar_repaint_swatches();
}

} // namespace tessel
