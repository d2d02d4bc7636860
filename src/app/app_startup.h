#pragma once

#include "engine/host/device.h"
#include "engine/io/http.h"
#include "engine/scene/component.h"
#include "engine/script/lua_value.h"

namespace tamrel {

/// Where the lines of a replayed input file that follow "from StartUp" begin to count their frames.
constexpr std::string_view kStartUpMark = "StartUp";

/// How far the scripts got, for a run that ends before they have started.
struct ScriptStart {
    bool begun = false;    ///< A start-up component has woken.
    bool reached = false;  ///< The root table's "StartUp" has been called.
    std::string failure;   ///< The first error that stopped a step of the scripts' start.
};

/// Takes the client from the scene "Main" to a running game: local and remote configuration, the updates, and the
/// scripts' root table, to which it then hands every frame and the app's events. A soft restart makes a new one.
class APPStartup : public Component {
public:
    static inline Ref<APPStartup> Instance;

    /// The scripts' root table; absent until they have started.
    static inline LuaTable gameAppLua;

    /// Asks for the remote configuration until a copy of it arrives, which carries the chain on.
    void CheakUpdate();

    /// "100" asks for the remote configuration once more.
    void onRequestPermissionsResult(std::string_view resultCode);

    /// Goes on when the storage permission is granted, and otherwise shows the consent panel.
    void RequestPermission();
    void ShowPermissionPanel();

    void RestartGame();
    void RestartSelectRole();

    static inline ScriptStart scriptStart;

private:
    void Awake() override;
    void Start() override;
    void Tick(const Frame& frame) override;
    void LateTick(const Frame& frame) override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    void O_completed(const std::string& url, const HttpResponse& response);
    void DecideUpdate();
    void UpdateResources();
    void OnVersionCheakFinish();
    void StartupLua();
    std::string MakeRootTable();
    void CallStartUp();
    static void CreateDebugConsole();
    static void CheckLandScape();

    static inline Ref<SceneObject> debugConsoleGO;

    std::string editorUrl;
    bool hasRemoteConfig = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace tamrel
