/*
 * Cuts the source at each complete link, copies the text between links unchanged and writes each
 * link as a colour tag. `TakeLink` advances the view past one link, and `RewriteLinks` appends the
 * pieces while keeping the running corner count from which the records' ranges come. Whatever
 * follows the last complete link is appended as it stands.
 */
#include "widgets/hud/link_markup.h"

#include <optional>

#include "base/utf8.h"

namespace tamrel {
namespace {

struct Link {
    std::string_view before, name, color, text;
};

/// Takes the next link off the front of the text. When a mark is missing, it is missing for every later link too.
std::optional<Link> TakeLink(std::string_view& text) {
    Link link;
    // The search cuts this copy, so a link that lacks a mark leaves the caller's view whole.
    std::string_view rest = text;
    const auto takeUpTo = [&rest](std::string_view mark, std::string_view& part) {
        const size_t at = rest.find(mark);
        if (at == rest.npos) return false;
        part = rest.substr(0, at);
        rest.remove_prefix(at + mark.size());
        return true;
    };
    if (!takeUpTo("<a=", link.before) || !takeUpTo("><color=", link.name) || !takeUpTo(">", link.color) ||
        !takeUpTo("</color></a>", link.text))
        return std::nullopt;
    text = rest;
    return link;
}

}  // namespace

std::string RewriteLinks(std::string_view source, std::vector<std::shared_ptr<HrefInfo>>& links) {
    links.clear();
    std::string output;
    int corners = 0;
    const auto append = [&](std::string_view part) {
        output += part;
        return corners += HrefInfo::kCornersPerCharacter * static_cast<int>(CountCharacters(part));
    };
    while (const std::optional<Link> link = TakeLink(source)) {
        HrefInfo& info = *links.emplace_back(std::make_shared<HrefInfo>());
        info.name = link->name;
        info.color = link->color;
        append(link->before);
        const size_t valueStart = output.size();
        // For "Hi <a=x><color=red>ok</color></a>", "Hi " makes 12 corners and "<color=red>" 44, so
        // the range is 56 to 64, its end exclusive.
        info.startIndex = append("<color=" + info.color + ">");
        info.endIndex = append(link->text);
        append("</color>");
        info.value = output.substr(valueStart);
    }
    return output.append(source);
}

}  // namespace tamrel
