#include "net_platform/sdk/types.h"

#include "core/config/app_config.h"
#include "engine/object/type_builder.h"
#include "net_platform/sdk/descrambler.h"
#include "net_platform/sdk/inert_operations.h"
#include "net_platform/sdk/sdk_android.h"
#include "net_platform/sdk/sdk_root.h"
#include "net_platform/sdk/sdk_tools.h"
#include "net_platform/utility/mobile_utility.h"

namespace tamrel {
namespace {

using Text = SDKRoot::Text;
using OptionalText = const std::optional<std::string>&;

template <auto Operation>
void WithTextOrNil(SDKRoot& bridge, OptionalText text) {
    (bridge.*Operation)(text.value_or(""));
}

void PayCoin(SDKRoot& bridge, OptionalText saveValue, OptionalText, OptionalText, OptionalText) {
    bridge.PayCoin(saveValue.value_or(""));
}

void RegisterBridge(Registry& types) {
    auto bridge = types.Class<SDKRoot, HostObject>("SDKRoot");
    bridge.StaticProperty("Instance", [] { return &SDKRoot::Instance(); })
        .StaticProperty("isAuditVersion", &SDKRoot::isAuditVersion)
        .Property("isDiifAccount", &SDKRoot::isDiifAccount)
        .Method("SetLuaTable", &SDKRoot::SetLuaTable, "table")
        .Method("CallLuaFunc", &SDKRoot::CallLuaFunc, "funcName", "json")
        .Method("IsDebuger", &SDKRoot::IsDebuger)
        .Method("Decrypt", &SDKRoot::Decrypt, "text")
        .Method(
            "Replace", [](SDKRoot&, Text s, Text s1, Text s2) { return ReplaceEach(s, s1, s2); }, "s", "s1", "s2")
        .Method(
            "CheakUpdate", [](SDKRoot&, const Action& callBack) { callBack(); }, "callBack")
        .Method("GetAppVersion", [](SDKRoot&) { return MobileUtility::Call<"GetAPPVersion">(); })
        .Method("SDKPlatform", &SDKRoot::SDKPlatform)
        .Method("Update", &SDKRoot::Update)
        .Method("RemoveListener", &SDKRoot::RemoveListener)
        .Method("Login", &WithTextOrNil<&SDKRoot::Login>, "channel")
        .Method("AutoLogin", &SDKRoot::AutoLogin)
        .Method("Logout", &SDKRoot::Logout)
        .Method("SetOpenId", &SDKRoot::SetOpenId, "openid")
        .Method("PayCoin", &PayCoin, "saveValue", "productId", "appExtends", "channelExtras")
        .Method("ReportEventMessage", &WithTextOrNil<&SDKRoot::ReportEventMessage>, "jsonMsg")
        .Method(
            "QueryTree", [](SDKRoot& root, int) { root.QueryTree(); }, "treeid")
        .Method("QueryNotes", &SDKRoot::QueryNotes)
        .Method("OnQueryNotes", &SDKRoot::OnQueryNotes, "content", "code")
        .Method("RoomMemberVoiceEventHandler", &SDKRoot::RoomMemberVoiceEventHandler, "roomName", "member", "status");
    AddInertOperations(bridge);

    auto receiver = types.Component<SDKAndroid>("SDKAndroid");
    receiver.HiddenFromScripts().Message("onSDKInitSuccess", &SDKAndroid::onSDKInitSuccess);
    for (const SDKRoot::Answer& answer : SDKRoot::Answers()) {
        const auto forward = [answer](SDKAndroid&, Text code) { (SDKRoot::Instance().*answer.take)(code); };
        bridge.Method(answer.name, answer.take, "code");
        receiver.Message(answer.name, forward, "code");
    }
}

void RegisterTools(Registry& types) {
    auto tools = types.Static("SDKTools");
    AddInertOperations(tools);
    tools.Function("IsRelease", &AppConfig::IsRelease)
        .Function("SetRoleOpenId", &SDKTools::SetRoleOpenId, "text")
        .Function("HttpGet", &SDKTools::HttpGet, "url", "timeOut", "callback")
        .Function("EncodePemlor", &SDKTools::EncodePemlor, "jsonString", "secret")
        .Function("EncryptAES", &SDKTools::EncryptAES, "toEncrypt", "algorithmName")
        .Function("DecryptAES", &SDKTools::DecryptAES, "toDecrypt", "algorithmName")
        .Function("get_uft8", &SDKTools::get_uft8, "unicodeString")
        .Function("EncodeUrl", &SDKTools::EncodeUrl, "url")
        .Function("DeCodeUrl", &SDKTools::DeCodeUrl, "url")
        .Function("GetResVersion", &SDKTools::GetResVersion)
        .Function("OpenOrCloseLogMode", &SDKTools::OpenOrCloseLogMode)
        .Function("OpenOrCloseLogMode_self", &SDKTools::OpenOrCloseLogMode_self)
        .Function("HasUserAuthorizedPermission", &SDKTools::HasUserAuthorizedPermission, "permission")
        .Function("RequestUserPermission", &SDKTools::RequestUserPermission, "permission");
}

}  // namespace

void RegisterSdkTypes(Registry& types) {
    RegisterBridge(types);
    RegisterTools(types);
}

}  // namespace tamrel
