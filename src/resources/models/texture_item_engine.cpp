/*
 * Turns the entries of one texture pack into textures, from the local copy where it holds them and
 * from the server otherwise. GetTexdure creates an entry and En routes it: to a waiting list until
 * the index is open, to the reader, or to the fetcher, whose receiver stores the bytes and then
 * posts the same read. The reader decodes, and the main thread makes the texture. The mutex guards
 * the maps, the waiting list and the reader pointer, which is null once the pack is closed. Init
 * needs the pack to be owned by a shared_ptr already.
 */
#include "resources/models/texture_item_engine.h"

#include "base/clock.h"
#include "base/limits.h"
#include "base/log.h"
#include "base/path.h"
#include "core/config/config.h"
#include "engine/io/job_pool.h"
#include "resources/models/local_pack.h"
#include "resources/models/range_fetcher.h"
#include "resources/update/packet_down_load_mgr.h"

namespace tamrel {

TextureItemEngine::TextureItemEngine(std::string name, Filter mode, JobPool* reader)
    : name(std::move(name)), fileName(this->name + std::string(kPackExtension)), mode(mode), reader(reader) {}

TextureItemEngine::~TextureItemEngine() = default;

void TextureItemEngine::Init() {
    base = PathUnder(Config::PlatformFolder(), name);
    // Must precede LoadingQueue, so that the fetcher and recordComplete are in place when
    // LoadBytes serves the waiting entries.
    ConnectToServer();
    PacketDownLoadMgr& downloads = PacketDownLoadMgr::Instance();
    const std::string indexFile = base + std::string(kPackIndexExtension);
    if (const auto pending = downloads.GetVersionFileObject(name + std::string(kPackIndexExtension))) {
        // What the local copy holds is of another version.
        RemoveFile(base + std::string(kPackProgressExtension));
        const auto onArrival = [self = weak_from_this()](VersionFileObject&) {
            if (const auto pack = self.lock()) pack->LoadingQueue();
        };
        if (pending->AddCallback(onArrival)) downloads.imList2.Add(pending);
    } else if (FileExists(indexFile)) {
        LoadingQueue();
    } else {
        LogInfo("{}  不存在", indexFile);
    }
}

void TextureItemEngine::ConnectToServer() {
    PacketDownLoadMgr& downloads = PacketDownLoadMgr::Instance();
    const auto zipFile = downloads.GetVersionFileObject(fileName);
    if (zipFile)
        recordComplete = [zipFile, table = downloads.localVersionFile] {
            zipFile->zipLoad = false;
            table->AddVersion(zipFile);
        };
    const auto record = zipFile ? zipFile : downloads.GetLocalVersion(fileName);
    // Without a record there is no fetcher, and only entries that the local copy holds can be
    // read.
    if (!record) return;
    const std::lock_guard lock(mutex);
    fetcher = std::make_unique<RangeFetcher>(record->Url(), [this] { RequestSave(); });
}

void TextureItemEngine::LoadingQueue() {
    const std::lock_guard lock(mutex);
    if (reader) reader->Post([self = shared_from_this()] { self->LoadBytes(); });
}

void TextureItemEngine::LoadBytes() {
    // Opened before the lock is taken, so that callers of GetTexdure do not wait for the disk.
    auto opened = std::make_shared<LocalPack>(base);
    const std::lock_guard lock(mutex);
    // Set before the loop, or En would put each entry straight back on the waiting list.
    local = std::move(opened);
    for (Entry& entry : std::exchange(waitingForIndex, {})) En(std::move(entry));
    // An earlier run may have ended between the last entry and saying so.
    if (recordComplete) RequestSave();
}

TextureItemEngine::Entry TextureItemEngine::GetTexdure(int index) {
    const std::lock_guard lock(mutex);
    // The caller has yet to add itself as a user, so an entry that was idle must not be released
    // in between.
    removeDic.erase(index);
    Entry& entry = textureDic[index];
    if (!entry) En(entry = std::make_shared<TextureItemData>(weak_from_this(), index, mode));
    return entry;
}

// The caller holds the mutex. An entry that is neither held nor fetchable is logged and stays
// unfinished.
void TextureItemEngine::En(Entry entry) {
    if (!reader) return;
    if (!local) return waitingForIndex.push_back(std::move(entry));
    const MyFileInfo* place = local->Find(entry->index);
    if (place && local->Holds(entry->index)) return AddLoading(std::move(entry));
    if (!place || !fetcher) return LogInfo("{} {}", fileName, entry->index);
    // Runs on a download thread, without the mutex, so the disk write holds up nobody. The plain
    // this is enough because destroying the fetcher joins its threads.
    fetcher->Fetch(*place, [this, entry](ByteView bytes) {
        local->Write(entry->index, bytes);
        const std::lock_guard lock(mutex);
        if (reader) AddLoading(entry);
    });
}

// The caller holds the mutex and has found reader set. The job shares ownership of the pack and
// the entry until it has run.
void TextureItemEngine::AddLoading(Entry entry) {
    reader->Post([self = shared_from_this(), entry = std::move(entry)] { self->ReadTextureInfo(entry); });
}

void TextureItemEngine::ReadTextureInfo(const Entry& entry) {
    try {
        entry->decoded = PackEntry::Read(local->Read(entry->index), Limits::Current().pictureSide);
        EngineMainThreadDispatcher::Enqueue1(entry);
    } catch (const std::exception& failure) {
        LogError("{} {}: {}", fileName, entry->index, failure.what());
        // Otherwise En would find the entry held and read the same bad bytes again instead of
        // fetching it.
        local->Forget(entry->index);
        RequestSave();
        // Once only, because the server's own copy may be what is wrong.
        const std::lock_guard lock(mutex);
        if (!std::exchange(entry->fetchedAgain, true)) En(entry);
    }
}

// Must not take the mutex: it runs on a download thread as that ends, and Fetch may be joining the
// thread while the caller of En holds the mutex. The flag merges requests, so ten made before the
// main thread gets here cause one save.
void TextureItemEngine::RequestSave() {
    if (saveQueued.exchange(true)) return;
    EngineMainThreadDispatcher::EnqueueThread([self = weak_from_this()] {
        const auto pack = self.lock();
        if (!pack || pack->Closed()) return;
        // First, so that an entry which arrives during the save asks for another.
        pack->saveQueued = false;
        // The local copy is open by now, since downloads, reads and LoadBytes itself ask for a
        // save only after it is set.
        if (pack->local->SaveList() && pack->recordComplete) pack->recordComplete();
    });
}

// TextureItemData calls this with its users' lock held, so that lock comes before the mutex. Code
// that holds the mutex must therefore not call AddFinish or RemoveObjectRef.
void TextureItemEngine::SetIdle(const TextureItemData& entry, bool idle) {
    const std::lock_guard lock(mutex);
    // A released entry must not speak for the one that has its key now.
    const auto live = textureDic.find(entry.index);
    if (live == textureDic.end() || live->second.get() != &entry) return;
    if (idle)
        removeDic[entry.index] = Clock::Now();
    else
        removeDic.erase(entry.index);
}

void TextureItemEngine::CallRemoveList(std::deque<Entry>& removeList) {
    const std::lock_guard lock(mutex);
    std::erase_if(removeDic, [&, now = Clock::Now()](const auto& idle) {
        const auto [index, since] = idle;
        // An unfinished entry stays, however long it has been idle, because work on it may still
        // be under way. The lookup cannot fail: a key is in removeDic only while textureDic has it
        // too.
        if (now - since <= kKeepSeconds || !textureDic.at(index)->finish) return false;
        // Ownership moves to the caller's list; the texture is not destroyed here.
        removeList.push_back(std::move(textureDic.extract(index).mapped()));
        return true;
    });
}

bool TextureItemEngine::Closed() const {
    const std::lock_guard lock(mutex);
    return !reader;
}

void TextureItemEngine::ClearTexture() {
    std::unique_lock lock(mutex);
    // Closes the pack: from here on En and the receivers post no more reads, and Call makes no
    // texture.
    reader = nullptr;
    removeDic.clear();
    const auto entries = std::exchange(textureDic, {});
    const auto opened = local;
    auto running = std::move(fetcher);
    lock.unlock();

    // Joins the download threads, whose receivers take the mutex, so it would deadlock if the lock
    // were still held.
    running.reset();
    // Only now has the last Write ended, so this save includes it.
    if (opened) Guarded([&] { opened->SaveList(); });
    for (const auto& [index, entry] : entries) entry->RemoveTextureAndMaterial();
}

}  // namespace tamrel
