/*
 * Reads a routes file into a copy of the design's artwork and gives the copy back, or nothing if
 * the file must be refused, so the design itself stays unchanged. The reader finds the routes list
 * and hands its sections to separate methods; NetworkReader adds the copper. Sections share the
 * scanner's scale and host_named_, so a unit counts from where it stands, and the parser section
 * has to name the host before network_out.
 */
#include "routing/specctra/routes_reader.h"

#include "platform/text.h"
#include "routing/specctra/names.h"
#include "routing/specctra/network_reader.h"

#include <utility>

namespace tessel::cct {
namespace {

/// Depths count from the inside of the routes list.
constexpr int routes_depth = 0;
constexpr int section_depth = 1;

constexpr std::pair<std::string_view, double> thou_per_unit[] = {
    {"inch", 1000},
    {"mil", 1},
    {"cm", 393.7007874015748},
    {"mm", 39.37007874015748},
    {"um", 0.03937007874015748},
};

/// Only the first words count, and only as far as the shorter goes.
bool versions_agree(std::string_view file_version, std::string_view own_version)
{
    // as_word turns blanks into underscores, so the file's version is split at those. "4.1_b"
    // agrees with "4.1.2 c", since "4.1.2" starts with "4.1"; an empty version agrees with any.
    const auto theirs = split_words(file_version, "_");
    const auto ours = split_words(own_version);
    return theirs.empty() || ours.empty() || theirs[0].starts_with(ours[0]) || ours[0].starts_with(theirs[0]);
}

class RoutesReader {
public:
    RoutesReader(std::string_view text, const Design& design, std::string_view version, CctReport& report)
        : in_(text, report), board_{design.layers, design.parameters.sizes},
          network_(in_, design, board_, report), version_(version), report_(report)
    {
    }

    std::optional<RoutedBoard> read()
    {
        if (!find_routes())
            return refuse("Can't find routes entry in input file");
        // find_routes stops at depth 1, inside the routes list. That becomes 0, so the loop ends
        // when the list closes and the depth falls to -1.
        in_.restart_depth();
        while (const auto word = in_.word_within(routes_depth)) {
            if (in_.depth() == section_depth)
                read_section(*word);
            else if (in_.depth() > section_depth)
                pass_over("skipping section " + std::string{*word});
        }
        // Checked first, because a text that ends early also ends the loop. An error in a single
        // wire or unit is counted but doesn't refuse the board.
        if (in_.ran_out())
            return refuse("unexpected end of file");
        // read_network has already reported this.
        if (network_skipped_)
            return std::nullopt;
        if (!host_named_)
            return refuse(bad_host);
        // Moves the board out, so a reader serves for one call.
        return std::move(board_);
    }

private:
    static constexpr const char* bad_host = "Bad or missing host cad name";

    std::nullopt_t refuse(const char* problem)
    {
        report_.error(problem);
        return std::nullopt;
    }

    void pass_over(const std::string& warning)
    {
        report_.warning(warning);
        in_.skip_section(in_.depth());
    }

    bool find_routes()
    {
        while (!in_.ran_out()) {
            const auto word = in_.rou_token();
            // Just an outermost list counts: in "(session x (routes" the word lies at depth 2 and
            // is passed by.
            if (word && in_.depth() == 1 && equal_ignoring_case(*word, "routes"))
                return true;
        }
        return false;
    }

    void read_section(std::string_view word)
    {
        const std::string keyword = to_lower(word);
        if (keyword == "resolution")
            read_resolution();
        else if (keyword == "unit")
            read_unit();
        else if (keyword == "parser")
            check_host();
        else if (keyword == "structure_out")
            read_structure();
        else if (keyword == "library_out")
            in_.skip_section(section_depth);
        else if (keyword == "network_out")
            read_network();
        else
            pass_over("section " + std::string{word} + " unrecognised");
    }

    std::optional<double> unit_factor()
    {
        const auto name = in_.required_word();
        if (!name)
            return std::nullopt;
        for (const auto& [unit, factor] : thou_per_unit) {
            if (equal_ignoring_case(*name, unit))
                return factor;
        }
        report_.error(std::string{*name} + " is an illegal unit");
        // Without this, the 10 in "(resolution foo 10)" would be read as a section of its own and
        // bring a warning too.
        in_.skip_section(section_depth);
        return std::nullopt;
    }

    void read_unit()
    {
        if (const auto factor = unit_factor())
            in_.set_scale(*factor);
    }

    void read_resolution()
    {
        const auto factor = unit_factor();
        const auto steps = factor ? in_.integer() : std::nullopt;
        // For "mm 1000" the scale is about 0.03937, so 25400 gives 1000 thou. unit and resolution
        // set the same scale, and the later one holds; a missing count or one below 1 leaves it as
        // it was.
        if (steps > 0)
            in_.set_scale(*factor / *steps);
        else if (steps)
            report_.error(std::to_string(*steps) + " is an illegal resolution multiplier");
    }

    void check_host()
    {
        while (const auto keyword = in_.keyword_within(section_depth)) {
            if (keyword == "host_cad") {
                const auto host = in_.rou_token();
                // A wrong name is an error but still counts as named, so the network is read. A
                // host_version that comes before the name is passed over.
                host_named_ = host_named_ || host;
                if (host && !equal_ignoring_case(*host, as_word(host_name)))
                    report_.error(bad_host);
            } else if (keyword == "host_version" && host_named_) {
                const auto version = in_.rou_token();
                if (!version)
                    report_.error("Missing host version code");
                else if (!versions_agree(*version, version_))
                    report_.warning("versions not the same !");
            }
        }
    }

    void read_structure()
    {
        constexpr int entry_depth = section_depth + 1;
        while (const auto keyword = in_.keyword_within(section_depth)) {
            const auto layer = keyword == "layer" ? read_layer_name(in_, report_) : std::nullopt;
            // Runs for other entries too, so that their inner words aren't taken for entries.
            while (const auto inner = in_.keyword_within(entry_depth)) {
                // A layer listed with a type keeps its pads and loses the rest. The network's
                // wires go into the same layers, so structure_out has to come before network_out.
                if (layer && inner == "type" && in_.rou_token())
                    std::erase_if(board_.layers[*layer], [](const Item& item) { return !is_pad(item.kind); });
            }
        }
    }

    void read_network()
    {
        if (!host_named_) {
            report_.error("network section found before cad system info");
            network_skipped_ = true;
            return in_.skip_section(section_depth);
        }
        // The old vias go once, with the first network section, so a second section keeps those
        // the first one brought.
        if (!std::exchange(vias_deleted_, true))
            std::erase_if(board_.layers[drilled_layer], holds_vias);
        network_.rou_network();
    }

    ListScanner in_;
    RoutedBoard board_;
    // Refers to in_ and board_ of this same object, so a reader must not be copied or moved.
    NetworkReader network_;
    std::string_view version_;
    CctReport& report_;
    bool host_named_ = false;
    bool network_skipped_ = false;
    bool vias_deleted_ = false;
};

} // namespace

std::optional<RoutedBoard> rou_read(std::string_view text, const Design& design, std::string_view version,
                                    CctReport& report)
{
    return RoutesReader{text, design, version, report}.read();
}

} // namespace tessel::cct
