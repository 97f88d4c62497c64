// Turns the numbers found in a file into values that the rest of the program can trust. Both the
// current and the predecessor's file forms go through these.
#pragma once

#include "database/design.h"
#include "database/files/byte_cursor.h"

namespace tessel {

/// The four values of a heat relief that are stored as bytes, in the order of the files.
inline constexpr std::array heat_relief_values{&HeatRelief::track_width, &HeatRelief::clearance,
                                               &HeatRelief::channel_width, &HeatRelief::antipad_clearance};

int stored_orientation(int value);
PartRef checked_part_ref(ByteCursor& in, int prefix, int number);
int checked_net_code(ByteCursor& in, int net_code);
void set_part_flags(PartRecord& part, int word);
OutlinePad checked_outline_pad(ByteCursor& in, int layer, int kind, int size_index, Point offset);
int checked_terminal_type(ByteCursor& in, int type);

/// The digitiser's six choices and the two track widths, as eight 16-bit values.
void read_digitiser_fields(ByteCursor& in, JobParameters& parameters);
/// Layers 0 to 2 are always the drilled pads and the two outer copper layers.
int checked_plane_code(ByteCursor& in, int layer, int code);
SavedView stored_view(Point origin, int zoom);
SavedDisplayFlags stored_display_flags(int word);
/// The eight bits that the display switches take.
constexpr int display_flag_bits = 0xFF;
void set_display_flags(JobParameters& parameters, int word);
/// The two bits that say which views are saved.
constexpr int view_flag_bits = 3;
void set_view_flags(JobParameters& parameters, int word);

/// The page sizes and the colours that start a circuit's header, as sixteen 16-bit values.
CircuitHeader read_sheets_and_colours(ByteCursor& in);
/// Brings the zoom levels and the page last shown into range.
void limit_circuit_view(CircuitHeader& header);
int checked_page(ByteCursor& in, int page);
int checked_device_index(ByteCursor& in, int device, const Circuit& circuit);

/// A net whose name index names nothing becomes unnamed.
void drop_missing_net_names(NetList& nets, const NetNames& names);

} // namespace tessel
