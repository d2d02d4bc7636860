/*
 * Asks fontconfig once for the installed fonts, sorted by how well they suit the wanted pattern,
 * and keeps that list for the whole process. Lookups walk it from the best font down and load a
 * face from its file only when they reach it, so the first font that loads wins. The list is never
 * resized after it is made, which keeps the references and pointers handed out valid.
 */
#include "engine/text/system_fonts.h"

#include <utility>

#include <fontconfig/fontconfig.h>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "base/scope_exit.h"

namespace tamrel {
namespace {

constexpr const char* kWanted = "WenQuanYi Micro Hei,sans-serif:lang=zh-cn";

class InstalledFont {
public:
    // The path stays empty for a bitmap font, and Face then gives none. Path and character set are
    // copied because the pattern is destroyed along with the sorted set.
    explicit InstalledFont(const FcPattern& pattern) {
        FcChar8* path = nullptr;
        FcCharSet* listed = nullptr;
        FcBool outline = FcFalse;
        FcPatternGetBool(&pattern, FC_OUTLINE, 0, &outline);
        FcPatternGetInteger(&pattern, FC_INDEX, 0, &file.index);
        if (outline && FcPatternGetString(&pattern, FC_FILE, 0, &path) == FcResultMatch)
            file.path = reinterpret_cast<const char*>(path);
        if (FcPatternGetCharSet(&pattern, FC_CHARSET, 0, &listed) == FcResultMatch)
            characters.reset(FcCharSetCopy(listed), FcCharSetDestroy);
    }

    bool Has(char32_t character) const { return characters && FcCharSetHasChar(characters.get(), character); }

    /// A file that cannot be used is reported once, and gives no face.
    const std::shared_ptr<const Typeface>& Face() {
        // `tried` is set before loading, so a failed file is not read again.
        if (!std::exchange(tried, true) && !file.path.empty())
            Guarded([&] {
                face = Within(file.path, [&] { return std::make_shared<Typeface>(ReadFile(file.path), file.index); });
            });
        return face;
    }

    FontFile file;

private:
    bool tried = false;
    std::shared_ptr<FcCharSet> characters;
    std::shared_ptr<const Typeface> face;
};

/// The best font first, and after it only those that add characters.
std::vector<InstalledFont> ListInstalledFonts() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kWanted));
    // Sorting expects a pattern that has been through both substitutions, the configured rules
    // first and the defaults after them.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcFontSet* sorted = FcFontSort(config, wanted, FcTrue, nullptr, &result);
    // Runs on leaving the function, when the fonts already hold their own copies.
    const ScopeExit release([&] {
        if (sorted) FcFontSetDestroy(sorted);
        FcPatternDestroy(wanted);
        FcConfigDestroy(config);
    });

    std::vector<InstalledFont> fonts;
    for (int i = 0; sorted && i < sorted->nfont; ++i) fonts.emplace_back(*sorted->fonts[i]);
    return fonts;
}

std::vector<InstalledFont>& InstalledFonts() {
    static std::vector<InstalledFont> fonts = ListInstalledFonts();
    return fonts;
}

}  // namespace

std::shared_ptr<const Typeface> DefaultTypeface() {
    for (InstalledFont& font : InstalledFonts())
        if (font.Face()) return font.Face();
    throw Error("no font is installed; install the package fonts-wqy-microhei");
}

FontFile DefaultFontFile() {
    for (InstalledFont& font : InstalledFonts())
        if (font.Face()) return font.file;
    throw Error("no font is installed; install the package fonts-wqy-microhei");
}

// The character set is asked first, so no file is loaded for a font that does not list the
// character. The list goes on owning the face returned.
const Typeface* InstalledTypefaceWith(char32_t character) {
    for (InstalledFont& font : InstalledFonts())
        if (font.Has(character) && font.Face()) return font.Face().get();
    return nullptr;
}

}  // namespace tamrel
