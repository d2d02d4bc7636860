#pragma once

#include "base/callback.h"
#include "resources/bundles/restart_flag.h"
#include "world/scenes/scene_info.h"

namespace tamrel {

/// An empty record for scripts to tell things apart by.
class PointData : public Shared {};

/// The world's switches, its maps, and the soft restart. It outlives restarts.
class BigWorld : public Shared, public RestartFlag {
public:
    enum Entry { kFirstStart, kBackToLogin, kBackToRoleSelection };

    /// What a restart needs of the folders above this one.
    struct RestartHooks {
        /// Logs out of the publisher's SDK when asked to, and stops listening to it.
        Callback<void(bool logOut)> leaveSdk;
        Action tellScripts;
    };

    static BigWorld& Instance();
    static void SetInstance(std::shared_ptr<BigWorld> world);

    static inline RestartHooks restartHooks;
    static inline int EnterType = kFirstStart;
    static inline bool showShadow = false, showBloom = true;
    static inline int machineLevel = 0;
    static inline int widht = 0, height = 0;
    static inline std::shared_ptr<PointData> mainPlayer;

    /// Records the size that the pipeline draws at, and gives it to the screen.
    static void SetWH(int w, int h);

    /// Take the running game down and start it again, within the process.
    static void RestartGame() { Restart(kBackToLogin); }
    static void RestartSelectRole() { Restart(kBackToRoleSelection); }

    /// Starts loading a map's tiles.
    static void GetSceneInfo(int mapId);

    /// Loads a map's walkability. `width` and `height` are in pixels; a height of 0 is not known. The file unpacks to
    /// no more than the map's cells, so that no file makes this take longer than a map of that size would.
    static void GetMapGrid(int mapId, int width, int height);

    std::shared_ptr<SceneInfo> sceneInfo;

    void StartLoadScene(const std::shared_ptr<SceneInfo>& record);
    void LoadUICubeMap(const std::string& path, float intensity) const;
    void LoadCubeMap() const;

    /// Every frame: lets go of the scene records that have been closed for long enough.
    void ClearSceneInfo();
    static void Reset() { SceneInfo::ClearMeshObject(); }

private:
    static void Restart(Entry entry);

    std::vector<std::shared_ptr<SceneInfo>> cacheScenes;
};

}  // namespace tamrel
