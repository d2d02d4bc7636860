/*
 * Checks in which frame, in what order and on which thread queued work runs. Tests hand work to
 * the static queue functions, step the frames and read itemsRun or order. Both are changed on the
 * main thread alone, even when a worker offered the work, so they need no lock.
 */
#include <latch>

#include "support/test_framework.h"

namespace tamrel {
namespace {

using Queues = EngineMainThreadDispatcher;

class Dispatcher : public TestFramework {
protected:
    // The item moves the manual clock instead of taking real time, so the budget does not depend
    // on the machine. It is counted before it fails.
    void EnqueueTaking(double seconds, bool fails = false) {
        struct Item : MyCallBack {
            void Call() override { work(); }
            Action work;
        };
        const auto item = std::make_shared<Item>();
        item->work = [=, this] {
            ++itemsRun;
            clock.Advance(seconds);
            if (fails) throw Error("item failed");
        };
        Queues::Enqueue1(item);
    }

    Action Note(char mark) {
        return [=, this] { order += mark; };
    }

    int itemsRun = 0;
    std::string order;
};

TEST_F(Dispatcher, SpendsTwelveMillisecondsAFrameOnBudgetedItems) {
    // Twelve items take 11.4 ms, so a thirteenth still starts and brings the frame to 12.35 ms.
    // The other 7 wait for the next frame.
    for (int i = 0; i < 20; ++i) EnqueueTaking(0.00095);
    Step();
    EXPECT_EQ(itemsRun, 13);
    Step();
    EXPECT_EQ(itemsRun, 20);

    // The first item overspends and fails, the second runs all the same, and the third has to
    // wait: 20 + 2 = 22.
    EnqueueTaking(0.05, true);
    EnqueueTaking(0.05);
    EnqueueTaking(0);
    Step();
    EXPECT_EQ(itemsRun, 22) << "the time is not looked at after a failure";
    EXPECT_LOGGED("item failed");
}

TEST_F(Dispatcher, RunsNestedActionsInTheSameFrameAndOtherThreadsActionsInTheNext) {
    Queues::Enqueue([&] {
        // Joining makes sure that "t" is queued before "n", so its later turn is due to the thread
        // it came from.
        std::jthread([&] { Queues::Enqueue(Note('t')); }).join();
        Queues::Enqueue(Note('n'));
    });
    Queues::Enqueue(Note('a'));
    Step();
    EXPECT_EQ(order, "an");
    Step();
    EXPECT_EQ(order, "ant");
}

TEST_F(Dispatcher, LeavesTheActionsAfterAFailureForTheNextFrame) {
    Queues::Enqueue([] { throw Error("action failed"); });
    Queues::Enqueue(Note('a'));
    Step();
    EXPECT_LOGGED("action failed");
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "a");
}

TEST_F(Dispatcher, KeepsWaitingWorkAcrossARestartAndDropsWhatIsOfferedMeanwhile) {
    Queues::Enqueue([] { Queues::Delete(); });
    Step();
    Queues::Create();
    // Only "k" survives the restart. The delayed "x" is dropped with Delete, and the other "x" is
    // offered while there is no dispatcher.
    Queues::Enqueue(Note('k'));
    Queues::Delay(Note('x'), 1);
    Queues::Delete();
    Queues::Enqueue(Note('x'));
    Queues::Create();
    // A second Create must change nothing: "d" still runs once, after its 2 seconds.
    Queues::Create();
    Queues::Delay(Note('d'), 2);
    StepSeconds(1.9);
    EXPECT_EQ(order, "k");
    StepSeconds(0.2);
    EXPECT_EQ(order, "kd");
}

TEST_F(Dispatcher, RunsWorkerActionsInOrderOffTheMainThreadWithoutHoldingUpProducers) {
    // Holds the worker at its first action until all are queued. If EnqueueThread ran or awaited
    // its action, the test would hang here.
    std::latch release(1);
    const auto mainThread = std::this_thread::get_id();
    Queues::EnqueueThread([&] {
        release.wait();
        throw Error("worker failed");
    });
    for (const char mark : {'a', 'b', 'c'})
        Queues::EnqueueThread(
            [=, this] { Queues::Enqueue(Note(std::this_thread::get_id() == mainThread ? '!' : mark)); });
    release.count_down();
    StepUntil([&] { return order.size() == 3; });
    EXPECT_EQ(order, "abc");
    EXPECT_LOGGED("worker failed");
}

}  // namespace
}  // namespace tamrel
