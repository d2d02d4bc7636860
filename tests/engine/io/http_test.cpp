/*
 * Runs the HTTP client against a local test server. A request started on the client ends in a
 * callback that appends to the shared list of responses, and the test thread drives those
 * callbacks by delivering the mailbox. Faults are set on the server before the request that should
 * meet them. The last tests go round the client: they use libcurl directly, fetch on the calling
 * thread, or read packaged files.
 */
#include "base/clock.h"
#include "base/file.h"
#include "engine/io/curl_easy.h"
#include "engine/io/http_client.h"
#include "support/expect.h"
#include "support/http_server.h"
#include "support/temp_folder.h"
#include "support/wait.h"

namespace tamrel {
namespace {

class Http : public testing::Test {
protected:
    Http() { server.Serve("/file", "0123456789"); }

    HttpDownload Start(HttpRequest request) {
        return client->Get(std::move(request), [this](HttpResponse& response) { responses.push_back(response); });
    }

    // Each poll delivers the mailbox first, because the completion callback has to run before
    // there is a response to return. It gives the newest response, so with several downloads in
    // flight the one waited for must be the last to complete.
    HttpResponse Finish(const HttpDownload& download) {
        WaitUntil([&] { return mailbox.Deliver(), download.IsDone(); });
        return responses.at(responses.size() - 1);
    }

    HttpResponse Get(HttpRequest request) { return Finish(Start(std::move(request))); }

