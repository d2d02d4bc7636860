#pragma once

#include "net_platform/sdk/sdk_root.h"

namespace tamrel {

/// This edition's bridge: it hands login, payment and reports to the host's activity, and descrambles the lists.
class Rovk_QHSDK : public SDKRoot {
public:
    int SDKPlatform() const override { return 9; }

    void Login(Text channel) override;
    void Logout() override;
    void SetOpenId(Text openid) override;
    void PayCoin(Text saveValue) override;
    void ReportEventMessage(Text jsonMsg) override;

    void OnQueryServerList(Text content, int code) override;
    void QueryNotes() override;
    void OnQueryNotes(Text content, int code) override;

    void onLoginSuccess(Text json) override { CallLuaFunc("LoginSuceess", json); }
    void onLogout(Text json) override { CallLuaFunc("OnSDKLoginOut", json); }
};

/// The bridge of a build without the publisher's services: every login succeeds at once.
class DevelopmentSDK : public SDKRoot {
public:
    int SDKPlatform() const override { return 0; }
    void Login(Text) override { CallLuaFunc("LoginSuceess", "{}"); }
    FixedTexts Texts() const override { return {"0", "0", "url", "development", "GetAPTorvuBaseRequest"}; }
};

}  // namespace tamrel
