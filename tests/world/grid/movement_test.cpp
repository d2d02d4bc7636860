/*
 * Walks an entity over a small map and checks its path, timing and reports. A Lua table named hero
 * receives the callbacks and writes them into heard, so "(3,2>3 1)" means a step to (3, 2) in
 * direction 3 that ended with 1 step left. Tests give orders in Lua, let Walk run until the path
 * is empty, then compare the text from TakeHeard. Some replace a callback to see its other
 * arguments or to interfere with the walk.
 */
#include "grid_fixture.h"

namespace tamrel {
namespace {

class Movement : public GridTest {
protected:
    // The map has to be loaded before SetGrid places the hero on (2, 1), beside a wall that fills
    // column 3 in the upper two rows.
    Movement() {
        LoadMap({"...#..", "...#..", "......", "......"});
        RunLua(R"(
            body = SceneObject.New("hero")
            model = SceneObject.New("model", body.transform).transform
            mover = body:AddComponent(MoveControllerClass)
            heard, hero = "", {}
            function hero:OnMoveBegin(x, y, dir) heard = heard .. ("(%d,%d>%d"):format(x, y, dir) end
            function hero:OnMoveEnd(left) heard = heard .. " " .. left .. ')' end
            function hero:OnPlayNextAnim(name) heard = heard .. name end
            mover:SetLuaTable(hero, model)
            mover:SetMoveSpeed(0.3, 0.1)
            mover:SetGrid(2, 1)
            mover:OnStartMove(true))");
    }

    /// Steps in hundredths of a second until the entity stands, and tells how many it took.
    int Walk() {
        int frames = 0;
        // The limit of 1000 frames ends the loop even if the entity never arrives.
        for (; frames < 1000 && RunLua<int>("return mover.PathCount") > 0; ++frames) Step(1, 0.01);
        return frames;
    }

    // Empties the log as it reads it, so each check sees just what was reported since the last.
    std::string TakeHeard() { return RunLua<std::string>("local text = heard  heard = ''  return text"); }
};

TEST_F(Movement, WalksAPlannedPathAndReportsEachStep) {
    // The target is (5, 0), but without being told to reach it the hero stops beside it, on (4,
    // 1), after going round the wall.
    RunLua("assert(mover:SetAutoPathStep(5, 0, false))");
    Walk();
    EXPECT_EQ(TakeHeard(), "(3,2>3 1)(4,1>1 0)");
    ExpectAll({{"body.transform.position == at(4, 1).Position and mover.TargetGrid == nil", "true"}});
}

TEST_F(Movement, TakesTheSameTimeForAStepInAnyDirection) {
    // Each order starts where the last one ended. A run step of 0.3 seconds takes about 30 frames,
    // straight or diagonal, and walking takes 1.4 times as long. The knock-back crosses three
    // cells in about the 0.1 seconds given as the second speed. Speeds of zero and below still
    // arrive, within two frames.
    const std::pair<const char*, int> cases[] = {
        {"mover:InsertPathPoint(1, 1)", 30},
        {"mover:InsertPathPoint(1, 2)", 29},
        {"mover:InsertPathPoint(2, 3)", 30},
        {"mover:SetRunState(false)  mover:InsertPathPoint(3, 3)", 42},
        {"mover:BeChongzhuangMessage(0, 3)", 11},
        {"mover:SetMoveSpeed(0, 0)  mover:InsertPathPoint(0, 2)", 2},
        {"mover:SetMoveSpeed(-1, 0)  mover:InsertPathPoint(0, 1)", 2},
    };
    for (const auto& [order, frames] : cases) {
        RunLua(order);
        EXPECT_EQ(Walk(), frames) << order;
    }
    EXPECT_THAT(TakeHeard(), HasSubstr("(3,3>2 0)(0,3>2 0)")) << "a knock-back keeps the facing";
}

TEST_F(Movement, SkipsTheCellThatItStandsOnAndEndsWithNoStepsLeft) {
    RunLua(R"(
        function hero:OnMoveEnd(left, cell) heard = heard .. " " .. left .. show(cell) .. tostring(mover.TargetGrid) end
        mover:InsertPathPoint(2, 1)  mover:InsertPathPoint(2, 2))");
    Walk();
    // The new callback writes no closing bracket, so the text ends with 0 steps left, the cell
    // reached and a TargetGrid that is already nil. The hero's own cell, first in the path, leaves
    // no trace.
    EXPECT_EQ(TakeHeard(), "(2,2>4 02,2nil");
}

TEST_F(Movement, PlansToStopNextToItsTargetUnlessToldToReachIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"mover:SetAutoPathStep(4, 1, false)", "true 3,2"},    {"mover:SetAutoPathStep(3, 2, false)", "true 3,2"},
        {"mover:SetAutoPathStep(4, 1, true)", "true 3,2 4,1"}, {"mover:SetAutoPathStep(2, 1, true)", "false "},
        {"mover:SetAutoPathStep(3, 0, true)", "false "},
    };
    for (const auto& [order, expected] : cases) {
        // The paths are planned but not walked, so the reset gives each case the same start. A
        // target next to the hero is still entered, while its own cell and a wall are refused.
        RunLua("mover:SetGrid(2, 1)");
        EXPECT_EQ(RunLua<std::string>(fmt::format("return tostring({}) .. ' ' .. showAll(mover.path)", order)),
                  expected)
            << order;
    }
}

