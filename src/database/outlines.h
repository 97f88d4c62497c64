// Component outlines (footprints) and libraries of them.
#pragma once

#include "database/item.h"

#include <string_view>

namespace tessel {

constexpr int max_outline_name_length = 8;
constexpr int max_outline_pads = 255;
constexpr int unused_pad_layer = 255; // A pin number that has no pad.

struct OutlinePad {
    int layer = drilled_layer;
    PadStyle style{};
    Point offset{}; // From the outline's datum.

    bool used() const { return layer != unused_pad_layer; }
    bool operator==(const OutlinePad&) const = default;
};

struct OutlineRecord {
    std::string name{};
    std::vector<OutlinePad> pads{}; // In pin order: the first is pin 1.
    ItemList graphics{};

    int pad_count() const { return static_cast<int>(pads.size()); }
    bool operator==(const OutlineRecord&) const = default;
};
using OutlineLibrary = std::vector<OutlineRecord>;

/// The first outline of that name, whatever its case; null when there is none.
OutlineRecord* lib_ol_find(OutlineLibrary& library, std::string_view name);
const OutlineRecord* lib_ol_find(const OutlineLibrary& library, std::string_view name);

/// The outline that a part means: the one of exactly that name, else as `lib_ol_find`.
const OutlineRecord* job_find_outline_rec(const OutlineLibrary& library, std::string_view name);

inline void lib_ol_add(OutlineLibrary& library, OutlineRecord outline)
{
    library.push_back(std::move(outline));
}
/// False when there is no such outline.
bool lib_ol_remove(OutlineLibrary& library, std::string_view name);

} // namespace tessel
