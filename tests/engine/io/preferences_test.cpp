/*
 * Checks that stored preferences reach the file with each change, by opening a second store on the
 * same path, and that a killed write, a damaged file or an unwritable place leaves a defined
 * state.
 */
#include "engine/io/preferences.h"

#include <csignal>

#include <sys/resource.h>

#include "base/file.h"
#include "support/expect.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

class PreferenceStore : public testing::Test {
protected:
    TempFolder folder;
    const std::string path = folder / "data/preferences";
    Preferences store{path};
};

TEST_F(PreferenceStore, KeepsEveryChangeForTheNextRun) {
    // The explicit length keeps the zero byte, which would otherwise end the string after "a".
    const std::string binary("a\0\n\xFF", 4);
    store.SetString("text", binary);
    store.SetInt("number", -7);
    store.SetInt("gone", 1);
    store.Remove("gone");

    const Preferences next(path);
    EXPECT_EQ(next.GetString("text"), binary);
    EXPECT_EQ(next.GetInt("number"), -7);
    EXPECT_EQ(next.GetString("number", "other kind"), "other kind");
    EXPECT_FALSE(next.Has("gone"));
    store.Clear();
    EXPECT_FALSE(Preferences(path).Has("text"));
}

TEST_F(PreferenceStore, SurvivesAKillInMidWrite) {
    store.SetString("key", "before");
    // The 1000 characters exceed the 100 byte limit, and the signal handler turns that into a kill
    // during the write. `EXPECT_EXIT` runs this in a child process, so the limit and the kill
    // spare the test itself.
    const auto writePastTheFileSizeLimit = [&] {
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        store.SetString("key", std::string(1000, 'x'));
    };
    EXPECT_EXIT(writePastTheFileSizeLimit(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences(path).GetString("key"), "before");
}

TEST_F(PreferenceStore, StartsEmptyFromADamagedFile) {
    store.SetString("key", "value");
    Bytes bytes = ReadFile(path);
    bytes.back() ^= 1;
    WriteFile(path, bytes);
    EXPECT_FALSE(Preferences(path).Has("key"));
    EXPECT_LOGGED("checksum");
}

TEST_F(PreferenceStore, AChangeThatCannotBeWrittenFailsAndChangesNothing) {
    folder.Write("data", "a file in the folder's place");
    EXPECT_FAILS(store.SetInt("key", 1), "preferences");
    EXPECT_FALSE(store.Has("key"));
}

}  // namespace
}  // namespace tamrel
