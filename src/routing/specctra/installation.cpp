/*
 * Stores the external router's location and capability as three text entries of one settings
 * section and reads them back. A fresh CctInstallation supplies the fallbacks for reading. The
 * capability is one string of three numbers, so both functions must agree on their order: pins,
 * signal layers, DFM option.
 */
#include "routing/specctra/installation.h"

#include "database/config.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace tessel {
namespace {

constexpr std::string_view program_key = "cctrouter_exepath";
constexpr std::string_view work_folder_key = "cctrouter_workdir";
constexpr std::string_view capability_key = "cctrouter_type";

} // namespace

CctInstallation cct_read_installation()
{
    CctInstallation installation;
    installation.program = settings_get(config_section, program_key, installation.program);
    installation.work_folder = settings_get(config_section, work_folder_key, installation.work_folder);

    const std::string capability = settings_get(config_section, capability_key);
    const auto words = split_words(capability);
    // A missing or unparsable word gives the fallback, so "200 4" means 200 pins, 4 signal layers
    // and no DFM option.
    const auto number = [&](size_t place, int otherwise) {
        return place < words.size() ? parse_int(words[place]).value_or(otherwise) : otherwise;
    };
    installation.max_pins = number(0, installation.max_pins);
    installation.max_signal_layers = number(1, installation.max_signal_layers);
    installation.dfm_option = number(2, 0) != 0;
    return installation;
}

bool cct_write_installation(const CctInstallation& installation)
{
    // The chain stops at the first entry that can't be stored; those before it stay written.
    return settings_set(config_section, program_key, installation.program) &&
           settings_set(config_section, work_folder_key, installation.work_folder) &&
           settings_set(config_section, capability_key,
                        strprintf("%d %d %d", installation.max_pins, installation.max_signal_layers,
                                  installation.dfm_option));
}

} // namespace tessel
