#include "outputs/futurenet/wiring_conversion.h"

#include "database/text_helpers.h"
#include "lists/editor/net_names.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel::futurenet {
namespace {

constexpr int first_power_pin_kind = 100;
constexpr int last_power_pin_kind = 105;

class NetBuilder {
public:
    void fut_add_pin(const PinRecord& record, const std::string& name, NetPin pin);
    Wiring take() { return std::move(wiring_); }

private:
    int new_name_index(const std::string& name, int pin_kind);

    Wiring wiring_;
    std::map<std::string, size_t> nets_by_signal_;
};

void NetBuilder::fut_add_pin(const PinRecord& record, const std::string& name, NetPin pin)
{
    // Two generated names may differ only beyond the length of a net's name, and are still two nets: cut
    // to one name they would join two nets that the drawing keeps apart.
    const bool is_generated = record.signal.bus.empty() && fut_is_generated_name(record.signal.name);
    const std::string key = is_generated ? record.signal.name : name;
    const auto [entry, is_new] = nets_by_signal_.try_emplace(key, wiring_.nets.size());
    if (is_new)
        wiring_.nets.push_back({.name_index = new_name_index(name, record.kind)});

    // A pin that the file names again, as every gate of a part names its power pins, is listed again.
    wiring_.nets[entry->second].pins.push_back(pin);
}

int NetBuilder::new_name_index(const std::string& name, int pin_kind)
{
    if (std::ranges::count(wiring_.names, name) + std::ranges::count(wiring_.power_names, name) > 0)
        return unnamed_net;
    const auto free_power_name = std::ranges::find(wiring_.power_names, "");
    if (pin_kind >= first_power_pin_kind && pin_kind <= last_power_pin_kind &&
        free_power_name != wiring_.power_names.end())
        *free_power_name = name;
    return pw_net_name_index(name, wiring_.names, wiring_.power_names);
}

/// Empty when the pin can go into its net.
std::string problem_with(const std::string& name, int pin)
{
    if (name.empty())
        return "has no translation";
    if (pin < 0 || pin > max_pin_number)
        return strprintf("is on a pin outside 1 to %d", max_pin_number);
    return {};
}

} // namespace

Wiring fut_convert_wiring(const std::vector<PartSymbol>& symbols, const Translations& translations,
                          const PartcodeRows& partcodes, const ConversionVariables& variables,
                          ProblemReport& report)
{
    NetBuilder builder;
    for (const auto& [symbol, part] : symbols) {
        const std::string ident = partcodes[part.prefix - 1].tessel + std::to_string(part.number);
        for (const PinRecord& record : symbol->pins) {
            const std::string name = translations.fut_translate(record.signal);
            const int pin = leading_int(record.number);
            const std::string place = strprintf("SYM,%-5s pin %-10.10s  %s", symbol->number.c_str(),
                                                record.number.c_str(), ident.c_str());
            if (pin == 0)
                report.unresolved_pins += strprintf("%-12s    %s\n", name.c_str(), place.c_str());

            if (trimmed(record.signal.name).empty() || record.signal.name == variables.unconnected_signal)
                continue;
            if (const std::string problem = problem_with(name, pin); problem.empty())
                builder.fut_add_pin(record, vdu_upcase_trim(name), {part, pin});
            else
                report.left_out += place + "  " + record.signal.text() + ' ' + problem + '\n';
        }
    }
    return builder.take();
}

} // namespace tessel::futurenet
