#pragma once

#include "engine/assets/bundle.h"
#include "engine/render/texture.h"
#include "resources/bundles/asset_bundle_mgr.h"
#include "resources/pools/engine_pool_mgr.h"
#include "resources/types.h"
#include "support/logged.h"
#include "support/test_framework.h"

namespace tamrel {

/// The framework once the update has finished, with bundles that the test puts into the data folder.
class ResourceTest : public TestFramework {
protected:
    ResourceTest() {
        RegisterResourceTypes(types);
        EnginePoolMgr::Init();
    }

    static std::string Local(std::string_view name) { return fmt::format("{}/{}", Config::PlatformFolder(), name); }

    static inline const Files kNote{{"note.txt", "hello"}};

    static Bytes BundleBytes(const std::string& path, const Files& files = kNote) {
        BundleFile bundle{path};
        for (const auto& [name, bytes] : files) bundle.entries.push_back(EntryOfFile(name, bytes));
        return bundle.Write();
    }

    static void WriteBundle(const std::string& path, const Files& files = kNote) {
        WriteFile(Local(path + ".tamrel"), BundleBytes(path, files));
    }

    static bool Loaded(std::string_view path) { return Bundle::Find(path) != nullptr; }

    /// Until the bundle has been read, and the assets that were asked of it at that moment have arrived.
    void StepUntilLoaded(std::string_view path) {
        StepUntil([&] { return Loaded(path); });
        Step(2, 0);
    }

    template <class T>
    static size_t CountOf() {
        return std::ranges::count_if(ObjectTable::All(), [](Object* object) { return dynamic_cast<T*>(object); });
    }
};

}  // namespace tamrel
