/*
 * Looks up circuit devices by name and words the report of those that weren't found.
 */
#include "database/device_lookup.h"

#include "platform/text.h"

#include <algorithm>

namespace tessel {

std::optional<int> cir_find_device(const DeviceLibrary& library, std::string_view name)
{
    // Case matters here, unlike in lib_dev_find, and the first of several equal names wins.
    const auto found = std::ranges::find(library, name, &DeviceRecord::name);
    if (found == library.end())
        return std::nullopt;
    return static_cast<int>(found - library.begin());
}

std::string cir_missing_devices_report(const std::vector<std::string>& names)
{
    constexpr size_t names_per_line = 6;
    std::string report = "Circuit loading error.\n"
                         "The following devices are not in the job device library :-\n\n";
    for (size_t count = 1; count <= names.size(); ++count) {
        report += strprintf("%-12s", names[count - 1].c_str());
        // Counting from 1 ends a line after every sixth name and after the last: seven names make
        // lines of six and one.
        if (count % names_per_line == 0 || count == names.size())
            report += '\n';
    }
    return report;
}

} // namespace tessel
