#pragma once

#include <memory>
#include <string>

#include "engine/text/typeface.h"

namespace tamrel {

// Installed faces are loaded when first needed and stay for as long as the process.

/// The installed face best suited to Chinese and Latin text. Fails when the system has no font at all.
std::shared_ptr<const Typeface> DefaultTypeface();

/// Where `DefaultTypeface` comes from, for code that reads fonts by itself.
struct FontFile {
    std::string path;
    int index = 0;  ///< Among the faces of a collection.
};
FontFile DefaultFontFile();

/// The most suitable installed face that has the character, or none.
const Typeface* InstalledTypefaceWith(char32_t character);

}  // namespace tamrel
