// Small boards for tests:
//
//     Design design = BoardBuilder{}
//                         .profile({1000, 1000}, {4000, 3000})
//                         .part("R1", "AXIAL", {2000, 2000})
//                         .part("IC1", "DIL8", {3000, 2000})
//                         .net("CLK", {"R1.2", "IC1.1"})
//                         .pads()
//                         .track(top_layer, {{2400, 2000}, {3000, 2000}}, 1)
//                         .design();
//
// The parameters are a new job's, with the prefixes IC, R, C, D, Q and J (1 to 6) and these sizes:
//
//     size index   drill   round and square pad   track   fingers
//     0 (via)       20      40                     8       80 x 24
//     2 (neck)      32      60                     8       80 x 24
//     11 (power)    32      60                    30       80 x 24
//     7 (neck)      32      60                    20       80 x 24
//     all others    32      60                    12       80 x 24
//
// These outlines are there from the start, with pads of size index 1 and pin 1 at the datum:
//
//     PIN     one round drilled pad
//     AXIAL   two, the second at (400, 0)
//     DIL8    pins 1 to 4 from (0, 0) to (300, 0), pins 5 to 8 from (300, 300) to (0, 300); pin 1 is square
//     SMD2    two horizontal square-ended fingers on the top layer, the second at (200, 0)
#pragma once

#include "database/design.h"

namespace tessel {

/// The parameters described above.
JobParameters sample_parameters();

class BoardBuilder {
public:
    BoardBuilder();

    /// Rectangles in the board profile.
    BoardBuilder& profile(Point low, Point high);
    BoardBuilder& keepout(Point low, Point high);

    BoardBuilder& outline(OutlineRecord outline);
    /// A part at (0, 0) is unplaced.
    BoardBuilder& part(std::string_view ref, std::string outline, Point at = {}, int rotation = 0);

    /// Nets get the codes 1, 2, 3 and so on, in the order added. An empty name makes an unnamed net.
    BoardBuilder& net(std::string name, const std::vector<std::string>& pins);
    /// Takes the next free power name; with a layer above 2 the net also has its plane there.
    BoardBuilder& power_net(std::string name, const std::vector<std::string>& pins, int plane_layer = 0);

    /// Puts the pads of the parts placed so far into the artwork, with the codes of their nets.
    BoardBuilder& pads();
    /// Adds route list entries from each pin of each net so far to the next.
    BoardBuilder& connections();

    /// A track of the signal width.
    BoardBuilder& track(int layer, std::vector<Point> points, int net_code = 0);
    BoardBuilder& via(Point at, int net_code = 0);
    BoardBuilder& item(int layer, Item item);

    JobParameters& parameters() { return design_.parameters; }

    /// "R1", "R1.2", and where that pin lies.
    PartRef ref(std::string_view text) const;
    NetPin pin(std::string_view text) const;
    Point pin_position(std::string_view text) const;

    Design design() const { return design_; }
    /// Makes the board the open job.
    void open() const;

private:
    BoardBuilder& rectangle(int size_index, Point low, Point high);
    void add_net(int name_index, const std::vector<std::string>& pins);

    Design design_;
};

} // namespace tessel
