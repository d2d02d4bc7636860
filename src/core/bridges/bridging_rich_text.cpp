#include "core/bridges/bridging_rich_text.h"

#include "base/text.h"
#include "base/utf8.h"
#include "engine/ui/graphics/rich_label.h"

namespace tamrel {
namespace {

/// `item` is "index[,width][:style]". A style means nothing to a text.
std::string FillItem(std::string_view item, const std::vector<std::string>& values) {
    const std::vector<std::string_view> parts = Split(item.substr(0, item.find(':')), ',');
    const auto index = ParseNumber<size_t>(Trim(parts[0]));
    const auto width = parts.size() == 1 ? 0 : ParseNumber<int16_t>(Trim(parts[1]));
    if (!index || !width || parts.size() > 2) throw Error("\"{{{}}}\" is no placeholder", item);
    if (*index >= values.size()) throw Error("there is no value for \"{{{}}}\"", item);

    const std::string& value = values[*index];
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(CountCharacters(value))), ' ');
    return *width < 0 ? value + padding : padding + value;
}

std::string FillFormat(std::string_view format, const std::vector<std::string>& values) {
    std::string result;
    while (!format.empty()) {
        size_t taken = 1;
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format[0];
            taken = 2;
        } else if (format[0] != '{' && format[0] != '}') {
            result += format[0];
        } else {
            const size_t end = format.find('}');
            if (end == 0 || end == format.npos) throw Error("the format has a brace without its partner");
            result += FillItem(format.substr(1, end - 1), values);
            taken = end + 1;
        }
        format.remove_prefix(taken);
    }
    return result;
}

}  // namespace

void BridgingRichText::SetText(std::string value) {
    if (text)
        text->SetText(std::move(value));
    else
        showValue = std::move(value);
}

void BridgingRichText::SetTextFormat(std::string_view format, const std::vector<std::string>& value) {
    SetText(FillFormat(format, value));
}

void BridgingRichText::FindLabel() {
    if (!text) text = Owner().GetComponent<RichLabel>();
}

void BridgingRichText::Awake() {
    FindLabel();
    if (!showValue.empty()) SetText(showValue);
}

void BridgingRichText::LuaTableFinish() {
    FindLabel();
    SetTableObject("text", *this);
}

}  // namespace tamrel
