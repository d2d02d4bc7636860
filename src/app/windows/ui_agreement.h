#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {

/// Asks the player to accept the terms, and says which permissions the game will ask for.
class UIAgreement : public Component {
public:
    /// The preference that holds 1 once the player has agreed.
    static constexpr std::string_view agreement_key = "MYDCXVDCSQPGW";

    Ref<Text> txt_content;
    Ref<Button> btn_agree, btn_disagree, btn_back, btn_quit;
    Ref<SceneObject> obj_phone, obj_stroage, obj_camera, tipPanel;

    void OnAgree();
    void OnDisAgree() { tipPanel->SetActive(true); }
    void CloseTip() { tipPanel->SetActive(false); }
    void Quit();

private:
    void Awake() override;
    void Start() override { obj_camera->SetActive(false); }
};

}  // namespace tamrel