TEST_F(Movement, AnswersFarForAbsentCellsAndKeepsItsPathForIndicesOutsideIt) {
    RunLua("mover:OnStartMove(false)  mover:InsertPathPoint(2, 2)  mover:InsertPathPoint(2, 3)");
    // Here "or" goes on to the path because RemoveGrid returns nothing. Distances count the longer
    // axis, so (1, 2) to (5, 3) is 4, and the key is x * 1000000 + y.
    ExpectAll({
        {"mover:RemoveGrid(2) or showAll(mover.path)", "2,2 2,3"},
        {"mover:RemoveGrid(-1) or showAll(mover.path)", "2,2 2,3"},
        {"mover:TileDistance(nil)", "100000"},
        {"mover:TileDistanceEx(9, 9)", "10000"},
        {"mover:Distance(nil) .. ' ' .. mover:Distance(-1, 0)", "10000 10000"},
        {"mover:TileDistance(1, 2, 5, 3)", "4"},
        {"mover:GetGridKey()", "2000001"},
        {"mover:GetMoveEndInterval()", "0.050000000745058"},
    });
}

TEST_F(Movement, FinishesTheStepUnderWayWhenReplannedOrStopped) {
    RunLua("mover:SetAutoPathStep(0, 1, true)");
    // Brings the hero partway to (1, 1). That cell stays first in the path through every later
    // order, even StopMove, so the step is completed before anything else happens.
    Step(5, 0.01);
    ExpectAll({{"mover:SetAutoPathStep(mover.NextGrid, true) or showAll(mover.path)", "1,1"}});
    RunLua("mover:SetAutoPathStep(0, 1, true)");
    RunLua("mover:SetAutoPathStep(1, 3, true)");
    ExpectAll({{"showAll(mover.path)", "1,1 1,2 1,3"}});
    RunLua("mover:StopMove()");
    Walk();
    EXPECT_EQ(TakeHeard(), "(1,1>6 0)");
}

TEST_F(Movement, SlidesAlongWallsAndSkipsCellsThatBecameBlocked) {
    RunLua("mover:SetDirector(Direction.RIGHT)  mover:JoyMoveEvent(Direction.RIGHT, true)");
    Walk();
    // The cell is blocked after it was queued. It is skipped with an OnMoveEnd but no OnMoveBegin,
    // which is the lone " 1)" in the text.
    RunLua("mover:InsertPathPoint(4, 2)  mover:InsertPathPoint(5, 2)  map:AddBlock(at(4, 2))");
    Walk();
    EXPECT_EQ(TakeHeard(), "(3,2>3 0) 1)(5,2>2 0)");
}

TEST_F(Movement, HandsScriptsThePathItselfAndSurvivesWhatTheyDo) {
    RunLua(R"(
        function hero:OnMoveEnd(_, cell, path) if cell.x > 0 then path:Add(at(cell.x - 1, 1)) end end
        mover:InsertPathPoint(1, 1))");
    Walk();
    ExpectAll({{"show(mover.CurGrid)", "0,1"}});

    RunLua(R"(
        function hero:OnMoveBegin() mover.CurGrid, mover.NextGrid = nil, nil  SceneObject.Destroy(body) end
        mover.path:Add(nil)  mover:InsertPathPoint(0, 0))");
    Step(3);
    ExpectAll({{"IsNull(mover)", "true"}});
}

TEST_F(Movement, WalksNowhereWithoutAListUntilItIsGivenACell) {
    RunLua("kept = mover.path  kept:Add(at(2, 2))  mover.path = nil");
    Step(3, 0.1);
    ExpectAll({{"mover.path", "nil"},
               {"mover.PathCount", "0"},
               {"mover:MoveToNext() or mover:StopMove() or mover:ResetPath() or mover.path", "nil"},
               {"kept.Count", "1"}});
    EXPECT_EQ(TakeHeard(), "");
    RunLua("mover:InsertPathPoint(2, 2)");
    Walk();
    ExpectAll({{"mover.path ~= nil and mover.path ~= kept", "true"}, {"show(mover.CurGrid)", "2,2"}});
    // A plain Lua table is accepted as a path too.
    RunLua("mover.path = {at(2, 1)}");
    Walk();
    ExpectAll({{"show(mover.CurGrid)", "2,1"}});
    EXPECT_EQ(TakeHeard(), "(2,2>4 0)(2,1>0 0)");
}

TEST_F(Movement, AnnouncesAnAnimationOnceInUnscaledTimeAndTurnsTheModel) {
    // With the time scale at 0 the announcement can come only from unscaled time.
    RunLua("Time.scale = 0  mover:PlayAnim(0.5, 'Attack')  mover:SetTalkNPCDirector(at(1, 1))");
    StepSeconds(0.45);
    EXPECT_EQ(TakeHeard(), "");
    StepSeconds(1);
    EXPECT_EQ(TakeHeard(), "Attack");
    for (const char* cancel : {"mover:StopMove()", "mover:InsertPathPoint(2, 2)"}) {
        RunLua(fmt::format("mover:PlayAnim(0.5, 'Attack')  {}", cancel));
        StepSeconds(1);
        EXPECT_THAT(TakeHeard(), testing::Not(HasSubstr("Attack"))) << cancel;
    }
    EXPECT_NEAR(RunLua<float>("return model.localEulerAngles.y"), 90, 0.01);
    RunLua("mover:SetTalkNPCDirector(mover.CurGrid)");
    // The hero's own cell gives direction -1. The angle is direction * 45 - 180, here -225, which
    // reads back as 135, just as direction 6 gave 90 before.
    EXPECT_NEAR(RunLua<float>("return model.localEulerAngles.y"), 360 - 225, 0.01) << "no direction is -1";
}

}  // namespace
}  // namespace tamrel
