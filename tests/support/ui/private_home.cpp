/*
 * Points the program's environment at a scratch folder and restores the earlier values at the end.
 * set_variable notes the old value before it writes the new one, with nullopt for a variable that
 * was not set, so that restoring removes it again.
 */
#include "support/ui/private_home.h"

#include "platform/settings.h"

#include <cstdlib>

namespace tessel {
namespace {

void write_variable(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name.c_str(), value->c_str(), true);
    else
        unsetenv(name.c_str());
}

} // namespace

PrivateHome::PrivateHome()
{
    const std::string temporary_files = folder_.path("tmp");
    set_variable("HOME", folder_.path());
    // Falls back on the home itself if the folder can't be made.
    set_variable("TMP", make_folders(temporary_files) ? temporary_files : folder_.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "KADT3INI"})
        set_variable(name, std::nullopt);
}

PrivateHome::~PrivateHome()
{
    settings_use_store(nullptr);
    for (const auto& [name, value] : earlier_values_)
        write_variable(name, value);
}

void PrivateHome::set_variable(const std::string& name, const std::optional<std::string>& value)
{
    const char* earlier = std::getenv(name.c_str());
    earlier_values_[name] = earlier ? std::optional<std::string>{earlier} : std::nullopt;
    write_variable(name, value);
}

} // namespace tessel
