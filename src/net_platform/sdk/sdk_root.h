#pragma once

#include "base/mailbox.h"
#include "engine/host/host_object.h"
#include "engine/script/lua_value.h"

namespace tamrel {

/// The bridge to the publisher's login, payment and report services, which the host provides. Results reach the
/// scripts as calls on their table. Operations that no edition serves exist only for scripts, in
/// `inert_operations.cpp`.
class SDKRoot : public HostObject {
public:
    using Text = const std::string&;

    /// This edition's bridge. It is made on first use, and outlives soft restarts.
    static SDKRoot& Instance();

    // Kept for the scripts.
    static inline bool isAuditVersion = false;
    bool isDiifAccount = false;

    std::string OpenID;

    void SetLuaTable(LuaTable table) { self = std::move(table); }
    void CallLuaFunc(Text funcName, Text json) const;
    bool IsDebuger() const;

    /// Undoes the content server's scrambling with the deployment's table.
    std::string Decrypt(std::string text) const;

    /// How the host calls back, from any thread. The call is carried out in the next frame.
    HostValue Invoke(std::string_view method, std::span<const HostValue> arguments) final;

    virtual int SDKPlatform() const = 0;
    virtual void Update() {}
    virtual void RemoveListener() {}

    virtual void Login(Text channel) = 0;
    virtual void Logout() {}
    virtual void SetOpenId(Text /*openid*/) {}
    virtual void PayCoin(Text /*saveValue*/) {}
    virtual void ReportEventMessage(Text /*jsonMsg*/) {}

    /// Reports a login with the stored user id, when there is one.
    void AutoLogin() const;

    /// Fetches the server list. The scripts get an answer even when that fails: an empty one.
    void QueryTree();
    virtual void OnQueryServerList(Text content, int code);

    virtual void QueryNotes() {}
    virtual void OnQueryNotes(Text /*content*/, int /*code*/) {}

    // The host's answers.
    virtual void onLoginSuccess(Text /*json*/) {}
    virtual void onLoginCancel(Text /*code*/) {}
    virtual void onLoginError(Text /*code*/) {}
    virtual void onLogout(Text /*json*/) {}
    virtual void onPayComplete(Text /*code*/) {}
    virtual void onPayError(Text /*code*/) {}
    virtual void onUpdateStatus(Text /*code*/) {}
    void RoomMemberVoiceEventHandler(Text roomName, int member, int status) const;

    struct Answer {
        const char* name;
        void (SDKRoot::*take)(Text);
    };

    /// The answers that carry one text, by the names under which the host sends them.
    static std::span<const Answer> Answers();

    /// What an edition says to the questions that none of them passes on.
    struct FixedTexts {
        std::string_view appId, noticeData, encodeUrl, torvuVersion, torvuRequest;
    };
    virtual FixedTexts Texts() const { return {}; }

protected:
    /// Also makes the object "SDKAndroid", to which the host sends its messages.
    SDKRoot();

    void Fetch(Text url, void (SDKRoot::*done)(Text content, int code));

    LuaTable self;

private:
    Mailbox& mainThread;
};

}  // namespace tamrel
