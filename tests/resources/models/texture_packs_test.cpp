/*
 * Checks texture packs, whose entries are fetched one by one with HTTP range requests. An entry's
 * bytes go into a local copy of the pack, and a list beside it names the entries already there, so
 * later runs read from disk. Use asks for an entry and Load also steps until it has arrived;
 * request counts then tell a download from a local read. Unused textures are destroyed after a
 * delay, within a time budget for each frame.
 */
#include "resources/models/model_system.h"
#include "resources/streaming_fixture.h"
#include "support/sprite_files.h"

namespace tamrel {
namespace {

constexpr const char* kPack = "scenemap1/Tiles0.zip";

class TexturePackTest : public StreamingTest {
protected:
    using Entry = TextureItemEngine::Entry;

    /// Entry n is n + 1 pixels wide.
    void PublishTiles(int count, uint8_t red = 1) {
        std::map<int32_t, PackEntry> entries;
        // Each entry can be told by its numbers: entry 1 is 2 by 2 pixels with the offset (1, -7).
        for (int key = 0; key < count; ++key) entries[key] = PackEntry::Of(Picture(key + 1, 2, {red, 0, 0}), key, -7);
        files = WriteTexturePack(entries);
        Publish({{kPack, files.pack}, {"scenemap1/Tiles0.byteszip", files.index}});
    }

    Entry Use(int key, int pack = 0) {
        Entry entry = ModelSystem::Instance().packs->GetTextureItemTile(pack)->GetTexdure(key);
        entry->AddFinish(user);
        return entry;
    }

    Entry Load(int key, int pack = 0) {
        Entry entry = Use(key, pack);
        // An entry that is dropped never finishes, so Load is only for entries that are sure to
        // arrive.
        StepUntil([&] { return entry->finish.load(); });
        return entry;
    }

    static std::set<int32_t> Listed() {
        std::set<int32_t> keys;
        // No list file means that no entry has been saved, which gives an empty set.
        if (const std::string list = Local("scenemap1/Tiles0.list"); FileExists(list))
            ReadPackProgress(ReadFile(list), keys);
        return keys;
    }

