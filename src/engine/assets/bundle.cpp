/*
 * Reads bundle files into memory and gives each Bundle an AssetStore over its entries. Load and
 * Read work at once; LoadAsync reads on a worker, and then the main thread creates the Bundle from
 * the result. The constructor adds the bundle to a shared list ordered by age, which Find and All
 * search from the newest. Dispose takes it off that list and drops the store, and from then on
 * Assets throws.
 */
#include "engine/assets/bundle.h"

#include <mutex>

#include "base/file.h"
#include "base/path.h"
#include "engine/io/job_pool.h"
#include "engine/scene/engine.h"

namespace tamrel {

struct Bundle::Contents {
    Contents(const std::string& path, uint64_t offset) {
        const File source(path, File::Mode::Read);
        const Bytes header = source.ReadAt(offset, BundleFile::kHeaderSize);
        // Puts the place into error messages: "game.dat" for a bundle at the start of the file,
        // "game.dat at offset 4096" for one further in.
        Within(offset == 0 ? path : fmt::format("{} at offset {}", path, offset), [&] {
            body = source.ReadAt(offset + header.size(), BundleFile::BodySize(header));
            file = BundleFile::Read(header, body);
        });
    }

    explicit Contents(ByteView whole) {
        const ByteView header = whole.substr(0, BundleFile::kHeaderSize);
        // Bytes after the body are ignored, while too few are an error.
        if (whole.size() - header.size() < BundleFile::BodySize(header)) throw Error("the bundle is cut short");
        body = whole.substr(header.size(), BundleFile::BodySize(header));
        file = BundleFile::Read(header, body);
    }

    // Declared before `file` so that it is destroyed after it. The store needs the entries' bytes
    // for as long as it lives.
    Bytes body;
    BundleFile file;
};

namespace {

struct LoadedBundles {
    std::vector<Ref<Bundle>> oldestFirst;
};

/// A read that a worker does ahead of time, or the main thread when it needs the result sooner.
class SharedRead {
public:
    SharedRead(std::string file, uint64_t offset) : file(std::move(file)), offset(offset) {}

    // The lock is held for the whole read. If the main thread calls while a worker is reading, it
    // waits for that result; if it comes first, the worker later finds `started` set and returns.
    void Run() {
        const std::lock_guard lock(mutex);
        if (std::exchange(started, true)) return;
        try {
            contents = std::make_shared<Bundle::Contents>(file, offset);
        } catch (const std::exception& error) {
            // The error is kept as text so that it does not escape on the worker; Finish throws it
            // again for the caller.
            failure = error.what();
        }
    }

    // Moves the contents into the bundle, so this is for a single call per read.
    Bundle& Finish() {
        Run();
        if (!contents) throw Error("{}", failure);
        return Create<Bundle>(std::move(contents));
    }

private:
    const std::string file;
    const uint64_t offset;
    std::mutex mutex;
    bool started = false;
    std::shared_ptr<const Bundle::Contents> contents;
    std::string failure;
};

/// Keeps requests, and with them their handlers, on the main thread while workers read.
struct PendingReads {
    std::map<const SharedRead*, std::shared_ptr<LoadRequest>> requests;
};

/// Of the source file, where the bundle was made from one; of the folder otherwise.
std::string OriginOf(const BundleFile& file) {
    // A path "ui/hello" with the single entry "Hello" counts as made from one file and gives
    // "ui/". A path "ui" with several entries gives "ui/" as well, so messages name the source
    // file in both cases.
    const bool single = file.entries.size() == 1 && EqualsIgnoringCase(file.entries[0].name, FileNameOf(file.path));
    const std::string_view folder = single ? FolderOf(file.path) : file.path;
    return folder.empty() ? "" : fmt::format("{}/", folder);
}

}  // namespace

// `contents` is declared before `store`, so it is set first and destroyed last. The initialisers
// read the member because the parameter has been moved from.
Bundle::Bundle(std::shared_ptr<const Contents> contents)
    : contents(std::move(contents)),
      store(std::make_unique<AssetStore>(OriginOf(this->contents->file), this->contents->file.entries)) {
    name = this->contents->file.path;
    Service<LoadedBundles>().oldestFirst.emplace_back(this);
}

Bundle::~Bundle() = default;

Bundle& Bundle::Load(const std::string& file, uint64_t offset) {
    return Create<Bundle>(std::make_shared<Contents>(file, offset));
}

Bundle& Bundle::Read(ByteView bytes) {
    return Create<Bundle>(std::make_shared<Contents>(bytes));
}

std::shared_ptr<LoadRequest> Bundle::LoadAsync(std::string file, uint64_t offset) {
    const auto read = std::make_shared<SharedRead>(std::move(file), offset);
    auto request = std::make_shared<LoadRequest>([read]() -> Object* { return &read->Finish(); });
    // Must come before the job is posted: the completion on the main thread takes the request out
    // of this map and relies on finding it.
    Service<PendingReads>().requests[read.get()] = request;
    // The main thread's queue is looked up here, on the calling thread, and not on the worker.
    Service<JobPool>().Post([read, &mainThread = Engine::Current().MainThread()] {
        read->Run();
        // The extracted node keeps the request alive until Complete returns.
        mainThread.Post([read] { Service<PendingReads>().requests.extract(read.get()).mapped()->Complete(); });
    });
    return request;
}

std::vector<Bundle*> Bundle::All() {
    // Callers get a copy, so they may load or unload bundles while going through it.
    const auto& bundles = Service<LoadedBundles>().oldestFirst;
    return {bundles.rbegin(), bundles.rend()};
}

Bundle* Bundle::Find(std::string_view path) {
    const std::string wanted = NormalBundlePath(path);
    for (Bundle* bundle : All())
        if (bundle->contents->file.path == wanted) return bundle;
    return nullptr;
}

AssetStore& Bundle::Assets() {
    if (!store) throw Error("the bundle \"{}\" has been unloaded", name);
    return *store;
}

std::shared_ptr<LoadRequest> Bundle::LoadAssetAsync(std::string assetName, const TypeInfo& type) {
    // Holds a reference that turns null if the bundle is destroyed first, and the request then
    // yields null. `type` is captured by reference and must outlive the request.
    auto request = std::make_shared<LoadRequest>([self = Ref(this), assetName = std::move(assetName), &type] {
        return self ? self->Assets().Load(assetName, type) : nullptr;
    });
    Engine::Current().MainThread().Post([request] { request->Complete(); });
    return request;
}

std::vector<std::string> Bundle::AssetNames() {
    std::vector<std::string> names;
    for (const BundleEntry& entry : Assets().Entries()) names.emplace_back(entry.name);
    return names;
}

void Bundle::Unload(bool withLoadedObjects) {
    // Has to happen before Destroy, since dropping the store also destroys the objects that it
    // still owns.
    if (store && !withLoadedObjects) store->Abandon();
    Destroy(this);
}

void Bundle::Dispose() {
    // Leaves the list first, so that Find and All no longer return this bundle while its assets
    // are being destroyed.
    std::erase(Service<LoadedBundles>().oldestFirst, this);
    Retire();
    store.reset();
}

}  // namespace tamrel
