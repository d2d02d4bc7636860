/*
 * Checks files that are downloaded only when asked for, from the queue down to a single HTTP
 * transfer. A file still to come has a pending version record; a caller adds a callback to it and
 * puts it into a download queue, and the record moves from the pending to the local versions once
 * the file is in place. The server plays back faults in the order given, so the tests can count
 * attempts. The last test drives the transfer object alone.
 */
#include "base/compression.h"
#include "resources/update/curle_engine.h"
#include "update_fixture.h"

namespace tamrel {
namespace {

using namespace testing;
using enum VersionFileObject::MyWebErrorCode;

class OnDemand : public UpdateFixture {
protected:
    OnDemand() {
        content.Write("pack.json", R"({"onDemand": ["lazy/*"], "packaged": ["shipped"]})");
        for (const char* name : {"lazy/a", "lazy/b", "shipped"}) content.Write(fmt::format("files/{}", name), body);
        content.Publish(folder / "app");
        Update();
    }

    VersionRef Ask(std::string_view name, DownloadQueue& queue) {
        const VersionRef record = Downloads().GetVersionFileObject(name);
        // True means that the file is still to be fetched and the record must be queued. For a
        // file that is already there the callback has run at once and there is nothing to queue.
        if (record->AddCallback(count)) queue.Add(record);
        return record;
    }

    void AwaitSettled(std::string_view name) {
        // The pending record goes when the file has arrived, but also when it is given up, so this
        // alone does not prove success.
        WaitUntil([&] { return !Downloads().GetVersionFileObject(name); });
    }

    const Bytes body = Bytes(100'000, 'x');
    // Built from body, which must therefore stay declared above it.
    const std::string pathOfA = content.PathOf("lazy/a", body);
    // Atomic, so that a callback on a download thread can count while the test reads.
    std::atomic<int> arrivals = 0;
    const VersionFileObject::Arrival count = [this](VersionFileObject&) { ++arrivals; };
};

TEST_F(OnDemand, AFileArrivesThroughBadAnswersAndIsNotPendingAtTheNextStart) {
    EXPECT_FALSE(FileExists(Local("lazy/a")));
    for (const HttpFault& fault : {HttpFault{.cutAfter = 10}, {.corruptAt = 5}, {.status = 500}, {.stallAfter = 10}})
        server.Fail(pathOfA, fault);
    const VersionRef record = Ask("lazy/a", Downloads().imList);
    WaitUntil([&] {
        // The fourth answer stalls and is given up only as the test clock moves on. Moving it
        // before the fourth request could cut the earlier attempts short.
        if (server.Count(pathOfA) == 4) clock.Advance(1);
        return record->IsDownFinish();
    });
    AwaitSettled("lazy/a");
    EXPECT_LOGGED("expected the MD5");
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ReadFile(Local("lazy/a")), body);
    // The file is there, so the callback runs within the call and the count goes to 2.
    EXPECT_FALSE(record->AddCallback(count));
    EXPECT_EQ(arrivals, 2);

    Update();
    EXPECT_EQ(Downloads().GetVersionFileObject("lazy/a"), nullptr);
    EXPECT_NE(Downloads().GetVersionFileObject("lazy/b"), nullptr);
}

TEST_F(OnDemand, AFileDeletedOrCutShortSinceItArrivedComesAgainAtTheNextStart) {
    Ask("lazy/a", Downloads().imList);
    AwaitSettled("lazy/a");
    RemoveFile(Local("lazy/a"));
    // Too short for its record, so the update fetches it from the server instead of waiting for
    // somebody to ask, and the record no longer points into the package.
    WriteFile(Local("shipped"), "cut");
    Update();
    EXPECT_NE(Downloads().GetVersionFileObject("lazy/a"), nullptr);
    EXPECT_EQ(server.Count(content.PathOf("shipped", body)), 1u);
    EXPECT_EQ(ReadFile(Local("shipped")), body);
    EXPECT_FALSE(Downloads().GetLocalVersion("shipped")->zipLoad);
}

TEST_F(OnDemand, CopiesOfARecordDownloadSideBySideAndCallBackOnce) {
    // Each answer stops after 500 bytes, which keeps all three transfers open at once until
    // Release.
    server.Fail(pathOfA, {.stallAfter = 500}, 3);
    for (int i = 0; i < 3; ++i) Ask("lazy/a", Downloads().imList1);
    AwaitRequests(pathOfA, 3);
    server.Release();
    AwaitSettled("lazy/a");
    // Settled means that one copy is done. The others must have ended too before the folder for
    // unfinished files is checked.
    Downloads().CloseThread();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ReadFile(Local("lazy/a")), body);
    EXPECT_THAT(ListFiles(Local(".incoming")), IsEmpty());
}

TEST_F(OnDemand, AMissingFileIsDroppedAndAStuckOneHoldsUpNoOtherQueue) {
    server.Fail(pathOfA, {.stall = true});
    server.Fail(content.PathOf("lazy/b", body), {.status = 404});
    Ask("lazy/a", Downloads().imList);
    // The stalled file sits in another queue, so the 404 for this one must be handled without
    // waiting for it.
    Ask("lazy/b", Downloads().imList2);
    AwaitSettled("lazy/b");
    PacketDownLoadMgr::Reset();
    EXPECT_EQ(arrivals, 0);
    EXPECT_THAT(ListFiles(Local("lazy")), IsEmpty());
}

TEST_F(OnDemand, APackagedFileCanBeFetchedAgainOnce) {
    const VersionRef record = Downloads().GetLocalVersion("shipped");
    WriteFile(Local("shipped"), "damaged");
    ASSERT_TRUE(record->ReDownLoad(count));
    // Only the first call returns true, so only one caller queues the record; after the repeat it
    // stays false for good.
    EXPECT_FALSE(record->ReDownLoad(count));
    EXPECT_FALSE(record->AddCallback(count));
    Downloads().ReDownload(record);
    WaitUntil([&] { return arrivals == 1; });
    EXPECT_EQ(ReadFile(Local("shipped")), body);
    EXPECT_FALSE(record->zipLoad);
    EXPECT_FALSE(record->ReDownLoad(count));
}

TEST_F(OnDemand, ARecordCanBeFetchedOnTheCallersThread) {
    const VersionRef record = Downloads().GetVersionFileObject("lazy/a");
    int64_t size = 0, total = 5;
    const auto fetch = [&] { return record->NeedDownLoad(*Downloads().localVersionFile, 5000, size, total); };
    server.Fail(pathOfA, {.status = 404});
    server.Fail(pathOfA, {.cutAfter = 10});
    EXPECT_EQ(fetch(), NotFount);
    EXPECT_EQ(fetch(), ReDOWNLOADING);
    EXPECT_EQ(fetch(), FINSIH);
    EXPECT_EQ(ClaimLogged("下载失败"), 2);
    EXPECT_EQ(size, 100'000);
    // The total is added to, not set: 5 from the start, 10 from the cut answer and 100'000 from
    // the complete one. The size is that of the last answer alone.
    EXPECT_EQ(total, 100'015);
    EXPECT_EQ(Downloads().GetLocalVersion("lazy/a"), record);
}

TEST_F(OnDemand, LoadByteReadsAndUnpacks) {
    WriteFile(Local("map/1.bytes"), Compress("cells"));
    EXPECT_EQ(PacketDownLoadMgr::LoadByte("map/1", ".bytes", true), "cells");
    EXPECT_EQ(PacketDownLoadMgr::LoadByte("map/1", ".bytes", false), Compress("cells"));
    EXPECT_EQ(PacketDownLoadMgr::LoadByte("map/2", ".bytes", true), std::nullopt);
    // A path that leads out of the data folder raises an error, while a missing file merely gives
    // no value.
    EXPECT_FAILS(PacketDownLoadMgr::LoadByte("../so", ".v", false), "../so.v");
}

TEST(RangeTransfer, IsRepeatedUntilItEnds) {
    HttpServer server;
    server.Serve("/pack", "0123456789");
    CURLE_Engine transfer;
    transfer.Reset();
    transfer.AddURL(server.Url("/pack"));
    transfer.KeepALIVE();
    for (const auto& [range, bytes] : {std::pair{"0-3", "0123"}, {"6-9", "6789"}}) {
        transfer.AddRange(range);
        // A fresh buffer for each range, so the second answer does not follow the first in
        // GetData.
        transfer.CreateMemoryStream();
        EXPECT_EQ(transfer.Perform(true), 0);
        EXPECT_EQ(transfer.http_code, 206);
        EXPECT_EQ(transfer.contentLength, 4);
        EXPECT_EQ(transfer.GetData(), bytes);
    }
    // Perform(true) keeps the connection object for the next range, so two transfers leave one
    // alive.
    EXPECT_EQ(CURLE_Engine::LiveCount(), 1u);

    // From a server that sends the whole file, only the range is kept.
    server.Fail("/pack", {.ignoreRange = true}, HttpServer::kAlways);
    // Both ends belong to the range, so "3-3" is the single byte "3".
    for (const auto& [range, bytes] : {std::pair{"0-3", "0123"}, {"6-9", "6789"}, {"3-3", "3"}}) {
        transfer.AddRange(range);
        transfer.CreateMemoryStream();
        EXPECT_EQ(transfer.Perform(true), 0) << range;
        EXPECT_EQ(transfer.http_code, 200);
        EXPECT_EQ(transfer.GetData(), bytes);
    }

    server.Refuse(true);
    // Perform(false) ends the transfer object even on failure. The status is 0, not the 200 left
    // from before, and a further Perform raises an error.
    EXPECT_NE(transfer.Perform(false), 0);
    EXPECT_EQ(transfer.http_code, 0);
    EXPECT_EQ(CURLE_Engine::LiveCount(), 0u);
    EXPECT_FAILS(transfer.Perform(true), "after its end");
}

}  // namespace
}  // namespace tamrel
