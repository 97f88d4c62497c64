/*
 * Backs the settings with a `QSettings` object in the configuration folder, and saves each value
 * as soon as it is written.
 */
#include "platform/ui/profile_store.h"

#include "platform/installation.h"
#include "platform/settings.h"

#include <QSettings>

namespace tessel {
namespace {

class ProfileStore : public SettingsStore {
public:
    std::optional<std::string> read(const std::string& name) const override
    {
        // A missing key gives an invalid variant, which keeps "never set" apart from any stored
        // value.
        const QVariant value = profile_.value(QString::fromStdString(name));
        return value.isValid() ? std::optional{value.toString().toStdString()} : std::nullopt;
    }

    bool write(const std::string& name, const std::string& value) override
    {
        profile_.setValue(QString::fromStdString(name), QString::fromStdString(value));
        // `setValue` alone may leave the change in memory; only after `sync` can the status tell
        // whether saving worked.
        profile_.sync();
        return profile_.status() == QSettings::NoError;
    }

private:
    QSettings profile_{"kadmoor", "tessel2"};
};

} // namespace

void settings_use_profile()
{
    // Qt would otherwise keep the folder that it first saw in this process.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(configuration_folder()));
    // Created only after `setPath`, which has no effect on `QSettings` objects that already exist.
    settings_use_store(std::make_unique<ProfileStore>());
}

} // namespace tessel