    TempFolder folder;
    HttpServer server;
    const std::string url = server.Url("/file");
    Mailbox mailbox;
    // Held in an optional so that a test can destroy the client early, while the mailbox and
    // server live on.
    std::optional<HttpClient> client{mailbox};
    std::vector<HttpResponse> responses;
};

TEST_F(Http, GivesStatusHeadersAndBodyWhateverTheStatus) {
    server.Fail("/old", {.status = 302, .header = "Location: /file"});
    const HttpResponse moved = Get({server.Url("/old?v=1"), {{"X-Token", "abc"}}});
    EXPECT_EQ(moved.error, "");
    EXPECT_EQ(moved.body, "0123456789");
    EXPECT_EQ(moved.Header("content-length"), "10");
    // Entry 0 is the request to the old address, so this checks the query and header as sent
    // before the redirect was followed.
    EXPECT_EQ(server.Requests().at(0).query, "v=1");
    EXPECT_EQ(server.Requests().at(0).headers["x-token"], "abc");

    const HttpResponse missing = Get({server.Url("/missing?secret")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not found");
    // The expected message is built by passing the whole tail to `Url`. It shows that the error
    // names the address without its query, so "secret" does not appear.
    EXPECT_EQ(missing.error, server.Url("/missing: HTTP status 404"));
}

TEST_F(Http, FetchesByteRanges) {
    folder.Write("a b/c", "0123456789");
    server.ServeFolder(folder.Path());
    // Both ends of a range are inclusive, so "2-4" gives three bytes. An end past the ten bytes is
    // clipped, "-2" means the last two, and a start at 10 lies past the end and gives 416.
    const std::tuple<std::string, int, std::string, std::string> cases[] = {
        {"2-4", 206, "234", "bytes 2-4/10"}, {"8-99", 206, "89", "bytes 8-9/10"}, {"7-", 206, "789", "bytes 7-9/10"},
        {"-2", 206, "89", "bytes 8-9/10"},   {"10-12", 416, "", "bytes */10"},
    };
    for (const auto& [range, status, body, announced] : cases) {
        const HttpResponse response = Get({server.Url("//a%20b/c"), {{"Range", "bytes=" + range}}});
        EXPECT_EQ(response.status, status) << range;
        EXPECT_EQ(response.body, body);
        EXPECT_EQ(response.Header("Content-Range"), announced);
    }
}

TEST_F(Http, HoldsNoLongerABodyInMemoryThanItsLimit) {
    server.Fail("/unannounced", {.hideLength = true}, HttpServer::kAlways);
    server.Serve("/unannounced", "0123456789");
    // One path announces its length and the other hides it, so the limit must hold both when the
    // size is known ahead and when it emerges only as bytes arrive.
    for (const std::string path : {"/file", "/unannounced"}) {
        EXPECT_EQ(Get({.url = server.Url(path), .bodyLimit = 10}).body, "0123456789") << path;
        const HttpResponse refused = Get({.url = server.Url(path), .bodyLimit = 9});
        EXPECT_THAT(refused.error, HasSubstr("longer than the 9 bytes that it may have")) << path;
        EXPECT_TRUE(refused.tooLong && refused.body.empty());
    }
}

TEST_F(Http, ReplacesAFileOnlyWithAWholeSuccessfulAnswer) {
    const std::string path = folder.Write("kept", "old");
    const HttpFault faults[] = {{.reset = true}, {.cutAfter = 4}, {.reset = true, .cutAfter = 4}, {.status = 500}};
    for (const HttpFault& fault : faults) {
        // Given without a count, a fault serves one request. The successful download after the
        // loop relies on none being left over.
        server.Fail("/file", fault);
        const HttpResponse response = Get({.url = url, .saveTo = {path}});
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(response.status, fault.status);
        EXPECT_EQ(ReadFile(path), "old");
        // The listing also shows that no partial file stays beside the kept one.
        EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("kept"));
    }
    EXPECT_EQ(Get({.url = url, .saveTo = {path}}).size, 10u);
    EXPECT_EQ(ReadFile(path), "0123456789");
    // "kept" is a file, so nothing can be created below it, and the error has to name the path.
    EXPECT_THAT(Get({.url = url, .saveTo = {path + "/below"}}).error, HasSubstr("kept/below"));
}

TEST_F(Http, ShowsProgress) {
    // The server pauses after 4 of 10 bytes, which makes the fraction 0.4, until it is released.
    // The damaged byte at index 9 is '9' (0x39) with all its bits inverted, 0xC6, and it reaches
    // the body as it was sent.
    server.Fail("/file", {.stallAfter = 4, .corruptAt = 9});
    const HttpDownload download = Start({url});
    WaitUntil([&] { return download.Received() == 4; });
    EXPECT_FLOAT_EQ(download.Fraction(), 0.4f);
    server.Release();
    EXPECT_EQ(Finish(download).body, "012345678\xC6");
    EXPECT_EQ(download.Fraction(), 1);
}

TEST_F(Http, TimesOutByTheInjectedClock) {
    ManualClock clock;
    server.Fail("*", {.stall = true}, HttpServer::kAlways);
    const HttpDownload whole = Start({.url = url, .timeout = 60});
    const HttpDownload stalled = Start({.url = url, .stallTimeout = 10});
    // Both requests must be in flight before time moves. Advancing by 11 passes the stall limit of
    // 10 but not the total of 60; 50 more makes 61 and ends the other.
    WaitUntil([&] { return server.Count("/file") == 2; });
    clock.Advance(11);
    EXPECT_THAT(Finish(stalled).error, HasSubstr("timed out"));
    EXPECT_FALSE(whole.IsDone());
    clock.Advance(50);
    EXPECT_THAT(Finish(whole).error, HasSubstr("timed out"));
}

TEST_F(Http, ACancelledDownloadNeitherCompletesNorSpoilsItsSuccessor) {
    server.Fail("/file", {.stallAfter = 4});
    HttpDownload first = Start({.url = url, .saveTo = {folder / "new/file"}});
    WaitUntil([&] { return first.Received() == 4; });
    first.Cancel();
    // The successor writes to the same path as the cancelled download. One response in the list
    // afterwards means that the cancelled one never called back.
    EXPECT_EQ(Get({.url = url, .saveTo = {folder / "new/file"}}).error, "");
    EXPECT_EQ(responses.size(), 1u);
    EXPECT_EQ(ReadFile(folder / "new/file"), "0123456789");
}

TEST_F(Http, DestroyingTheClientDropsCompletionsOnItsOwnThreadAndLeavesNoFile) {
    server.Fail("/file", {.stallAfter = 4});
    std::thread::id destroyedOn;
    // The deleter runs even though the pointer is null, when the last copy goes. Since the
    // callback holds the witness, it records the thread on which the callback is destroyed.
    std::shared_ptr<void> witness(nullptr, [&](void*) { destroyedOn = std::this_thread::get_id(); });
    // This request cannot succeed, and its completion too must be dropped with the client rather
    // than delivered afterwards.
    Start({"malformed address"});
    const HttpDownload download =
        client->Get({.url = url, .saveTo = {folder / "file"}}, [witness = std::move(witness)](HttpResponse&) {});
    WaitUntil([&] { return download.Received() == 4; });
    client.reset();
    mailbox.Deliver();
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
    EXPECT_THAT(responses, IsEmpty());
    EXPECT_THAT(ListFiles(folder.Path()), IsEmpty());
}

TEST_F(Http, RunsManyRequestsAtOnce) {
    server.Fail("/file", {.stall = true}, 50);
    for (int i = 0; i < 50; ++i) Start({url});
    // The count reaches 50 only if no request waits for another to finish, since every answer is
    // held back until the release.
    WaitUntil([&] { return server.Count("/file") == 50; });
    server.Release();
    WaitUntil([&] { return mailbox.Deliver(), responses.size() == 50; });
    EXPECT_THAT(responses, testing::Each(testing::Field(&HttpResponse::body, "0123456789")));
}

TEST_F(Http, RefusesOtherProtocolsAndForgedHeadersAndIgnoresProxies) {
    const std::string secret = "file://" + folder.Write("secret", "secret");
    // A redirect must not lead to a local file either, so the protocol limit has to cover followed
    // addresses as well as the first one.
    server.Fail("/file", {.status = 302, .header = "Location: " + secret});
    EXPECT_THAT(Get({url}).error, HasSubstr("not supported"));
    EXPECT_THAT(Get({secret}).error, HasSubstr("not supported"));
    EXPECT_THAT(Get({url, {{"A", "b\r\nC: d"}}}).error, HasSubstr("line break"));
    // Nothing is expected to answer at this proxy address, so the next request succeeds only if
    // the variable is ignored.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(Get({url}).error, "");

    EXPECT_TRUE(IsHttpUrl(url));
    for (const char* text : {"", "host/path", "http://", "http://a b/", "ftp://host/"}) EXPECT_FALSE(IsHttpUrl(text));
}

TEST_F(Http, RejectsACertificateThatNobodyVouchesFor) {
    HttpServer impostor(HttpServer::Scheme::SelfSignedHttps);
    impostor.Serve("/", "");
    EXPECT_THAT(Get({impostor.Url("/")}).error, HasSubstr("certificate"));

    // With the peer check turned off the same server answers, so the refusal above was due to the
    // certificate. The count of 1 shows that the refused attempt never got as far as sending its
    // request.
    const CurlEasy trusting = NewCurlEasy();
    SetCurlUrl(trusting.get(), impostor.Url("/"));
    curl_easy_setopt(trusting.get(), CURLOPT_SSL_VERIFYPEER, 0L);
    EXPECT_EQ(curl_easy_perform(trusting.get()), CURLE_OK);
    EXPECT_EQ(impostor.Count("/"), 1u);
}

TEST_F(Http, FetchesOnTheCallingThreadUntilToldToStop) {
    const auto never = [] { return false; };
    server.Refuse(true);
    EXPECT_THAT(FetchNow({url}, never).error, HasSubstr("connect"));
    server.Refuse(false);
    EXPECT_EQ(FetchNow({url}, never).body, "0123456789");
    server.Fail("/file", {.stall = true});
    // The fetch before this one was the first request counted, so the condition turns true once
    // this stalled one has arrived, and it is stopped in mid-flight.
    EXPECT_THAT(FetchNow({url}, [&] { return server.Count("/file") == 2; }).error, HasSubstr("cancelled"));
}

TEST(PackagedFiles, AreReadByPathOrAddress) {
    const TempFolder folder;
    const std::string path = folder.Write("a.ini", "a=1");
    EXPECT_EQ(ReadPackagedFile(path), "a=1");
    EXPECT_EQ(ReadPackagedFile("file://" + path), "a=1");
    EXPECT_EQ(ReadPackagedFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(ReadPackagedFile(folder.Path()), std::nullopt);
}

}  // namespace
}  // namespace tamrel
