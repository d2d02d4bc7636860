/*
 * Gives progress texts from Lua before and after the loading panel's bundle has arrived, and
 * checks which text the panel shows and how many panels exist.
 */
#include "app/windows/ui_loading.h"

#include "app/types.h"
#include "resources/resource_fixture.h"

namespace tamrel {
namespace {

using LoadingPanel = ResourceTest;

TEST_F(LoadingPanel, ComesFromItsBundleOnceAndShowsTheLatestTexts) {
    RegisterAppTypes(types);
    WriteBundle("prefab/ui/login/progress_g", {{"progress_g.json", R"({"name": "Panel",
        "components": {"UILoading": {"txt_des": "Title"}},
        "children": [{"name": "Title", "components": {"RectTransform": {}, "RichLabel": {}}}]})"}});
    RunLua("UILoading.SetProgress('early') UILoading.SetProgress('Town', nil) UILoading.SetActive(false)");
    StepUntilLoaded("prefab/ui/login/progress_g");
    // "Town" was the later of two texts given before the bundle had loaded, so "early" must not
    // show.
    RunLua(R"(
        local panel, title = SceneObject.Find("Panel"), SceneObject.Find("Title"):GetComponent(Text)
        assert(title.text == "Town")
        UILoading.SetActive(false)
        assert(not panel.activeSelf)
        UILoading.SetProgress("Forest", "50%")
        assert(panel.activeSelf and title.text == "Forest")
        SceneObject.Destroy(panel)
        UILoading.SetProgress("Cave"))");
    // The destroyed panel goes at a frame's end, so "Cave" must leave no second panel behind.
    Step(2);
    EXPECT_EQ(CountOf<UILoading>(), 1u) << "the template alone";
}

}  // namespace
}  // namespace tamrel
