#include "platform/settings.h"

#include <map>

namespace tessel {
namespace {

class MemoryStore : public SettingsStore {
public:
    std::optional<std::string> read(const std::string& name) const override
    {
        const auto found = values_.find(name);
        return found == values_.end() ? std::nullopt : std::optional{found->second};
    }

    bool write(const std::string& name, const std::string& value) override
    {
        values_[name] = value;
        return true;
    }

private:
    std::map<std::string, std::string> values_;
};

std::unique_ptr<SettingsStore> current_store;

SettingsStore& store()
{
    if (!current_store)
        current_store = std::make_unique<MemoryStore>();
    return *current_store;
}

std::string full_name(std::string_view section, std::string_view key)
{
    return std::string(section).append("/").append(key);
}

} // namespace

void settings_use_store(std::unique_ptr<SettingsStore> store)
{
    current_store = std::move(store);
}

std::string settings_get(std::string_view section, std::string_view key, std::string_view fallback)
{
    return store().read(full_name(section, key)).value_or(std::string(fallback));
}

bool settings_set(std::string_view section, std::string_view key, std::string_view value)
{
    return store().write(full_name(section, key), std::string(value));
}

} // namespace tessel
