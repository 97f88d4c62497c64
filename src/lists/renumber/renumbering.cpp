/*
 * Keeps a proposed new number beside each part and produces renumbered copies of the parts list,
 * nets and circuit. The old references in parts_ stay as they were, because they are the keys by
 * which net pins and circuit symbols are matched. new_numbers_ runs parallel to parts_, one entry
 * for each index. set_number swaps numbers instead of allowing a duplicate, and the conversion
 * methods can be called at any time without altering the object.
 */
#include "lists/renumber/renumbering.h"

#include "database/device_lookup.h"
#include "platform/text.h"

#include <algorithm>
#include <map>

namespace tessel {
namespace {

/// The prefix, in capitals, of each entry of the circuit's device list. One that no symbol uses may be
/// missing.
Result<std::vector<std::string>> renum_check_devices(const Circuit& circuit, const DeviceLibrary& library)
{
    std::vector<std::string> prefixes;
    std::vector<std::string> missing;
    for (int entry = 0; entry < std::ssize(circuit.devices); ++entry) {
        const std::string& name = circuit.devices[entry].name;
        const auto device = cir_find_device(library, name);
        // An unknown device still gets an entry, an empty one, so that the result stays in step
        // with circuit.devices and can be indexed by a symbol's device number.
        prefixes.push_back(device ? to_upper(library[*device].prefix) : "");
        if (!device && std::ranges::count(circuit.symbols, entry, &CircuitSymbol::device) > 0)
            missing.push_back(name);
    }
    // Checked after the loop so that one report names all the missing devices.
    if (!missing.empty())
        return Failure{cir_missing_devices_report(missing)};
    return prefixes;
}

} // namespace

Renumbering::Renumbering(PartList parts, PartPrefixTable prefixes)
    : parts_(std::move(parts)), prefixes_(std::move(prefixes))
{
    // Each part starts with its old number, so nothing counts as changed yet.
    for (const PartRecord& part : parts_)
        new_numbers_.push_back(part.ref.number);
}

Result<std::optional<int>> Renumbering::set_number(int part, int number)
{
    std::optional<int> partner;
    // This comes before the range check, so leaving a number as it is succeeds whatever its value.
    if (number == new_numbers_[part])
        return partner;
    if (number < 1 || number > max_part_number)
        return Failure{strprintf("Number range is 1 - %d", max_part_number)};

    // Only parts with the same prefix compete for a number. The search stops at the first match,
    // which is enough while numbers within a prefix are unique.
    for (int other = 0; other < part_count() && !partner; ++other)
        if (parts_[other].ref.prefix == parts_[part].ref.prefix && new_numbers_[other] == number)
            partner = other;
    // With new numbers 1, 2 and 3 in one prefix, giving the first part 3 hands 1 to the third.
    // This must precede the next assignment, which overwrites the number being handed over.
    if (partner)
        new_numbers_[*partner] = new_numbers_[part];
    new_numbers_[part] = number;
    return partner;
}

std::string Renumbering::list_line(int part) const
{
    // The renumbering dialog picks the new ident out of this line by its position, so the order of
    // the fields matters.
    return old_ident(part) + '\t' + new_ident(part) + '\t' + parts_[part].type + '\t' + parts_[part].outline;
}

std::string Renumbering::prompt(int part) const
{
    return "Renumber " + old_ident(part) + " to " + letters(part);
}

std::string Renumbering::scheme() const
{
    std::string text;
    for (int part = 0; part < part_count(); ++part)
        text += strprintf("%-8s->  %s\n", old_ident(part).c_str(), new_ident(part).c_str());
    return text;
}

PartList Renumbering::renumbered_parts() const
{
    PartList parts = parts_;
    for (int part = 0; part < part_count(); ++part)
        parts[part].ref.number = new_numbers_[part];
    return parts;
}

NetList Renumbering::renumbered(NetList nets) const
{
    // Keyed by the old reference, with changed parts only. Each pin is looked up once, so
    // exchanging 1 and 2 works: a pin moved from 1 to 2 isn't moved back.
    std::map<PartRef, int> numbers;
    for (int part = 0; part < part_count(); ++part)
        if (changes(part))
            numbers[parts_[part].ref] = new_numbers_[part];
    for (NetRecord& net : nets)
        for (NetPin& pin : net.pins)
            if (const auto found = numbers.find(pin.part); found != numbers.end())
                pin.part.number = found->second;
    return nets;
}

Result<Circuit> Renumbering::renumbered(Circuit circuit, const DeviceLibrary& library) const
{
    const auto device_prefixes = renum_check_devices(circuit, library);
    if (!device_prefixes)
        return device_prefixes.failure();

    // A symbol has no prefix slot, only a device whose prefix is text, so the key here is the
    // prefix letters in capitals with the old number.
    std::map<std::pair<std::string, int>, int> numbers;
    for (int part = 0; part < part_count(); ++part)
        if (changes(part))
            numbers.try_emplace({to_upper(letters(part)), parts_[part].ref.number}, new_numbers_[part]);
    for (CircuitSymbol& symbol : circuit.symbols) {
        // The index is valid for devices missing from the library too, thanks to their empty
        // entries. A symbol that matches no changed part keeps its number.
        const auto found = numbers.find({(*device_prefixes)[symbol.device], symbol.part_number});
        if (found != numbers.end())
            symbol.part_number = found->second;
    }
    return circuit;
}

} // namespace tessel
