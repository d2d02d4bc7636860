#pragma once

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace tamrel {

/// Asks `done` again and again, for something that another thread brings about. The limit only keeps a broken test
/// from hanging: reaching it fails the test.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::steady_clock::duration patience = std::chrono::seconds(60)) {
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + patience; !done(); std::this_thread::sleep_for(200us)) {
        if (steady_clock::now() < limit) continue;
        ADD_FAILURE() << "what the test waited for never happened";
        return false;
    }
    return true;
}

}  // namespace tamrel
