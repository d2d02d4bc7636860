/*
 * Fills in the terms and connects the four buttons. Agreeing stores 1 under agreement_key and
 * removes the window; disagreeing opens tipPanel, where the player can go back or quit.
 */
#include "app/windows/ui_agreement.h"

#include "engine/io/preferences.h"
#include "engine/object/bind.h"
#include "engine/scene/engine.h"
#include "net_platform/utility/mobile_utility.h"

namespace tamrel {
namespace {

constexpr const char* kAgreementText =
    "在使用我们的服务前，请您仔细阅读<color=#00CCFF>《游戏用户协议》</color>、"
    "<color=#00CCFF>《隐私保护指引》</color>和<color=#00CCFF>《儿童隐私保护指引》</color>，"
    "特别是其中免除或限制责任、限制权利的条款，以及争议解决和司法管辖的条款。\n"
    "如您已阅读并接受全部内容，请点击“同意”开始使用我们的服务。";

}  // namespace

void UIAgreement::Awake() {
    if (txt_content) txt_content->SetText(kAgreementText);
    btn_agree->onClick.Add(Bind(this, &UIAgreement::OnAgree));
    btn_disagree->onClick.Add(Bind(this, &UIAgreement::OnDisAgree));
    btn_back->onClick.Add(Bind(this, &UIAgreement::CloseTip));
    btn_quit->onClick.Add(Bind(this, &UIAgreement::Quit));
}

void UIAgreement::OnAgree() {
    MobileUtility::VantorSDKRequestDynamicPermissions();
    Destroy(&Owner());
    // Comes after Destroy but reads nothing of this component, as agreement_key is static.
    Service<Preferences>().SetInt(agreement_key, 1);
}

void UIAgreement::Quit() {
    Engine::Current().Quit(0);
}

}  // namespace tamrel
