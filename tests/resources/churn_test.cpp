/*
 * Puts the resource systems under random load and checks that nothing outlives it. The main thread
 * asks for assets, instances, models and sounds, keeps a release function for each, and calls
 * these in random order while a second thread walks over map tiles. After each restart, and at
 * last by time alone, bundles and textures must be back to where they began, and so must the
 * threads at the end.
 */
#include <filesystem>
#include <random>

#include "engine/assets/data_asset.h"
#include "engine/io/job_pool.h"
#include "formats/offset_table.h"
#include "resources/audio/audio_system.h"
#include "resources/models/model_system.h"
#include "resources/pools/engine_asset_object.h"
#include "resources/pools/scene_object_pool_lua.h"
#include "resources/streaming_fixture.h"
#include "support/media_files.h"

namespace tamrel {
namespace {

// The limits serve both publishing and drawing, so each random name is one that the server has.
constexpr int kKinds = 6, kTiles = 40;

/// A game that asks for things at random and gives them up at random, mostly before they have arrived.
class Churn : public StreamingTest {
protected:
    using Release = std::function<void()>;

    void PublishEverything() {
        std::map<int32_t, PackEntry> tiles;
        for (int key = 0; key < kTiles; ++key) tiles[key] = PackEntry::Of(Picture(4, 4));
        const TexturePackFiles pack = WriteTexturePack(tiles);
        Files files;
        const auto add = [&](const std::string& path, const Files& assets) {
            files.emplace_back(path + ".tamrel", BundleBytes(path, assets));
        };
        for (int i = 0; i < kKinds; ++i) {
            add(fmt::format("ui{}", i), {{"cell.json", R"({"components": {"BridgingClass": {}}})"}, {"icon.png", png}});
            add(fmt::format("role{}", i), {{"offset.bytes", WriteOffsetTable({{"walk", {{}}}})}, {"walk_0.png", png}});
            add(fmt::format("audio/{}", i), {{fmt::format("{}.wav", i), WriteWav(Tone(0.01))}});
            // One pack is served under six names, so a tile key means the same in each of them.
            files.emplace_back(fmt::format("scenemap1/Tiles{}.zip", i), pack.pack);
            files.emplace_back(fmt::format("scenemap1/Tiles{}.byteszip", i), pack.index);
        }
        Publish(files);
    }

    // From 0 to limit - 1, so the limit must be positive. Only the main thread may draw here, as
    // the generator has no lock; the tile walker brings its own.
    int Below(int limit) { return static_cast<int>(random() % limit); }

    Release AskForAsset() {
        const auto handle = std::make_shared<EngineAssetObjectCallBackD>();
        // Of the four kinds of request only this one counts arrivals, so Play waits for these
        // assets alone.
        handle->Init<Texture>(fmt::format("ui{}", Below(kKinds)), "icon", [this](Texture&) { ++arrivals; });
        return [handle] { handle->PutPool(); };
    }

    Release AskForInstance() {
        const auto request = EnginePoolMgr::LoadPool(fmt::format("ui{}", Below(kKinds)), "cell");
        request->AddFinish({}, "");
        // The way of release is drawn now, not when it is called: 1 gives the instance back, 0
        // deletes it.
        return [request, keep = Below(2)] { keep ? request->PutObject() : request->DeleteObject(); };
    }

    Release AskForModel() {
        const auto model = ModelSystem::Instance().GetModelItem(fmt::format("role{}.tamrel", Below(kKinds)));
        const ModelData::Listener user = [](ModelData& loaded) { loaded.GetAnimsByName("walk"); };
        model->AddFinish(user);
        // The listener given to AddFinish is kept for the release, as a user is removed by its
        // listener.
        return [model, user] { model->RemoveObjectRef(user); };
    }

