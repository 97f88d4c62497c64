/*
 * Keeps the colours of placement items as small type numbers, which become real colours only when
 * asked for, so they follow the current named and layer colours. A job stores eight such numbers
 * with the link limit behind them in one array. The colour dialog works on a copy, the properties
 * dialog on the caller's own value.
 */
#include "layout/placement/ui/colours.h"

#include "database/job.h"
#include "editing/ui/colour_dialogs.h"
#include "shell/forms/form_dialog.h"
#include "shell/module_screen.h"

namespace tessel::placement {
namespace {

// These numbers are stored in jobs and index the list in colours_by_type, so their order must not
// change.
enum ColourType : uint8_t { red, green, blue, cyan, magenta, yellow, white, last_layer, colour_type_count };

// The types stand in the order of ColourItem, from red for normal outlines to yellow for swap.
constexpr PlacementColours lay_default_colours{
    .types = {red, green, magenta, last_layer, green, magenta, cyan, yellow}, .max_dynamic_links = 35};

constexpr std::array<const char*, colour_item_count> item_labels{
    "Normal Outlines", "Bold Outlines", "Fixed Outlines", "Signals",
    "Hilite Signals",  "Bold Signals",  "Power Nets",     "Gate/Pin Swap"};

// Low enough for the uint8_t to which lay_store_colours narrows the limit.
constexpr int highest_link_limit = 99;

std::array<ColourIndex, colour_type_count> colours_by_type()
{
    const NamedColours& named = mod_colours();
    return {named.red,     named.green,  named.blue,  named.cyan,
            named.magenta, named.yellow, named.white, job_parameters().layer_colours.back().colour};
}

class CPlacementColourDlg : public FormDialog {
public:
    explicit CPlacementColourDlg(std::span<uint8_t> types) : FormDialog("Part Placement Colour Setup")
    {
        Form items = form().group("Item Colours");
        for (int item = 0; item < colour_item_count; ++item) {
            auto* swatch = new CColourSwatch{lay_colour_of(types[item])};
            items.add(item_labels[item], swatch);
            // The lambda holds a reference to the caller's element, so the span's storage must
            // outlive the dialog.
            connect(swatch, &QAbstractButton::clicked, this, [&type = types[item], swatch] {
                if (const auto picked = col_pick_colour("Select Colour for placement feature",
                                                        colours_by_type(), swatch->colour(), type)) {
                    type = static_cast<uint8_t>(*picked);
                    swatch->SetColour(lay_colour_of(type));
                }
            });
        }
    }
};

class CLayoutPropertiesDlg : public FormDialog {
public:
    explicit CLayoutPropertiesDlg(int& max_dynamic_links) : FormDialog("Layout Properties")
    {
        form().integer("Maximum number of dynamic links", max_dynamic_links, 1, highest_link_limit);
    }
};

} // namespace

ColourIndex lay_colour_of(int type)
{
    // A number past the known types, such as 8 from a stored job, gives colour 0. The type must
    // not be negative.
    return type < colour_type_count ? colours_by_type()[type] : 0;
}

PlacementColours lay_load_colours(const JobParameters& parameters)
{
    PlacementColours colours{.max_dynamic_links = parameters.placement_colours[colour_item_count]};
    std::copy_n(parameters.placement_colours.begin(), colour_item_count, colours.types.begin());
    // All zeros count as nothing stored. Eight reds are zeros too, but the dialog allows no limit
    // below 1, so settings made there differ from that.
    return colours == PlacementColours{} ? lay_default_colours : colours;
}

void lay_store_colours(const PlacementColours& colours, JobParameters& parameters)
{
    std::ranges::copy(colours.types, parameters.placement_colours.begin());
    parameters.placement_colours[colour_item_count] = static_cast<uint8_t>(colours.max_dynamic_links);
}

bool lay_colour_dialog(PlacementColours& colours)
{
    auto types = colours.types;
    // If run gives false the copy is dropped. Otherwise the exchange stores the new types and
    // yields the old ones, so picking the same colours again returns false.
    return CPlacementColourDlg{types}.run() && std::exchange(colours.types, types) != types;
}

void lay_properties_dialog(PlacementColours& colours)
{
    CLayoutPropertiesDlg{colours.max_dynamic_links}.run();
}

} // namespace tessel::placement
