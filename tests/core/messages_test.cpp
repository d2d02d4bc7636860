/*
 * Checks the log's channels and its memory of recent texts, then the message bus that passes typed
 * values to listeners by number. The logging tests read back the entries that were written. The
 * bus tests collect what listeners hear in one string, a mark and a number per call, so its text
 * shows both who was called and in what order.
 */
#include "support/test_framework.h"

namespace tamrel {
namespace {

using testing::MatchesRegex;
using testing::SizeIs;

using Logging = TestFramework;

TEST_F(Logging, PrintsOnlyTheChannelsOfTheFirstInit) {
    // QD is named in this Init and still prints nothing, so the channels chosen by an earlier Init
    // stay in force. Error and Custom print regardless of the list.
    RunLua(R"(
        Loger.Init("", false, {Sayer.QD})
        Loger.QD("said", "white")
        Loger.Error("said", "red")
        Loger.Custom("Bag", "said", "#fff")
    )");
    const std::string time = R"(\([0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}:[0-9]{2}:[0-9]{2}\))";
    EXPECT_THAT(LogEntriesWith("said"),
                ElementsAre(MatchesRegex("<color=\"red\">\\[错误" + time + "]</color>said\r\n"),
                            MatchesRegex("<color='#fff'>\\[Bag" + time + "]</color> said\r\n")));
}

TEST_F(Logging, RemembersTheLastFiftyTexts) {
    // This text and the 49 that follow fill the fifty places, so "first" is still known at the
    // next check. The empty text passes twice and so never counts as a repeat, but it takes up
    // room: "first" is forgotten afterwards.
    Loger::Error("first", "red");
    for (int i = 0; i < 49; ++i) EXPECT_TRUE(Loger::CanUploadLog(std::to_string(i)));
    EXPECT_FALSE(Loger::CanUploadLog("first"));
    EXPECT_TRUE(Loger::CanUploadLog(""));
    EXPECT_TRUE(Loger::CanUploadLog(""));
    EXPECT_TRUE(Loger::CanUploadLog("first"));
}

class Bus : public TestFramework {
protected:
    // Copies of one returned callback compare equal, which lets a test remove a listener by
    // passing a copy of it.
    Callback<void(int)> Note(char mark) {
        return [=, this](int number) { heard += mark + std::to_string(number); };
    }

    std::string heard;
};

TEST_F(Bus, RunsListenersInOrderAndRemovesTheLastEqualOne) {
    const auto a = Note('a'), b = Note('b');
    for (const auto& listener : {a, b, a}) Messager::AddListenerInt(10000, listener);
    Messager::BroadcastInt(10000, 1);
    // Of a, b, a the last a goes, so the second broadcast adds only "a2b2". Removing the unknown x
    // changes nothing.
    Messager::RemoveListener<int>(10000, a);
    Messager::RemoveListenerInt(10000, Note('x'));
    Messager::Broadcast(10000, 2);
    EXPECT_EQ(heard, "a1b1a1a2b2");

    for (const auto& listener : {a, b}) Messager::RemoveListenerInt(10000, listener);
    // With its last listener gone the number has no fixed type left, so a text may be sent on it
    // without an error being logged.
    Messager::BroadcastString(10000, "nobody listens");
    EXPECT_THAT(LogEntriesWith("错误"), IsEmpty());
}

TEST_F(Bus, ReportsEveryMismatchAndChangesNothing) {
    Messager::AddListenerInt(10000, Note('a'));
    // Adding a listener of another type throws, while the mismatched removal and broadcast below
    // are only logged.
    EXPECT_FAILS(Messager::AddListenerString(10000, [](const std::string&) {}), "message 10000");
    Messager::RemoveListener<>(10000, [] {});
    Messager::BroadcastString(10000, "text");
    Messager::AddListenerBool(7, nullptr);
    Messager::RemoveListenerBool(7, nullptr);
    for (const char* line : {"10000 消息参数", "10000 消息回调参数类型不一致，应该为：", "7 消息没有回调方法! \n",
                             "Message LogError: 1086556160 消息的回调方法为空!\n"})
        EXPECT_THAT(LogEntriesWith(line), SizeIs(1)) << line;
    Messager::BroadcastInt(10000, 1);
    EXPECT_EQ(heard, "a1");
}

TEST_F(Bus, EndsABroadcastAtAFailureAndSurvivesChangesDuringOne) {
    // Throws on 1, which keeps the second listener from hearing it. On 2 it clears the bus in
    // mid-broadcast, yet the second listener is still called; by 3 nobody is left.
    Messager::AddListenerInt(1, [](int number) { number == 1 ? throw Error("failed") : Messager::ClearEventDic(); });
    Messager::AddListenerInt(1, Note('a'));
    EXPECT_FAILS(Messager::BroadcastInt(1, 1), "failed");
    Messager::BroadcastInt(1, 2);
    Messager::BroadcastInt(1, 3);
    EXPECT_EQ(heard, "a2");
}

}  // namespace
}  // namespace tamrel
