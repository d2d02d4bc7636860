#pragma once

#include <deque>
#include <mutex>
#include <unordered_map>

#include "resources/models/texture_item_data.h"

namespace tamrel {

class JobPool;
class LocalPack;
class RangeFetcher;

/// One texture pack. Only the entries that are asked for are fetched, each by a byte range, into a sparse local copy.
/// They are decoded off the main thread. Any thread may ask.
class TextureItemEngine : public std::enable_shared_from_this<TextureItemEngine> {
public:
    using Entry = std::shared_ptr<TextureItemData>;

    /// How long a texture stays after its last user has left.
    static constexpr double kKeepSeconds = 3;

    /// `name` is the pack's path without an extension. It serves nothing without a `reader`, the thread that reads
    /// the local copy, which must last until `ClearTexture`.
    TextureItemEngine(std::string name, Filter mode, JobPool* reader);
    ~TextureItemEngine();

    /// The same entry for as long as it is in use. A new one starts loading.
    Entry GetTexdure(int index);

private:
    friend class TextureItemData;
    friend class TexturePacks;

    // On the main thread.
    void Init();
    void ConnectToServer();
    void CallRemoveList(std::deque<Entry>& removeList);
    void ClearTexture();

    // On any thread.
    bool Closed() const;
    void SetIdle(const TextureItemData& entry, bool idle);
    void LoadingQueue();
    void RequestSave();

    // On the reader's.
    void LoadBytes();
    void ReadTextureInfo(const Entry& entry);

    // With the lock held.
    void En(Entry entry);
    void AddLoading(Entry entry);

    const std::string name, fileName;
    const Filter mode;
    std::string base;       ///< The path of the local files, without an extension.
    Action recordComplete;  ///< Makes the whole pack count as downloaded. Set only while it does not.
    std::atomic<bool> saveQueued = false;

    mutable std::mutex mutex;
    JobPool* reader;  ///< Null once the pack is closed.
    std::unordered_map<int, Entry> textureDic;
    std::unordered_map<int, double> removeDic;  ///< The keys without a user, and since when.
    std::vector<Entry> waitingForIndex;
    std::shared_ptr<LocalPack> local;  ///< Set once the index is loaded.
    std::unique_ptr<RangeFetcher> fetcher;
};

}  // namespace tamrel
