/*
 * Publishes two JSON texts on the content server, the second with the game port filled in, and
 * returns the configuration lines whose URLs lead to them.
 */
#include "server/lists.h"

#include <fmt/core.h>

#include "server/content_server.h"

namespace tamrel {
namespace {

constexpr const char* kNotices = R"([
  {"title": "开服公告", "text": "欢迎来到云隐山河。选择一个服务器，即可与其他玩家同行、交谈。"},
  {"title": "维护通知", "text": "「落霞关」正在维护，暂时无法进入。"}])";

// Both open entries lead to the one game server.
constexpr const char* kServers = R"([
  {{"name": "一区 · 青云谷", "host": "127.0.0.1", "port": {0}, "open": true}},
  {{"name": "二区 · 明月湾", "host": "127.0.0.1", "port": {0}, "open": true}},
  {{"name": "三区 · 落霞关", "open": false}}])";

}  // namespace

std::string AddLists(ContentServer& content, const std::string& contentUrl, uint16_t gamePort) {
    content.Add("/notices.json", kNotices);
    // `{0}` puts the same port into both open entries, and the doubled braces of the template come
    // out as single ones.
    content.Add("/servers.json", fmt::format(kServers, gamePort));
    return fmt::format("NOTELIST_URL={0}/notices.json\nANDROID_Server_URL={0}/servers.json\n", contentUrl);
}

}  // namespace tamrel
