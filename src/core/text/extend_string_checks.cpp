#define PCRE2_CODE_UNIT_WIDTH 8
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

}  // namespace

// Some of these patterns accept more than their names promise. Scripts rely on what they accept, so they stay.

bool ExtendString::IsNumber(Text content) {
    static const Pattern pattern(R"(^[+-]?\d*(,\d{3})*(\.\d+)?$)");
    const Text trimmed = TrimUnicode(content);
    return trimmed.empty() || pattern.FoundIn(trimmed);
}

bool ExtendString::IsUint(Text content) {
    static const Pattern pattern("^[0-9]+$");
    return pattern.FoundIn(content);
}

bool ExtendString::IsInt(Text content) {
    static const Pattern pattern("^[+-]?[0-9]+$");
    return pattern.FoundIn(content);
}

bool ExtendString::IsUfloat(Text content) {
    static const Pattern pattern("^[0-9]+[.]?[0-9]+$");
    return pattern.FoundIn(content);
}

bool ExtendString::IsFloat(Text content) {
    static const Pattern pattern("^[+-]?[0-9]+[.]?[0-9]+$");
    return pattern.FoundIn(content);
}

bool ExtendString::IsChatMsg(Text content) {
    static const Pattern pattern("^head{(.*)}(.*)$");
    return pattern.FoundIn(content);
}

bool ExtendString::IsEmail(Text content) {
    static const Pattern pattern(R"(^[\w-]+@[\w-]+\.(com|net|org|edu|mil|tv|biz|info)$)");
    return pattern.FoundIn(content);
}

bool ExtendString::HasChinese(Text content) {
    static const Pattern pattern("[一-龥]");
    return pattern.FoundIn(content);
}

bool ExtendString::IsTellPhone(Text content) {
    static const Pattern pattern("^(([0-9]{3,4}-)|[0-9]{3.4}-)?[0-9]{7,8}$");
    return pattern.FoundIn(content);
}

bool ExtendString::IsMobilePhone(Text content) {
    static const Pattern pattern("^13|15|18[0-9]{9}$");
    return pattern.FoundIn(content);
}

bool ExtendString::IsSend(Text content) {
    static const Pattern pattern("[0-9]{1}([0-9]+){5}");
    return pattern.FoundIn(content);
}

bool ExtendString::IsURL(Text content) {
    static const Pattern pattern(
        R"(^[a-zA-z]+://(\w+(-\w+)*)(\.(\w+(-\w+)*))*(\?\S*)?|)"
        R"([a-zA-z]+://((?:(?:25[0-5]|2[0-4]\d|[01]?\d?\d)\.){3}(?:25[0-5]|2[0-4]\d|[01]?\d?\d))$)");
    return pattern.FoundIn(content);
}

bool ExtendString::IsMoney(Text content) {
    static const Pattern pattern("^[0-9]+|[0-9]+[.]?[0-9]+$");
    return pattern.FoundIn(content);
}

}  // namespace tamrel
