/*
 * Supplies the settings of a new circuit and compares two circuits while ignoring where the editor
 * was left.
 */
#include "database/circuit.h"

namespace tessel {

CircuitHeader new_circuit_header()
{
    constexpr int a4_sheet = 4;
    CircuitHeader header{
        .colours =
            {.symbols = 0, .connections = 5, .text = 6, .highlight = 1, .non_electrical = 2, .spare = {3}},
        .junction_size = 50,
        .bus_width = 40,
        .signal_name_height = 80,
        .text_on_zoom = 3};
    header.page_sizes.fill(a4_sheet);
    return header;
}

bool circuit_differs(const Circuit& a, const Circuit& b)
{
    // The copy takes on b's view, so the views always match and anything else still counts.
    Circuit seen_alike = a;
    seen_alike.header.view = b.header.view;
    return seen_alike != b;
}

} // namespace tessel
