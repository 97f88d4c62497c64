// The per-user profile: texts by section and key. It lives in memory until a lasting store is installed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    /// `name` is "Section/key".
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    /// False when the value could not be kept.
    virtual bool write(const std::string& name, const std::string& value) = 0;
};

/// Null goes back to an empty store in memory.
void settings_use_store(std::unique_ptr<SettingsStore> store);

std::string settings_get(std::string_view section, std::string_view key, std::string_view fallback = {});
/// False when the value could not be kept.
bool settings_set(std::string_view section, std::string_view key, std::string_view value);

} // namespace tessel
