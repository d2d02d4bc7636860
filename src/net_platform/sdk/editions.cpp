/*
 * Carries out the publisher edition's operations by passing them to the host's activity by name,
 * and descrambles downloaded lists before the scripts see them. Results of a login come back later
 * through the `on...` answers, not from these calls.
 */
#include "net_platform/sdk/editions.h"

#include "core/config/app_config.h"
#include "engine/host/crash_reporter.h"
#include "net_platform/utility/mobile_utility.h"

namespace tamrel {

void Rovk_QHSDK::Login(Text) {
    MobileUtility::CallFunction("Login", "");
}

void Rovk_QHSDK::Logout() {
    MobileUtility::CallFunction("Logout", "");
}

void Rovk_QHSDK::SetOpenId(Text openid) {
    OpenID = openid;
    CrashReporter::SetUserId(openid);
}

void Rovk_QHSDK::PayCoin(Text saveValue) {
    MobileUtility::CallFunction("Pay", saveValue);
}

void Rovk_QHSDK::ReportEventMessage(Text jsonMsg) {
    MobileUtility::CallFunction("ReportEvent", jsonMsg);
}

void Rovk_QHSDK::OnQueryServerList(Text content, int code) {
    // Only an empty setting or exactly "0" means plain content; "false" would count as scrambled.
    const bool scrambled = !AppConfig::isDecrypt.empty() && AppConfig::isDecrypt != "0";
    SDKRoot::OnQueryServerList(scrambled ? Decrypt(content) : content, code);
}

void Rovk_QHSDK::QueryNotes() {
    Fetch(AppConfig::GetConfigByKey("NOTELIST_URL"), &SDKRoot::OnQueryNotes);
}

void Rovk_QHSDK::OnQueryNotes(Text content, int code) {
    // With any other status the scripts are not called at all, unlike for the server list.
    if (code == 200) CallLuaFunc("OnNoticeRetEvent", Decrypt(content));
}

}  // namespace tamrel
