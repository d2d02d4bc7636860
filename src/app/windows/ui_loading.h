#pragma once

#include "engine/ui/graphics/text.h"

namespace tamrel {

/// The scripts' own progress panel, whose template comes from a bundle. It is made once in a process: after a soft
/// restart has taken it away, the texts are only stored.
class UILoading : public Component {
public:
    /// The first call starts loading the panel, which shows itself when it arrives.
    static void SetProgress(std::optional<std::string> titleStr, std::optional<std::string> contentStr);

    /// Has no effect on a panel that is still on its way.
    static void SetActive(bool active);

    Ref<Text> txt_des, txt_progress;

private:
    static void LoadFinish(SceneObject& original);

    void Start() override { SetValue(); }
    void SetValue();

    static inline Ref<UILoading> Instance;
    static inline std::string title, content;
    static inline bool requested = false;
};

}  // namespace tamrel
