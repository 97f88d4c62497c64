#include "outputs/futurenet/parts_conversion.h"

#include "database/text_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <set>
#include <span>
#include <utility>

namespace tessel::futurenet {
namespace {

constexpr int type_attribute = 3;
constexpr int value_attribute = 4;
constexpr size_t max_appended_type_length = 21;
constexpr int fewest_ic_pins = 4;

void report_symbol(const Symbol& symbol, const std::string& reason, ProblemReport& report)
{
    report.left_out += strprintf("SYM,%-5s %s\n", symbol.number.c_str(), reason.c_str());
    for (const PinRecord& pin : symbol.pins)
        report.left_out += strprintf("          pin %.10s\n", pin.number.c_str());
}

/// Empty when the reference can be used.
std::string problem_with(const std::string& reference, PartRef part)
{
    if (reference.empty())
        return "has no reference";
    if (part.prefix == 0)
        return reference + " has no partcode";
    // A reference without digits, such as VCC, is number 0.
    if (part.number > max_part_number)
        return strprintf("%s has no number from 0 to %d", reference.c_str(), max_part_number);
    return {};
}

void fut_append_type(PartRecord& part, std::string_view text)
{
    if (text.empty() || part.type.size() >= max_appended_type_length)
        return;
    if (!part.type.empty())
        part.type += ',';
    part.type += text.substr(0, max_appended_type_length - part.type.size());
}

void apply_data(PartRecord& part, const DataRecord& data, const ConversionVariables& variables)
{
    const int attribute = leading_int(data.attribute);
    if (attribute < 1) {
        if (data.attribute.starts_with(variables.user_data_text))
            fut_append_type(part, txt_trim_left(data.attribute.substr(variables.user_data_text.size())));
    } else if (attribute == type_attribute) {
        part.type = data.value.substr(0, max_part_type_length);
    } else if (attribute == value_attribute) {
        fut_append_type(part, data.value);
    } else if (attribute == variables.outline_attribute) {
        part.outline = data.value.substr(0, max_outline_name_length);
    }
}

/// A type from the file replaces the one that the part has from an earlier import; a value or a text of the
/// user's own is appended to it.
void describe(PartRecord& part, const std::vector<DataRecord>& records, const ConversionVariables& variables)
{
    for (const DataRecord& data : records)
        apply_data(part, data, variables);
}

/// What all the symbols of one part say about it.
struct Gates {
    std::vector<DataRecord> data; // A record that a later gate repeats counts once.
    int highest_pin = 0;
};

/// The records that a symbol gives its part. One that joins a part which is there already, from the list or
/// from an earlier symbol, gives only those that follow its reference.
std::span<const DataRecord> records_for(const Symbol& symbol, bool joins_a_part)
{
    const std::span<const DataRecord> records = symbol.data;
    if (!joins_a_part)
        return records;
    const auto reference = std::ranges::find_if(records, [&](const DataRecord& data) {
        return leading_int(data.attribute) == reference_attribute && data.value == symbol.reference;
    });
    return {reference == records.end() ? reference : std::next(reference), records.end()};
}

/// In the order of each part's first symbol.
std::vector<std::pair<PartRef, Gates>> gather_gates(const PartList& existing,
                                                    const std::vector<PartSymbol>& symbols)
{
    std::vector<std::pair<PartRef, Gates>> parts;
    std::map<PartRef, size_t> places;
    for (const auto& [symbol, ref] : symbols) {
        const auto [place, is_new] = places.try_emplace(ref, parts.size());
        if (is_new)
            parts.emplace_back(ref, Gates{});
        Gates& gates = parts[place->second].second;
        // A symbol's own records all count, as each of its lines is applied in turn.
        const size_t of_earlier_gates = gates.data.size();
        for (const DataRecord& data : records_for(*symbol, !is_new || job_find_part(existing, ref)))
            if (std::ranges::count(std::span{gates.data}.first(of_earlier_gates), data) == 0)
                gates.data.push_back(data);
        for (const PinRecord& pin : symbol->pins)
            gates.highest_pin = std::max(gates.highest_pin, leading_int(pin.number));
    }
    return parts;
}

/// An outline that is only guessed from the pin count is pointed out by an arrow at the end of the type.
void give_default_outline(PartRecord& part, int highest_pin, const Partcode& partcode,
                          const ConversionVariables& variables)
{
    if (!partcode.outline.empty()) {
        part.outline = partcode.outline;
    } else if (highest_pin % 2 != 0 || highest_pin < fewest_ic_pins) {
        part.outline = "UNDEF";
    } else {
        part.outline =
            (variables.ic_outline_prefix + std::to_string(highest_pin)).substr(0, max_outline_name_length);
        part.type = strprintf("%-19.19s ->", part.type.c_str());
    }
}

} // namespace

std::vector<PartSymbol> fut_resolve_references(const PinList& file, const PartcodeTable& table,
                                               ProblemReport& report)
{
    std::vector<PartSymbol> symbols;
    std::map<PartRef, std::string> references;
    for (const Symbol& symbol : file.symbols) {
        const PartRef part{table.prefix_index(symbol.reference), job_part_ref_number(symbol.reference)};
        std::string problem = problem_with(symbol.reference, part);
        // R1A3 and R1A4 both have the letters R1A and the number 1.
        const std::string& first = references.try_emplace(part, symbol.reference).first->second;
        if (problem.empty() && first != symbol.reference)
            problem = symbol.reference + " would be the same part as " + first;
        if (problem.empty())
            symbols.push_back({&symbol, part});
        else
            report_symbol(symbol, problem, report);
    }
    return symbols;
}

std::vector<PartSymbol> fut_wired_symbols(const PinList& file, const std::vector<PartSymbol>& resolved)
{
    std::map<std::string, PartRef> parts;
    for (const auto& [symbol, part] : resolved)
        parts.try_emplace(symbol->reference, part);
    std::vector<PartSymbol> symbols;
    for (const Symbol& symbol : file.wired_symbols)
        if (const auto part = parts.find(symbol.reference); part != parts.end())
            symbols.push_back({&symbol, part->second});
    return symbols;
}

void fut_convert_parts(PartList& parts, const std::vector<PartSymbol>& symbols, const PartcodeRows& partcodes,
                       const ConversionVariables& variables, HighestPins& highest_pins)
{
    HighestPins highest_now;
    for (const auto& [ref, gates] : gather_gates(parts, symbols)) {
        PartRecord* part = job_find_part(parts, ref);
        if (!part)
            part = &parts.emplace_back(PartRecord{.ref = ref});
        if (const int before = highest_pins[ref]; before != 0 && before != gates.highest_pin)
            part->outline.clear();
        describe(*part, gates.data, variables);
        if (part->outline.empty())
            give_default_outline(*part, gates.highest_pin, partcodes[ref.prefix - 1], variables);
        highest_now[ref] = gates.highest_pin;
    }
    highest_pins = std::move(highest_now);
}

void fut_delete_unused_parts(PartList& parts, const std::vector<PartSymbol>& symbols,
                             const PartPrefixTable& prefixes, ProblemReport& report)
{
    std::set<PartRef> named;
    for (const PartSymbol& symbol : symbols)
        named.insert(symbol.part);
    const auto is_unused = [&](const PartRecord& part) { return !named.contains(part.ref); };
    report.merges_parts = true;
    for (const PartRecord& part : parts)
        if (is_unused(part))
            report.deleted_parts += "Deleted part - " + job_part_ref_text(prefixes, part.ref) + '\n';
    std::erase_if(parts, is_unused);
}

} // namespace tessel::futurenet
