/*
 * Connects three sides: scripts, the host and the content server. Host calls are copied, posted to
 * the main thread and matched by name to the bridge's methods, which then call functions on the
 * script table. Downloads go through `Fetch` and return to a virtual method, so an edition can
 * treat the content first. `SetLuaTable` has to come before any answer that scripts should
 * receive.
 */
#include "net_platform/sdk/sdk_root.h"

#include <nlohmann/json.hpp>

#include "core/config/app_config.h"
#include "core/config/deployment.h"
#include "core/helpers/tool.h"
#include "core/lua/lua_table_extend.h"
#include "engine/host/method_table.h"
#include "engine/io/preferences.h"
#include "engine/object/bind.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "net_platform/sdk/descrambler.h"
#include "net_platform/sdk/editions.h"
#include "net_platform/sdk/sdk_android.h"
#include "net_platform/sdk/sdk_tools.h"

namespace tamrel {
namespace {

// In milliseconds, so a query gives up after ten seconds.
constexpr int kQueryTimeout = 10'000;

// The type created here decides which edition runs.
struct Edition {
    std::shared_ptr<SDKRoot> bridge = std::make_shared<Rovk_QHSDK>();
};

/// What the host may call on the bridge.
MethodTable CallbacksOf(SDKRoot& bridge) {
    using Text = SDKRoot::Text;
    MethodTable methods("the SDK bridge");
    // `take` points to a virtual method, so the edition's override is what runs.
    for (const SDKRoot::Answer& answer : SDKRoot::Answers())
        methods.Add(answer.name, [&bridge, answer](Text text) { (bridge.*answer.take)(text); });
    methods.Add("CallLuaFunc", [&bridge](Text funcName, Text json) { bridge.CallLuaFunc(funcName, json); })
        .Add("RoomMemberVoiceEventHandler", [&bridge](Text room, int member, int status) {
            bridge.RoomMemberVoiceEventHandler(room, member, status);
        });
    return methods;
}

}  // namespace

SDKRoot& SDKRoot::Instance() {
    return *Service<Edition>().bridge;
}

SDKRoot::SDKRoot() : mainThread(Engine::Current().MainThread()) {
    SceneObject& receiver = SceneObject::New("SDKAndroid");
    receiver.AddComponent<SDKAndroid>();
    // The host addresses this object by name, so it has to survive a change of scene.
    receiver.KeepAcrossScenes();
}

std::span<const SDKRoot::Answer> SDKRoot::Answers() {
    static constexpr Answer kAnswers[] = {
        {"onLoginSuccess", &SDKRoot::onLoginSuccess}, {"onLoginCancel", &SDKRoot::onLoginCancel},
        {"onLoginError", &SDKRoot::onLoginError},     {"onLogout", &SDKRoot::onLogout},
        {"onPayComplete", &SDKRoot::onPayComplete},   {"onPayError", &SDKRoot::onPayError},
        {"onUpdateStatus", &SDKRoot::onUpdateStatus},
    };
    return kAnswers;
}

HostValue SDKRoot::Invoke(std::string_view method, std::span<const HostValue> arguments) {
    if (method == "MemberVoiceEventHandler") return {};
    // The name and arguments are copied because the caller's views may end before the call runs,
    // and the shared pointer keeps the bridge alive until then. The host gets an empty value at
    // once, since the result is not yet known.
    mainThread.Post(
        [bridge = Share(*this), method = std::string(method),
         values = std::vector(arguments.begin(), arguments.end())] { CallbacksOf(*bridge).Invoke(method, values); });
    return {};
}

void SDKRoot::CallLuaFunc(Text funcName, Text json) const {
    LuaTableExtend::CallSelf(self, funcName, json);
}

void SDKRoot::RoomMemberVoiceEventHandler(Text roomName, int member, int status) const {
    LuaTableExtend::CallSelf(self, "RoomMemberVoiceEventHandler", roomName, member, status);
}

bool SDKRoot::IsDebuger() const {
    return !AppConfig::IsRelease();
}

std::string SDKRoot::Decrypt(std::string text) const {
    // The order of the table matters: each entry works on the output of the one before. Escapes
    // come last, so one that only a replacement completes is resolved too.
    for (const auto& [group, replacement] : Deployment::Current().descrambler)
        text = ReplaceEach(std::move(text), group, replacement);
    return ResolveEscapes(text);
}

void SDKRoot::AutoLogin() const {
    using nlohmann::json;
    constexpr std::string_view kKey = "user_openId";
    const Preferences& preferences = Service<Preferences>();
    if (!preferences.Has(kKey)) return;
    const json login{{"uid", preferences.GetString(kKey)}};
    // A stored id of 42 is sent as {"uid":"42"}. With `replace`, an id that is not valid UTF-8
    // gets replacement characters instead of making `dump` throw.
    CallLuaFunc("LoginSuceess", login.dump(-1, ' ', false, json::error_handler_t::replace));
}

void SDKRoot::QueryTree() {
    Fetch(AppConfig::ServerUrl, &SDKRoot::OnQueryServerList);
}

void SDKRoot::OnQueryServerList(Text content, int) {
    // The status is dropped and 1 is sent in every case, so scripts can judge only by the content.
    LuaTableExtend::CallSelf(self, "QueryTreeEvent", 1, content);
}

void SDKRoot::Fetch(Text url, void (SDKRoot::*done)(Text, int)) {
    // The minute stamp changes the address, so that a cache does not serve an old list. `url` must
    // not have a query of its own, as "?v=" is simply appended.
    SDKTools::HttpGet(fmt::format("{}?v={}", url, Tool::MinuteStamp()), kQueryTimeout, Bind(this, done));
}

}  // namespace tamrel
