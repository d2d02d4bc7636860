/*
 * Fills the script interface with operations that have no effect and questions whose answers are
 * fixed, so that scripts written for more services still find every name registered here. Small
 * templates make the handlers: `Ignore` drops its arguments, `Always` gives one value, and
 * `EditionText` asks the current bridge for one of its texts. The `Add...` functions only attach
 * these handlers to names. Nothing here stores state or contacts the host, so a script that starts
 * such an operation gets no answer event from it.
 */
#include "net_platform/sdk/inert_operations.h"

#include "engine/object/type_builder.h"
#include "net_platform/sdk/sdk_root.h"

namespace tamrel {
namespace {

/// A text that may be nil.
using Str = std::optional<std::string>;

// The template arguments are the parameter types a script call is matched to, without the bridge
// itself. Their number and order must agree with the names given at registration: `Ignore<int,
// int>` goes with "tree" and "leafid".
template <class... Args>
void Ignore(SDKRoot&, Args...) {}

// The member pointer is a template argument, so each text gets a plain function of its own to
// register. `Texts` is virtual, which lets the edition decide: `appId` is "0" in `DevelopmentSDK`
// and empty where `Texts` is not overridden.
template <std::string_view SDKRoot::FixedTexts::*Text, class... Args>
std::string_view EditionText(SDKRoot& bridge, Args...) {
    // The `FixedTexts` object ends with this statement, but the returned view does not point into
    // it. An edition must therefore fill it with text that lives on, such as literals.
    return bridge.Texts().*Text;
}

/// A function that takes these arguments and gives the value.
template <class... Args, class Value>
auto Always(Value value) {
    // The lambda keeps its own copy of the value. All the explicit template arguments go to `Args`
    // while the value's type is deduced, so `Always<SDKRoot&, Str>(1)` takes the bridge and a
    // text, ignores both and gives 1.
    return [value](Args...) { return Carried<Value>(value); };
}

// These are separate from the virtual methods of `SDKRoot`: the three-argument `Logout` here ends
// in `Ignore` and does not reach `SDKRoot::Logout`. `StartUpdate` accepts a callback but never
// runs it, so no script step may depend on that call.
void AddAccountOperations(TypeBuilder<SDKRoot>& bridge) {
    bridge.Method("Init", &Ignore<>)
        .Method("StartLogin", &Ignore<>)
        .Method("QueryUserInfo", &Ignore<>)
        .Method("StartUpdate", &Ignore<bool, bool, Str, Str, int, Action>, "bFirstExtract", "bGray", "userId",
                "worldId", "type", "callback")
        .Method("QuaskInit", &Ignore<>)
        .Method("QueryLeaf", &Ignore<int, int>, "tree", "leafid")
        .Method("AppUpdate", &Ignore<bool, bool, Str, Str>, "bFirstExtract", "bGray", "userID", "worldId")
        .Method("SourceUpdate", &Ignore<bool, bool, Str, Str>, "bFirstExtract", "bGray", "userID", "worldId")
        .Method("ContinueHollant", &Ignore<>)
        .Method("QrCodeLogin", &Ignore<Str>, "mCurLoginChannel")
        .Method("SwitchUser", &Ignore<bool>, "useLaunchUser")
        .Method("Logout", &Ignore<Str, Str, bool>, "channel", "subChannel", "channelOnly")
        .Method("ResetGuest", &Ignore<>)
        .Method("LoginWithConfirmCode", &Ignore<int, Str, Str>, "actionType", "confirmCode", "extraJson")
        .Method("LoginUI", &Ignore<Str>, "extraJson")
        .Method("CancleAccount", &Ignore<>)
        .Method("LoginGame", &Ignore<Str, Str, Str>, "uid", "gid", "sid")
        .Method("PlayLog", &Ignore<Str, Str, Str, Str, Str, Str>, "openId", "gid", "sid", "roleId", "roleName", "level")
        .Method("CreateRole", &Ignore<Str, Str, Str, Str, Str>, "openId", "gid", "sid", "roleId", "roleName")
        .Method("RoleUpgrade", &Ignore<Str, Str, Str>, "openId", "sid", "level")
        .Method("SubmitUserOnlineTime", &Ignore<Str>, "jsonMsg");
}

// Nullable texts are used throughout, so a script may pass nil for a link or picture it does not
// have. `Send_Message` and `Share_Message` take the same ten arguments in the same order.
// `MemberVoiceEventHandler` does nothing here, just as `SDKRoot::Invoke` drops the host's call of
// that name.
void AddSocialOperations(TypeBuilder<SDKRoot>& bridge) {
    bridge.Method("AddFriend", &Ignore<Str, Str, Str>, "title", "desc", "user")
        .Method("QueryFriends", &Ignore<int, Str, int, int>, "type", "url", "channelid", "os")
        .Method("Send_Message", &Ignore<int, Str, Str, Str, Str, Str, Str, Str, Str, Str>, "type", "title", "desc",
                "imagePath", "thumbPath", "mediaPath", "link", "user", "extraJson", "channel")
        .Method("Share_Message", &Ignore<int, Str, Str, Str, Str, Str, Str, Str, Str, Str>, "type", "title", "desc",
                "imagePath", "thumbPath", "mediaPath", "link", "user", "extraJson", "channel")
        .Method("CreateGroup", &Ignore<Str, Str, Str, Str, Str, Str>, "unionID", "unionName", "roleName", "zoneID",
                "roleID", "extraJson")
        .Method("JoinGroup", &Ignore<Str, Str, Str, Str, Str>, "unionID", "zoneID", "roleID", "groupID", "extraJson")
        .Method("GetGroupState", &Ignore<Str, Str, Str>, "unionID", "zoneID", "extraJson")
        .Method("GetGroupRelation", &Ignore<Str, Str>, "targetID", "extraJson")
        .Method("BindGroup", &Ignore<Str, Str, Str, Str, Str, Str>, "unionID", "zoneID", "roleID", "groupID",
                "groupName", "extraJson")
        .Method("GetGroupList", &Ignore<>)
        .Method("UnbindGroup", &Ignore<Str, Str, Str, Str, Str>, "unionID", "unionName", "zoneID", "roleID",
                "extraJson")
        .Method("RegisterPush", &Ignore<Str, Str>, "channel", "account")
        .Method("UnregisterPush", &Ignore<Str>, "channel")
        .Method("SetTag", &Ignore<Str, Str>, "channel", "tag")
        .Method("DeleteTag", &Ignore<Str, Str>, "channel", "tag")
        .Method("AddLocalNotification", &Ignore<Str, Str>, "channel", "localNotification")
        .Method("ClearLocalNotifications", &Ignore<Str>, "channel")
        .Method("VoiceInit", &Ignore<>)
        .Method("SetMaxMessageLength", &Ignore<int>, "msTime")
        .Method("MemberVoiceEventHandler", &Ignore<std::vector<int>, int>, "members", "count");
}

// No purchase, coupon request or web page is started by these, and no `onPayComplete` or
// `onPayError` follows from them. Payment that does reach the host goes through
// `SDKRoot::PayCoin`.
void AddShopOperations(TypeBuilder<SDKRoot>& bridge) {
    bridge.Method("PayItem", &Ignore<Str>, "buyGoodsUrl")
        .Method("PayMonth", &Ignore<Str, Str, bool, Str, int, int>, "serviceName", "productId", "autoPay",
                "serviceCode", "type", "num")
        .Method("InitTorvu", &Ignore<Str, Str, Str, Str>, "idc", "env", "idcInfo", "zoneId")
        .Method("GetInfo", &Ignore<Str>, "reqType")
        .Method("GetGameCoupon", &Ignore<Str>, "url")
        .Method("GetMyGameCoupon", &Ignore<Str>, "url")
        .Method("SendGameCoupon", &Ignore<Str, Str, Str, int>, "url", "act_id", "coupon_id", "pre")
        .Method("OpenUrl", &Ignore<Str, int, bool, bool, Str, bool>, "url", "screenType", "isFullScreen",
                "isUseURLEcode", "extraJson", "isBrowser")
        .Method("OpenQasCenter", &Ignore<Str, Str, Str, Str, Str, Str, int, Str>, "gameName", "campaignId", "areaId",
                "platformId", "partitionId", "roleId", "screenType", "extraJson")
        .Method("LaunchWeb", &Ignore<>)
        .Method("ReportSevoth", &Ignore<Str>, "serialNumber")
        .Method("OpenSevothWebView", &Ignore<Str>, "jsonStr");
}

// Answers come in two kinds: values that are the same for all editions, and texts that the edition
// supplies through `SDKRoot::Texts`.
void AddFixedAnswers(TypeBuilder<SDKRoot>& bridge) {
    using Texts = SDKRoot::FixedTexts;
    // `SDKRoot&` stands for the object a method is called on, which the handler must accept
    // although it ignores it.
    for (const char* name : {"GetLoginRet", "GetRegChannel", "GetSelfIp", "GetYuMing", "GetQudao", "GetPid"})
        bridge.Method(name, Always<SDKRoot&>(""));
    // The answers differ in type as well as value: `IsAppInstalled` gives the number 1, not a
    // boolean, whatever name is asked for.
    bridge.Method("GetChannel", Always<SDKRoot&>("All"))
        .Method("GetPlatformId", Always<SDKRoot&>(1))
        .Method("IsAppInstalled", Always<SDKRoot&, Str>(1), "name")
        .Method("GetAppId", &EditionText<&Texts::appId>)
        .Method("LoadNoticeData", &EditionText<&Texts::noticeData, Str, Str, int, Str, Str>, "noticeGroup", "language",
                "region", "partition", "extra")
        .Method("GetEncodeUrl", &EditionText<&Texts::encodeUrl, Str>, "url")
        .Method("GetTorvuSDKVersion", &EditionText<&Texts::torvuVersion>)
        .Method("GetAPTorvuBaseRequest", &EditionText<&Texts::torvuRequest>);
}

}  // namespace

// For the bridge, where the handlers receive an `SDKRoot` first.
void AddInertOperations(TypeBuilder<SDKRoot>& bridge) {
    AddAccountOperations(bridge);
    AddSocialOperations(bridge);
    AddShopOperations(bridge);
    AddFixedAnswers(bridge);
}

// For the tools, which have no object: the handlers are plain functions, so `Always` is used
// without `SDKRoot&`.
void AddInertOperations(TypeBuilder<void>& tools) {
    for (const char* name : {"HaveZorpApp", "HaveMivoApp", "IsZorpPrivilege", "IsMivoPrivilege",
                             "IsWakeUpFromZorpCenter", "IsWakeUpFromMivoCenter"})
        tools.Function(name, Always(false));
    // An empty text, not nil, is the answer here, so scripts can measure or join it without a
    // check.
    for (const char* name : {"CheckLogin", "GetAccessToken", "GetopenId", "GetQWIXGameId", "GetBaseLoginRet",
                             "GetLoginRet", "GetQuasskUserDefineStr"})
        tools.Function(name, Always(""));
    // `IsEditor` gives the number 0, and Lua treats 0 as true in a bare condition, so turning it
    // into a boolean would change what scripts see. `HaveApplication` does give a boolean, unlike
    // `IsAppInstalled` on the bridge.
    tools.Function("HaveApplication", Always<Str>(false), "packName")
        .Function("GetPlatformId", Always(1))
        .Function("GetOS", Always(1))
        .Function("GetLoginChannel", Always(-1))
        .Function("GetAppId", Always("0"))
        .Function("GetHollantLoginType", Always(0))
        .Function("IsEditor", Always(0))
        .Function(
            "PostStepEvent", [](const Str&, int, int, int, const Str&, const Str&, bool, bool) {}, "category", "stepId",
            "status", "code", "msg", "extraKey", "authorize", "finish");
}

}  // namespace tamrel
