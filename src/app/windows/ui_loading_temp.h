#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/text.h"
#include "net_platform/utility/mobile_utility.h"
#include "widgets/controls/path_raw_image.h"

namespace tamrel {

/// The start-up window: the progress of every stage before the scripts run, and the tips that need no scripts. It is
/// made on first use and stays for the rest of the process.
class UILoadingTemp : public Component {
public:
    static inline Ref<UILoadingTemp> _ins;

    Ref<SceneObject> wnd, slider, tip;
    Ref<SceneObject> backdrop;  ///< Stands in for a background picture that the app lacks.
    Ref<Text> txt_des, txt_progress, txt_version, tip_content;
    Ref<Image> slider_fill;
    Ref<PathRawImage> bg_image;
    Ref<Button> btn_confirm, btn_close, btn_big;

    static void SetProgress(std::string_view title, std::string_view content, float progress, bool showSlider);
    static void ShowTip(std::string content, bool showCancel, Action callBack, Action cancel);

    /// Hides the progress panel. When there is no window yet, it makes one instead.
    static void Clear();
    static void LoadObj();

    // NOLINTNEXTLINE(bugprone-reserved-identifier): a name that scripts call
    void _SetProgress(std::string_view title, std::string_view content, float progress);
    // NOLINTNEXTLINE(bugprone-reserved-identifier): a name that scripts call
    void _SetSliderActive(bool active);

    void OnConfirmClick() { Answer(confirmAction); }
    void OnCancelClick() { Answer(cancelAction); }
    void CloseTip();
    void OnSocketException(int errorCode);

    /// The twentieth tap, and no other, toggles the log mode.
    void OnBigButtonClick();

private:
    static UILoadingTemp& Window();
    static void ShowQuitTip();
    static void CheakNetState();
    static void BackToLogin();

    void Awake() override;
    void Tick(const Frame& frame) override;

    void ShowVersion(bool logMode);
    void ShowBackground();
    void WatchNetwork();
    void Answer(const Action& outcome);

    Action confirmAction, cancelAction;
    int clickCount = 0;
    NetworkReachability netState = NetworkReachability::LocalNetwork;
};

}  // namespace tamrel
