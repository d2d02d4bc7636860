#include <cstdlib>

#include <gmock/gmock.h>

#include "support/logged.h"

namespace {

class FailOnUnclaimedLog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { tamrel::ResetLogRecord(); }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& entry : tamrel::ResetLogRecord()) ADD_FAILURE() << "unexpected in the log: " << entry;
    }
};

}  // namespace

int main(int argc, char** argv) {
#ifdef __SANITIZE_THREAD__
    // The software rasteriser's threads meet through atomics that the sanitizer cannot see, so it runs without them.
    // Programs that the tests start inherit this.
    setenv("LP_NUM_THREADS", "0", 1);
#endif
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnUnclaimedLog);
    return RUN_ALL_TESTS();
}
