#include <nlohmann/json.hpp>

#include "base/file.h"
#include "engine/host/method_table.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "net_platform/desktop/desktop_host.h"

namespace tamrel {
namespace {

/// The answer arrives at the start of the next frame, never during the call that asked for it.
void Answer(const char* message, std::string text) {
    Engine::Current().MainThread().Post([message, text = std::move(text)] {
        if (SceneObject* receiver = SceneObject::Find("SDKAndroid")) receiver->Send(message, text);
    });
}

void LogIn(const std::string& account) {
    if (account.empty()) return Answer("onLoginError", "host.json names no account");
    Answer("onLoginSuccess", nlohmann::json{{"uid", account}}.dump());
}

}  // namespace

void DesktopHost::AddAppMethods(MethodTable& methods) {
    const HostRef assets = std::make_shared<MethodTable>("the asset manager");
    const auto telephony = std::make_shared<MethodTable>("the telephony service");
    telephony->Add("getDeviceId", [this] { return settings.deviceId; });

    const auto filesFolder = [this] {
        std::string folder = folders.persistentData + "/files";
        MakeFolders(folder);
        return folder;
    };
    const auto requestPermissions = [this] {
        for (Text permission : settings.deniedPermissions) RequestPermission(permission);
    };

    methods.Add("GetAPPVersion", [this] { return settings.appVersion; })
        .Add("GetCNDHTTP", [this] { return settings.cdnUrl; })
        .Add("GetFilesDir", filesFolder)
        .Add("getInternetType", [this] { return settings.network == "none"   ? 0
                                                : settings.network == "wifi" ? 1
                                                                             : 2; })
        .Add("getAssets", [assets] { return HostRef(assets); })
        .Add("getSystemService", [telephony](Text name) { return name == "phone" ? HostRef(telephony) : nullptr; })
        .Add("VantorSDKRequestDynamicPermissions", requestPermissions)
        .Add("RestartApp", [this] { restart(); })
        .Add("installApp", [](Text path) { Cannot("install the app package " + path); })
        .Add("WriteSoFile", [](Text, Text fileName) { Cannot("replace the library " + fileName); })
        .Add("LoadSoFile", [](Text path) { Cannot("load the library " + path); });
}

void DesktopHost::AddSdkMethods(MethodTable& methods) {
    const auto refusePayment = [] {
        Cannot("take a payment");
        Answer("onPayError", "the desktop host has no payment service");
    };
    const auto dropEvent = [] { LogInfo("the desktop host has no service to report events to"); };

    methods.Add("SDKInit", [](Object) { Answer("onSDKInitSuccess", "0"); })
        .Add("Login", [this] { LogIn(settings.account); })
        .Add("Logout", [] { Answer("onLogout", "{}"); })
        .Add("Pay", refusePayment)
        .Add("Pay", [=](Text) { refusePayment(); })
        .Add("ReportEvent", dropEvent)
        .Add("ReportEvent", [=](Text) { dropEvent(); });
}

}  // namespace tamrel
