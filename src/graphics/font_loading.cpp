/*
 * Finds the vector font's path in the settings and loads it, with a message box for each way this
 * can fail.
 */
#include "graphics/font_loading.h"

#include "database/config.h"
#include "geometry/font_file.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"

namespace tessel {

bool font_load()
{
    if (font_current())
        return true;
    // Stands in for a missing entry, so that it gets its own message instead of a failed load.
    constexpr std::string_view unset = "-none-";
    const std::string path = settings_get(config_section, config_key::vector_font, unset);
    if (path == unset) {
        show_error("Missing vector_font entry in tessel2.ini");
        return false;
    }
    const auto loaded = font_load_file(path);
    if (!loaded)
        show_error(strprintf("Cannot load vector font '%s'\n%s", path.c_str(), loaded.reason().c_str()));
    return static_cast<bool>(loaded);
}

} // namespace tessel
