// How the routing engine's calls, steps and single attempts end.
#pragma once

#include <cstddef>
#include <string>

namespace tessel::ripup {

/// The numbers are shown to the user when a board can't be loaded.
enum class SrStatus {
    ok = 0,
    no_memory = -1,
    bad_layer = -2,
    bad_pinstack = -3,
    not_initialised = -4,
    user_abort = -5,
    log_open_failed = -6,
    bad_net = -7,
    bad_net_partpin = -8,
    already_initialised = -9,
};

/// The number and what it means, on two lines.
std::string status_message(SrStatus status);

/// The user's answer when the engine asks whether to go on.
enum class Interruption { none, skip_step, stop_routing };

inline SrStatus step_status(Interruption interruption)
{
    return interruption == Interruption::stop_routing ? SrStatus::user_abort : SrStatus::ok;
}

/// Thrown when the memory for one of the engine's tables can't be had, or for a table too large even to ask
/// for. Like std::bad_alloc, it ends at the step's entry, whose report names the checkpoint and the size.
struct SrOutOfMemory {
    /// The numbers name the places where the engine asks for memory.
    enum Checkpoint {
        elsewhere = 0,
        /// The mapper's nodes and the tables kept beside them, one entry for each node.
        mapper_block = 1,
        /// A query's list of the objects it found, as it grows. (Slanting lines are held in their nodes, so
        /// there is no table of lines to ask for; and the list is first asked for by the first query.)
        mapper_results = 4,
        /// A window's squares and the quadtree layout of its objects.
        window_squares = 7,
        /// The objects listed in a window and in each of its squares.
        window_items = 8,
        mapper_nodes = 9,
        pinstacks = 20,
        partpins = 21,
        nets = 22,
        net_pins = 23,
        route_table = 24,
        route_tracks = 25,
        track_points = 26,
        route_vias = 27,
        ripped_list = 28,
        net_lookup = 29,
        power_planes = 32,
        spanning_tree = 40,
        cell_list = 60,
        free_cell_list = 61,
        cell_map = 63,
        own_segments = 64,
        candidate_pairs = 65,
        point_buffer = 67,
        open_list = 80,
        buses = 102,
        bus_pins = 103,
        pin_groups = 104,
        loaded_tracks = 120,
        loaded_vias = 123,
        end_tree = 126,
        chain_store = 127,
        chain_tracks = 128,
        chain_vias = 129,
        chain_pins = 130,
        connection_list = 140,
        jog_memory = 160,
        alignment_table = 180,
        /// The routes, and their tracks, points, vias and pins, as a compaction reads them back.
        routes_read_back = 201,
        tracks_read_back = 202,
        points_read_back = 203,
        vias_read_back = 204,
        pins_read_back = 205,
        /// Not reported: a search whose pin maps can't be had goes without them.
        window_pin_maps = 1000,
    };

    Checkpoint checkpoint = elsewhere;
    size_t bytes = 0;
};

} // namespace tessel::ripup
