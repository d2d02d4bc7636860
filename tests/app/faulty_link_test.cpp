/*
 * Puts a faulty link between an HTTP client and a content server, and checks that the plan spoils
 * the first connection and leaves the next one alone.
 */
#include "server/faulty_link.h"

#include <fmt/core.h>

#include "engine/io/http.h"
#include "server/content_server.h"
#include "support/expect.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

TEST(SampleFaultyLink, SpoilsTheConnectionsOfItsPlanAndPassesTheOthers) {
    const TempFolder folder;
    folder.Write("served/file", "0123456789");
    ContentServer server(folder / "served");
    server.Start();

    // A stall only delays the bytes, so the file still arrives; a cut or a reset loses it.
    const struct {
        FaultPlan plan;
        bool arrives;
    } cases[] = {{{.spoiled = 1, .stallPercent = 100}, true},
                 {{.spoiled = 1, .cutPercent = 100, .longestCut = 1}, false},
                 {{.spoiled = 1, .resetPercent = 100}, false}};
    for (const auto& each : cases) {
        // Each case gets a link of its own, so that its first fetch is again the one to be
        // spoiled.
        const FaultyLink link(server.Port(), each.plan);
        const auto fetch = [&] {
            const HttpResponse response =
                FetchNow({fmt::format("http://127.0.0.1:{}/file", link.Port())}, [] { return false; });
            // The body is compared too, as the status alone would not reveal a file that was cut
            // short.
            return response.status == 200 && response.body == "0123456789";
        };
        EXPECT_EQ(fetch(), each.arrives) << each.plan.stallPercent << each.plan.cutPercent;
        EXPECT_TRUE(fetch()) << "the connection after those of the plan";
    }
}

}  // namespace
}  // namespace tamrel