    TexturePackFiles files;
    int calls = 0;
    const TextureItemData::Listener user = [this](TextureItemData&) { ++calls; };
};

TEST_F(TexturePackTest, AnEntryIsFetchedByItsRangeOnceAndForAllRuns) {
    PublishTiles(3);
    const Entry early = Use(1), entry = Load(1);
    EXPECT_EQ(entry, early);
    // The same listener was added twice before the entry arrived and is still called once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(entry->texture2D->ToPicture(), Picture(2, 2, {1, 0, 0}));
    EXPECT_EQ(entry->texture2D->filter, Filter::Point);
    EXPECT_EQ(Vector2(entry->offsetX, entry->offsetY), Vector2(1, -7));
    const MyFileInfo place = PackIndex::Read(files.index).entries.at(1);
    EXPECT_EQ(server.Requests().back().headers.at("range"),
              fmt::format("bytes={}-{}", place.position, place.position + place.count - 1));

    Restart();
    // The restart destroys the texture although the test still holds the entry. The next Load
    // reads the local pack, so the count stays at 1.
    EXPECT_FALSE(entry->texture2D);
    Load(1);
    EXPECT_EQ(server.Count(UrlOf(kPack)), 1u);
}

TEST_F(TexturePackTest, ANewVersionIsFetchedAfreshAndCountsAsDownloadedOnceComplete) {
    PublishTiles(2);
    Load(0);
    PublishTiles(2, 99);
    // Entry 0 was already on disk from the version before, so the new red value shows that the old
    // bytes are not reused.
    EXPECT_EQ(Load(0)->texture2D->GetPixel(0, 0).r, 99);
    // The pack is recorded as downloaded only when its last entry is there, here entry 1.
    EXPECT_FALSE(IsRecorded(kPack));
    Load(1);
    StepUntil([&] { return IsRecorded(kPack); });
}

TEST_F(TexturePackTest, ATextureGoesThreeSecondsAfterItsLastUserUnlessItIsAskedForAgain) {
    PublishTiles(1);
    const Entry entry = Load(0);
    entry->RemoveObjectRef(user);
    Step(1, 2.9);
    // Asked for again within the three seconds, the same entry is handed out and its countdown
    // ends, as the ten seconds below show.
    EXPECT_EQ(Use(0), entry);
    Step(1, 10);
    entry->RemoveObjectRef(user);
    Step(1, 2.9);
    EXPECT_TRUE(entry->texture2D);
    Step(1, 0.2);
    EXPECT_FALSE(entry->texture2D);
    // Once the texture has gone, a new entry object takes its place, filled from the local pack
    // without another request.
    EXPECT_NE(Load(0), entry);
    EXPECT_EQ(server.Count(UrlOf(kPack)), 1u);
}

TEST_F(TexturePackTest, AFrameDestroysIdleTexturesForAboutThreeMillisecondsAndAtLeastOne) {
    constexpr int kCount = 100;
    Publish({});
    std::map<int, TestFrame> tiles;
    for (int key = 0; key < kCount; ++key) tiles[key] = {Picture(1, 1)};
    WriteLocalPack(Config::PlatformFolder(), "Tiles0", tiles);
    std::vector<Entry> entries;
    for (int key = 0; key < kCount; ++key) entries.push_back(Load(key));
    const auto left = [&] {
        return std::ranges::count_if(entries, [](const Entry& entry) { return entry->texture2D; });
    };

    for (const Entry& entry : entries) entry->RemoveObjectRef(user);
    // No frame runs while the clock jumps, so all 100 textures are overdue at the same time.
    clock.Advance(TextureItemEngine::kKeepSeconds + 1);
    for (const double step : {0.001, 0.0}) {
        // Each destruction seems to take a millisecond, and then none.
        clock.AdvanceOnEachRead(step);
        const auto before = left();
        // The step itself adds no time, so only the clock reads use up the budget.
        Step(1, 0);
        EXPECT_GE(before - left(), 1) << step;
        // At a millisecond for each read, three milliseconds are spent after at most four
        // textures. With a clock that stands still, the budget never runs out and the rest go in
        // one frame.
        EXPECT_LE(before - left(), step > 0 ? 4 : kCount) << step;
    }
    EXPECT_EQ(left(), 0);
}

TEST_F(TexturePackTest, ABadAnswerIsAskedForAgainAndNeverWritten) {
    PublishTiles(6);
    // In turn: an error status, a 206 that carries the whole file, and a body cut short without
    // and with its length announced.
    const HttpFault faults[] = {
        {.status = 503}, {.status = 206, .ignoreRange = true}, {.hideLength = true, .cutAfter = 9}, {.cutAfter = 9}};
    for (int key = 0; const HttpFault& fault : faults) {
        server.Fail(UrlOf(kPack), fault);
        ++key;
        EXPECT_EQ(Load(key)->w, key + 1);
        // Each entry costs two requests, the bad one and the good one, so after the third key the
        // count is 6.
        EXPECT_EQ(server.Count(UrlOf(kPack)), 2u * key);
    }
    // Only one of the four faults is reported in these words.
    EXPECT_EQ(ClaimLogged("the answer holds other bytes than the"), 1);
}

TEST_F(TexturePackTest, AServerThatIgnoresRangesStillGivesEachEntry) {
    PublishTiles(3);
    server.Fail(UrlOf(kPack), {.ignoreRange = true}, HttpServer::kAlways);
    for (int key : {2, 0}) EXPECT_EQ(Load(key)->w, key + 1);
    // The whole pack is sent each time, yet one request for each entry is enough.
    EXPECT_EQ(server.Count(UrlOf(kPack)), 2u);
}

TEST_F(TexturePackTest, AnEntryThatTheServerOrTheIndexLacksIsDropped) {
    PublishTiles(2);
    server.Fail(UrlOf(kPack), {.status = 404});
    const Entry lost = Use(0), unknown = Use(7);
    // The single 404 must have been used up by entry 0 before entry 1 is asked for, or it could
    // hit that one.
    StepUntil([&] { return server.Count(UrlOf(kPack)) == 1; });
    Load(1);
    EXPECT_FALSE(lost->finish || unknown->finish);
    // One request was for entry 0 and one for entry 1. Key 7 is not in the index, so the server is
    // never asked for it.
    EXPECT_EQ(server.Count(UrlOf(kPack)), 2u);
    EXPECT_EQ(LogEntriesWith("scenemap1/Tiles0.zip 7").size(), 1u);
}

TEST_F(TexturePackTest, AnEntryThatDoesNotDecodeLeavesTheListAndIsFetchedOnceMore) {
    PublishTiles(2);
    Load(0);
    Restart();
    // Written after the restart, when no texture is in memory, so the next Load must read the
    // damaged bytes from disk.
    File(Local(kPack), File::Mode::Update).WriteAt(26, "rot");
    EXPECT_EQ(Load(0)->w, 1);
    EXPECT_EQ(ClaimLogged("scenemap1/Tiles0.zip 0"), 1);

    server.Fail(UrlOf(kPack), {.corruptAt = 26}, HttpServer::kAlways);
    Use(1);
    int failures = 0;
    // ClaimLogged is added up over the steps, because the two failures may be logged in different
    // frames.
    StepUntil([&] { return (failures += ClaimLogged("scenemap1/Tiles0.zip 1")) == 2; });
    Restart();
    // Two requests for entry 0, before and after the damage, and two for entry 1, after which it
    // is given up.
    EXPECT_EQ(server.Count(UrlOf(kPack)), 4u);
    EXPECT_THAT(Listed(), testing::ElementsAre(0));
}

TEST_F(TexturePackTest, AMalformedOrMissingIndexLeavesOtherPacksAlone) {
    Publish({});
    WriteLocalPack(Config::PlatformFolder(), "Tiles0", {{4, {Picture(3, 3)}}});
    WriteFile(Local("scenemap1/Tiles1.byteszip"), "\xff\xff\xff\x7f????");
    // The bad packs are asked for first, so an error that stopped the work would also keep entry 4
    // of pack 0 from arriving.
    Use(4, 1);
    Use(4, 2);
    EXPECT_EQ(Load(4)->w, 3);
    EXPECT_LOGGED("scenemap1/Tiles1.byteszip: ");
    EXPECT_EQ(LogEntriesWith("scenemap1/Tiles2.byteszip  不存在").size(), 1u);
}

TEST_F(TexturePackTest, EntriesAskedForAsThreadsEndAndSavesRunAreAllFetchedAndListed) {
    PublishTiles(150);
    // Each entry is asked for only after the one before has arrived, so the loader keeps running
    // out of work and starting again.
    for (int key = 0; key < 150; ++key) Load(key);
    StepUntil([] { return Listed().size() == 150; });
}

TEST_F(TexturePackTest, AStalledTransferDoesNotHoldUpARestart) {
    PublishTiles(5);
    server.Fail(UrlOf(kPack), {.stall = true}, HttpServer::kAlways);
    for (int key = 0; key < 5; ++key) Use(key);
    // Three of the five requests reach the server and stall while two wait. The restart must end
    // the three and drop the two, so the count does not move.
    StepUntil([&] { return server.Count(UrlOf(kPack)) == 3; });
    Restart();
    EXPECT_EQ(server.Count(UrlOf(kPack)), 3u);
    EXPECT_THAT(Listed(), testing::IsEmpty());
}

}  // namespace
}  // namespace tamrel
