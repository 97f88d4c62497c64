/*
 * Finds the package pin of a gate's terminal, and finds or removes library devices by name through
 * the shared named-record helpers.
 */
#include "database/devices.h"

#include "database/named_records.h"

namespace tessel {

int DeviceRecord::pin(int symbol, int terminal) const
{
    if (symbol < 0 || terminal < 0 || terminal >= terminal_count())
        return 0;
    // With four terminals per symbol, terminal 2 of symbol 1 is entry 6. A table too short for
    // that gives 0, unassigned.
    const size_t entry = symbol * terminals.size() + terminal;
    return entry < pin_table.size() ? pin_table[entry] : 0;
}

DeviceRecord* lib_dev_find(DeviceLibrary& library, std::string_view name)
{
    return find_named_record(library, name);
}

const DeviceRecord* lib_dev_find(const DeviceLibrary& library, std::string_view name)
{
    return find_named_record(library, name);
}

bool lib_dev_remove(DeviceLibrary& library, std::string_view name)
{
    return remove_named_record(library, name);
}

} // namespace tessel