    Release AskForSound() {
        // Made on demand, since a restart destroys the root objects.
        if (!AudioSystem::Instance) SceneObject::New("Audio").AddComponent<AudioSystem>();
        const Ref<AudioPlayItem> player = AudioSystem::Instance->GetEffectAudio();
        player->Set2DProperty(std::to_string(Below(kKinds)), 1, AudioPlayItem::kRepeat, 0, 1);
        return [player] {
            // A restart may have destroyed the player while its release function was still held.
            if (player) player->PutPool();
        };
    }

    /// On a thread of its own, as the tile map asks.
    static std::jthread WalkOverTiles(unsigned seed) {
        // The packs are captured on the calling thread, so the walker never goes through
        // ModelSystem::Instance() itself. The destructor of the jthread asks it to stop and joins
        // it, so it walks on until the caller's scope ends.
        return std::jthread([packs = ModelSystem::Instance().packs, seed](const std::stop_token& stop) {
            std::minstd_rand steps(seed);
            const TextureItemData::Listener user = [](TextureItemData& entry) { EXPECT_EQ(entry.w, 4); };
            for (; !stop.stop_requested(); std::this_thread::yield()) {
                // The generator yields less than 2^31, so the casts stay positive.
                const auto entry = packs->GetTextureItemTile(int(steps() % kKinds))->GetTexdure(int(steps() % kTiles));
                entry->AddFinish(user);
                entry->RemoveObjectRef(user);
            }
        });
    }

    /// Until so many assets have arrived, however slow the machine is.
    void Play(int arrivalsWanted) {
        constexpr std::array kAsks{&Churn::AskForAsset, &Churn::AskForInstance, &Churn::AskForModel,
                                   &Churn::AskForSound};
        arrivals = 0;
        WaitUntil([&] {
            held.push_back((this->*kAsks[Below(kAsks.size())])());
            // Draws 0, 1 or 2, one on average, so what is held does not simply pile up with each
            // request.
            for (int left = Below(3); left > 0 && !held.empty(); --left) {
                // Swapping with the last element makes removal from the middle a pop_back.
                std::swap(held[Below(int(held.size()))], held.back());
                held.back()();
                held.pop_back();
            }
            if (Below(20) == 0) server.Fail("*", Below(2) ? HttpFault{.status = 503} : HttpFault{.cutAfter = 5});
            // About one step in thirty lasts four seconds, longer than the three for which unused
            // models and tiles are kept, so some expire in mid-play.
            Step(1, Below(30) == 0 ? 4 : kFrame);
            return arrivals >= arrivalsWanted;
        });
    }

    // Linux lists each thread of the process as one entry in this directory.
    static size_t Threads() { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); }

    const Bytes png = EncodePng(Picture(2, 2));
    std::minstd_rand random{7};
    std::vector<Release> held;
    int arrivals = 0;
};

TEST_F(Churn, LeavesNoBundleTextureOrThread) {
    // Asked for before the threads are counted, so that what it starts is part of the baseline.
    Service<JobPool>();
    PublishEverything();
    const size_t textures = CountOf<Texture>();
    const auto nothingIsLeft = [&] { return Bundle::All().empty() && CountOf<Texture>() == textures; };
    const auto threadsOfTheClient = [&] {
        // The server lives in this process too, so it refuses connections before the threads are
        // counted.
        server.Refuse(true);
        return Threads();
    };
    const size_t threads = threadsOfTheClient();
    server.Refuse(false);

    for (unsigned run = 1; run <= 8; ++run) {
        const std::jthread walker = WalkOverTiles(run);
        Play(1 + Below(15));
        // The walker is still running here, and held keeps the release functions of this run,
        // which later runs call after the restart.
        Restart();
        EXPECT_TRUE(nothingIsLeft());
    }

    // Without a restart, time alone must do.
    {
        const std::jthread walker = WalkOverTiles(9);
        Play(30);
    }
    // This includes what is left over from the eight restarted runs.
    for (const Release& release : held) release();
    WaitUntil([&] {
        Step(1, 5);
        return nothingIsLeft();
    });
    Restart();
    // Threads may take a while to end, so the count is polled.
    WaitUntil([&] { return threadsOfTheClient() == threads; });
}

}  // namespace
}  // namespace tamrel
