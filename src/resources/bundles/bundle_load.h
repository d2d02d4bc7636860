#pragma once

#include <optional>

#include "engine/assets/bundle.h"

namespace tamrel {

class VersionFileObject;

/// Brings one bundle into memory from wherever its file is: the content server, a packaged pack or the data folder.
/// A damaged file is downloaded again. Subclasses say who waits for the bundle and when it goes. Main thread only.
class BundleLoad : public Shared {
public:
    ~BundleLoad() override;

    /// Relative to the platform folder.
    const std::string path;

    bool IsDone() const { return bundle != nullptr; }

    /// Null while the bundle is not loaded.
    std::shared_ptr<LoadRequest> LoadAssetAsync(std::string name, const TypeInfo& type);

    /// Null while the bundle is not loaded, and for an asset that is missing. One that is malformed is logged too.
    Object* LoadAsset(std::string_view name, const TypeInfo& type);

    /// Unloads the bundle, which is never loaded through this object again.
    void Close();

protected:
    /// Frame models download on a queue of their own, and a missing one is no error.
    enum class Kind { Assets, FrameModel };

    struct Source {
        std::string file;
        uint64_t offset = 0;
    };

    BundleLoad(std::string path, Kind kind) : path(std::move(path)), kind(kind) {}

    /// Downloads the file if need be, and reads it on a worker thread.
    void StartLoad();

    /// Nothing when the file is neither in a packaged pack nor in the data folder.
    std::optional<Source> FindSource() const;
    std::string LocalFile() const;

    /// Unloads the bundle with its objects; one that is still being read goes when it arrives.
    void Unload();

    /// Does nothing when the bundle is closed, being read or loaded, all of which can happen during a download.
    void LoadAsync(const Source& source);

    /// A read has ended, with the bundle or without.
    virtual void OnRead() = 0;

    /// Does nothing when the file has been downloaded in this run already.
    void DownloadAgain();

    Owned<Bundle> bundle;
    bool triedSync = false;

private:
    bool NeedsLoad() const { return !closed && !createRequest && !bundle; }
    void Queue(std::shared_ptr<VersionFileObject> record) const;
    Callback<void(VersionFileObject&)> OnArrival();
    void WebDownLoadFinish();
    void OnRequestDone(LoadRequest& request);

    const Kind kind;
    bool closed = false;
    std::shared_ptr<LoadRequest> createRequest;
};

}  // namespace tamrel
