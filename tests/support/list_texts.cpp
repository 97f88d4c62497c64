/*
 * Turns parts and nets into strings, in the order of the design, with references and names spelled
 * by the design's own prefixes and name lists.
 */
#include "support/list_texts.h"

#include <algorithm>

namespace tessel {

std::vector<std::string> part_texts(const Design& design)
{
    std::vector<std::string> texts;
    for (const PartRecord& part : design.parts)
        texts.push_back(job_part_ref_text(design.parameters.prefixes, part.ref) + ' ' + part.type + ' ' +
                        part.outline);
    return texts;
}

std::vector<std::string> net_texts(const Design& design)
{
    std::vector<std::string> texts;
    // A copy, so that sorting the pins leaves the design as it was.
    for (NetRecord net : design.nets) {
        std::ranges::sort(net.pins);
        std::string text = net_name_text(net.name_index, design.names, design.parameters.power_names) + ':';
        for (const NetPin pin : net.pins)
            text += ' ' + job_pin_ref_text(design.parameters.prefixes, pin.part, pin.pin);
        texts.push_back(text);
    }
    return texts;
}

} // namespace tessel
