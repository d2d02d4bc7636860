/*
 * Parses the optional JSON file and hands each value to the reader registered under its name.
 */
#include "core/config/settings_file.h"

#include "base/error.h"
#include "base/file.h"

namespace tamrel {

void SettingsFile::Read(const std::string& path) const {
    if (!FileExists(path)) return;
    Within(path, [&] {
        const auto settings = nlohmann::json::parse(ReadFile(path));
        if (!settings.is_object()) throw Error("it must hold an object");
        // Readers write to their targets at once, so a mistake keeps the values read before it;
        // `Deployment::Load` therefore passes locals.
        for (const auto& setting : settings.items()) {
            const auto reader = readers.find(setting.key());
            if (reader == readers.end()) throw Error("there is no setting \"{}\"", setting.key());
            Within(fmt::format("setting \"{}\"", setting.key()), [&] { reader->second(setting.value()); });
        }
    });
}

}  // namespace tamrel
