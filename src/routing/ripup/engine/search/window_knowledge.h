// What the move checks of a window learn that holds while the board's copper stays as it is, kept for a few
// windows.
#pragma once

#include "routing/ripup/engine/search/board_pin_maps.h"

#include <optional>

namespace tessel::ripup {

/// What the checks of a window learn that holds for as long as the board's copper stays as it is: the pin
/// maps, and whether a via fits at each cell. The searches of a connection with more and more crossings
/// allowed look at the windows of its candidate pairs of ends in turn, and the later ones start from what the
/// first ones learnt. A few windows are kept; the one that has gone unused longest makes way for a new one.
class WindowKnowledge {
public:
    /// Everything on which the knowledge depends besides the copper.
    struct Setting {
        RoutingGrid grid;
        Box cells;
        Box surroundings;
        OwnCopper own;
        int32_t net_width = 0;
        int32_t clearance = 0;
        int32_t via_radius = 0;
        int layers = 0;

        bool operator==(const Setting&) const = default;
    };

    /// Makes the window of this setting the current one. Whether what is known of it holds on the board's
    /// copper as it is now; else the window starts with nothing known.
    bool holds_for(const Setting& setting, uint64_t generation);
    /// What the current window holds has been learnt.
    void learnt_for(const Setting& setting, uint64_t generation);
    /// Its pin maps could not be had: the next search of the window tries again.
    void learnt_without_pin_maps() { current_->generation.reset(); }
    /// Whether the current window has pin maps.
    bool has_pin_maps() const { return current_->pin_maps.layers() > 0; }

    PinMaps& pin_maps() { return current_->pin_maps; }
    const PinMaps& pin_maps() const { return current_->pin_maps; }
    /// What the windows' pin maps are copied from.
    BoardPinMaps& board_pin_maps() { return board_pin_maps_; }

    /// What the via check at a cell learnt, if it has been made since the window was last learnt.
    class ViaAnswer {
    public:
        /// Nothing when the check at the cell's board point `at` has not been made.
        std::optional<bool> fits(Point at) const
        {
            if (stored_.learnt >> 1 != learning_ || stored_.at != at)
                return std::nullopt;
            return (stored_.learnt & 1) != 0;
        }
        void set(Point at, bool fits) { stored_ = {at, learning_ << 1 | uint32_t{fits}}; }

    private:
        friend class WindowKnowledge;
        struct Stored {
            /// A cell's point may be steered differently on each layer.
            Point at;
            /// Twice the learning of the window in which the answer was found, and one more where the via
            /// fits: an answer of an earlier learning is not known, so that the answers need not be cleared.
            uint32_t learnt = 0;
        };
        ViaAnswer(Stored& stored, uint32_t learning) : stored_(stored), learning_(learning) {}

        Stored& stored_;
        uint32_t learning_;
    };

    ViaAnswer via_answer(Point cell)
    {
        return {current_->vias[current_->offset_of(cell)], current_->learning};
    }

private:
    /// As many as a connection has candidate pairs of ends, which its searches take in turn.
    static constexpr int kept_windows = 5;

    /// The learnings are counted from one, and a window's cells are many.
    static constexpr uint32_t last_learning = (uint32_t{1} << 31) - 1;

    struct Window {
        Setting setting;
        std::optional<uint64_t> generation;
        PinMaps pin_maps;
        std::vector<ViaAnswer::Stored> vias;
        /// Which learning its answers come from.
        uint32_t learning = 0;
        /// When it was last made the current one.
        uint64_t used = 0;

        size_t offset_of(Point cell) const
        {
            const Point from_corner = cell - setting.cells.low;
            return static_cast<size_t>(from_corner.y) * (setting.cells.width() + 1) + from_corner.x;
        }
    };

    std::array<Window, kept_windows> windows_;
    BoardPinMaps board_pin_maps_;
    Window* current_ = windows_.data();
    uint64_t uses_ = 0;
    uint32_t learnings_ = 0;
};

} // namespace tessel::ripup
