#define PCRE2_CODE_UNIT_WIDTH 8
#include <algorithm>
#include <memory>

#include <pcre2.h>

#include "base/error.h"
#include "base/utf8.h"
#include "core/text/extend_string.h"

namespace tamrel {
namespace {

class Pattern {
public:
    explicit Pattern(std::string_view source) {
        int failure = 0;
        size_t position = 0;
        code.reset(pcre2_compile(Units(source), source.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                                 &failure, &position, nullptr));
        if (!code) throw Error("the pattern {} is wrong at {}", source, position);
    }

    /// False for an empty text, and for one so contrived that the search reaches the library's limits.
    bool FoundIn(std::string_view text) const {
        if (text.empty()) return false;
        const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> match(pcre2_match_data_create(1, nullptr),
                                                                                   pcre2_match_data_free);
        return pcre2_match(code.get(), Units(text), text.size(), 0, 0, match.get(), nullptr) >= 0;
    }

private:
    static PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

    std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code{nullptr, pcre2_code_free};
};

/// A pattern's text, as a template argument. Implicit, so that a literal can stand for it.
template <size_t N>
struct Source {
    constexpr Source(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    char text[N];
};

/// Each pattern is compiled once, on first use, whichever thread asks first.
template <Source source>
bool Matches(std::string_view content) {
    static const Pattern pattern(std::string_view(source.text, sizeof(source.text) - 1));
    return pattern.FoundIn(content);
}

}  // namespace

// Some of these patterns accept more than their names promise. Scripts rely on what they accept, so they stay.

bool ExtendString::IsNumber(Text content) {
    const Text trimmed = TrimUnicode(content);
    return trimmed.empty() || Matches<R"(^[+-]?\d*(,\d{3})*(\.\d+)?$)">(trimmed);
}

bool ExtendString::IsUint(Text content) {
    return Matches<"^[0-9]+$">(content);
}

bool ExtendString::IsInt(Text content) {
    return Matches<"^[+-]?[0-9]+$">(content);
}

bool ExtendString::IsUfloat(Text content) {
    return Matches<"^[0-9]+[.]?[0-9]+$">(content);
}

bool ExtendString::IsFloat(Text content) {
    return Matches<"^[+-]?[0-9]+[.]?[0-9]+$">(content);
}

bool ExtendString::IsChatMsg(Text content) {
    return Matches<"^head{(.*)}(.*)$">(content);
}

bool ExtendString::IsEmail(Text content) {
    return Matches<R"(^[\w-]+@[\w-]+\.(com|net|org|edu|mil|tv|biz|info)$)">(content);
}

bool ExtendString::HasChinese(Text content) {
    return Matches<"[一-龥]">(content);
}

bool ExtendString::IsTellPhone(Text content) {
    return Matches<"^(([0-9]{3,4}-)|[0-9]{3.4}-)?[0-9]{7,8}$">(content);
}

bool ExtendString::IsMobilePhone(Text content) {
    return Matches<"^13|15|18[0-9]{9}$">(content);
}

bool ExtendString::IsSend(Text content) {
    return Matches<"[0-9]{1}([0-9]+){5}">(content);
}

bool ExtendString::IsURL(Text content) {
    return Matches<R"(^[a-zA-z]+://(\w+(-\w+)*)(\.(\w+(-\w+)*))*(\?\S*)?|)"
                   R"([a-zA-z]+://((?:(?:25[0-5]|2[0-4]\d|[01]?\d?\d)\.){3}(?:25[0-5]|2[0-4]\d|[01]?\d?\d))$)">(
        content);
}

bool ExtendString::IsMoney(Text content) {
    return Matches<"^[0-9]+|[0-9]+[.]?[0-9]+$">(content);
}

}  // namespace tamrel
