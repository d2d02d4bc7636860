/*
 * Checks from Lua how transforms combine position, rotation and scale along a tree, and how trees
 * are rearranged and searched. The vector checks allow for rounding, and a failed assert in a
 * script surfaces as an error from RunLua.
 */
#include "support/test_engine.h"

namespace tamrel {
namespace {

using Transforms = TestEngine;

TEST_F(Transforms, KeepTheirPlaceInTheWorldOrInTheParent) {
    // The first SetParent keeps the place in the world, the one with false keeps the local values.
    // Local (0, 0, 1) is then doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by 10, which gives x = 12. With a z scale of 0 the inverse cannot divide, and that
    // axis yields 0.
    RunLua(R"(
        local function near(a, x, y, z) assert(Vector3.Distance(a, Vector3.New(x, y, z)) < 1e-4, tostring(a)) end
        local parent, child = SceneObject.New("parent").transform, SceneObject.New("child").transform
        parent.position, parent.eulerAngles, parent.localScale = {x = 10, y = 0}, {x = 0, y = 90}, {x = 2, y = 2, z = 2}
        child.position = {x = 0, y = 0, z = 1}

        child:SetParent(parent)
        near(child.position, 0, 0, 1)  near(child.worldScale, 1, 1, 1)  near(child.forward, 0, 0, 1)

        child:SetParent(nil)
        child:SetParent(parent, false)
        near(child.position, 12, 0, 0)  near(child.forward, 1, 0, 0)
        near(child.rotation * Vector3.New(0, 0, 1), 1, 0, 0)
        near(Quaternion.FromEuler(90, 90, 0) * Vector3.New(0, 1, 0), 1, 0, 0)

        parent.localScale = {x = 1, y = 1, z = 0}
        near(child.position, 10, 0, 0)  near(parent:InverseTransformPoint({x = 15, y = 3}), 0, 3, 0))");
}

TEST_F(Transforms, FollowEveryNewParentAlsoWhenNobodyLookedInBetween) {
    // The first look at leaf.position lets the engine store a result. The three moves that follow
    // have no look in between, and a stale result would still give 1 and not 10 + 1 = 11.
    RunLua(R"(
        local function near(a, x, y, z) assert(Vector3.Distance(a, Vector3.New(x, y, z)) < 1e-4, tostring(a)) end
        local holder, root = SceneObject.New("holder").transform, SceneObject.New("root").transform
        local leaf = SceneObject.New("leaf", root).transform
        holder.position, leaf.localPosition = {x = 10, y = 0}, {x = 1, y = 0}
        near(leaf.position, 1, 0, 0)

        root:SetParent(holder, false)
        root:SetParent(nil, false)
        root:SetParent(holder, false)
        near(leaf.position, 11, 0, 0)
        holder.position = {x = 20, y = 0}
        near(leaf.position, 21, 0, 0))");
}

TEST_F(Transforms, RefuseCyclesAndBottomlessTrees) {
    RunLua("a = SceneObject.New('a').transform  b = SceneObject.New('b', a).transform");
    EXPECT_FAILS(RunLua("a:SetParent(b)"), "its own parent");
    // The loop has no end of its own; only the depth limit stops it.
    EXPECT_FAILS(RunLua("while true do b = SceneObject.New('deeper', b).transform end"), "more than 200 deep");
    EXPECT_FAILS(RunLua("SceneObject.Destroy(a)"), "only be destroyed with its object");
}

TEST_F(Transforms, AreFoundByPathAndKeptInOrder) {
    // Moving c to index 0 gives c, a, b; index 99 is past the end and puts a last, so "cba". Once
    // b is inactive, a path from root still finds it, while the global search passes it over.
    RunLua(R"(
        local root = SceneObject.New("root").transform
        for _, name in ipairs {"a", "b", "c"} do SceneObject.New(name, root) end
        root:Find("c").siblingIndex = 0
        root:Find("a").siblingIndex = 99
        assert(root:GetChild(0).name .. root:GetChild(1).name .. root:GetChild(2).name == "cba")

        root:Find("b").sceneObject:SetActive(false)
        assert(root:Find("a/../b") and SceneObject.Find("a") and SceneObject.Find("/root/a"))
        assert(not SceneObject.Find("b") and not SceneObject.Find("/a") and not root:Find("a/b")))");
}

}  // namespace
}  // namespace tamrel
