// The texts of a symbol that is being edited: what they say, where they stand, and how they are placed.
// Points are offsets from the datum, as they are seen with the symbol turned by `turns` quarter turns.
#pragma once

#include "database/devices.h"
#include "schematic/common/circuit_texts.h"

#include <optional>

namespace tessel {

enum class SymbolTextKind { pin_name, pin_number, ident, value, free };

struct SymbolTextId {
    SymbolTextKind kind = SymbolTextKind::ident;
    int index = 0; // Of the terminal, or of a free text among the graphics.

    bool is_pin_text() const
    {
        return kind == SymbolTextKind::pin_name || kind == SymbolTextKind::pin_number;
    }
    bool operator==(const SymbolTextId&) const = default;
};

struct SymbolText {
    SymbolTextId id;
    CentredText shown;
};

Point dev_terminal_offset(const DeviceRecord& device, int terminal, int turns);

/// The texts that show, other than free ones: each terminal's name and number, then the ident and the value.
std::vector<SymbolText> dev_symbol_texts(const DeviceRecord& device, int symbol, int turns);

/// The nearest text, the first among equals. Free texts, which are in `graphics`, come last. Here `at` and
/// the graphics are in the view's coordinates, in which the datum is at `datum`.
std::optional<SymbolTextId> dev_pick_text(const DeviceRecord& device, const ItemList& graphics, Point datum,
                                          int turns, Point at);
/// The index of the nearest free text.
std::optional<int> dev_pick_free_text(const ItemList& graphics, int turns, Point at);

/// Names the terminal and puts the name beside it. False for a name that can't be stored.
bool dev_set_pin_name(DeviceRecord& device, int terminal, std::string name);

/// Shows a text at `at` and, turned with the symbol, in the other rotations. An ident or a value records
/// `height`. These three don't take free texts.
void dev_place_text(DeviceRecord& device, SymbolTextId text, int turns, Point at, int height);
/// The same for the one rotation only.
void dev_move_text(DeviceRecord& device, SymbolTextId text, int turns, Point at, int height);
void dev_hide_text(DeviceRecord& device, SymbolTextId text);

/// At the same place in every rotation.
Item dev_free_text(std::string text, Point at, int height);

} // namespace tessel
