// Turns the wires and vias of a routes file into artwork.
#pragma once

#include "routing/specctra/list_scanner.h"
#include "routing/specctra/routes_reader.h"

#include <map>

namespace tessel::cct {

/// Reports a name that is no layer's.
std::optional<int> read_layer_name(ListScanner& in, CctReport& report);

class NetworkReader {
public:
    NetworkReader(ListScanner& in, const Design& design, RoutedBoard& board, CctReport& report);

    /// Reads to the end of the list whose keyword has just been read.
    void rou_network();

private:
    /// A path or a list of vias of any length, which later words of its list may still amend.
    struct Copper {
        int layer = drilled_layer;
        Item item;
    };

    void read_net();
    void read_net_number();
    void read_wire();
    Copper read_path(int layer);
    void read_vias();
    bool read_point(Item& item);
    void amend(Item& item, const std::string& keyword);
    void lay(const Copper& copper);
    int net_code_of(std::optional<std::string_view> name) const;

    ListScanner& in_;
    RoutedBoard& board_;
    CctReport& report_;
    std::map<std::string, int, std::less<>> net_codes_;
    ItemHeader net_flags_;   // What new items of the current net start with.
    bool net_found_ = false; // Only copper that named a known net may be fixed.
};

} // namespace tessel::cct
