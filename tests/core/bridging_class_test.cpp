/*
 * Follows a bridge between a scene object and its Lua table through waking, parking in a pool,
 * being taken again and being destroyed. Tests make one with Make or MakePooled, act on its object
 * and compare the hooks that the Lua class noted with those they expect. Calls empties its list on
 * reading, so each check sees what came since the last one, while Keeper's record grows through
 * the whole test.
 */
#include "bridge_fixture.h"
#include "core/bridges/binding_event.h"
#include "core/bridges/bridging_lua_file.h"

namespace tamrel {
namespace {

// Plays the pool and the bundle at once and writes both into one string, so that the order between
// their calls can be checked too.
struct Keeper : InstancePool, ReferredBundle {
    void PutPool(BridgingClass& instance) override {
        heard += "put ";
        // Starts the countdown that ends in the instance's destruction unless StopDelete comes
        // first.
        instance.StartDelete();
    }
    void DeletePool(BridgingClass&) override { heard += "delete "; }
    void DeleteRef(const Reflected*, bool) override { heard += "release "; }

    std::string heard;
};

class Bridge : public BridgeFixture {
protected:
    /// Its object is still inactive.
    template <class T = BridgingClass>
    T& Make(std::string file = "ui/Probe") {
        SceneObject& object = SceneObject::New("Thing");
        // Comes before the component is added, so that the bridge has its file name by the time it
        // wakes.
        object.SetActive(false);
        T& bridge = object.AddComponent<T>();
        bridge.luaFileName = std::move(file);
        // The Lua global means the bridge made last; a further Make takes it over.
        SetGlobal("bridge", bridge);
        return bridge;
    }

    // The pool and bundle are in place before the object wakes, and the hooks of waking are
    // dropped, so a test sees only what it causes itself.
    BridgingClass& MakePooled() {
        BridgingClass& bridge = Make();
        bridge.poolSceneObject = keeper;
        bridge.bundleObject = keeper;
        bridge.Owner().SetActive(true);
        Calls();
        return bridge;
    }

    // Held here as well as by the bridge, so that its record can be read after the bridge is gone.
    std::shared_ptr<Keeper> keeper = std::make_shared<Keeper>();
};

TEST_F(Bridge, FillsItsTableAndTellsItOfTheObjectsLife) {
    SceneObject& object = Spawn(R"({"name": "Thing", "active": false, "children": [{"name": "Hand"}], "components": {
        "BridgingClass": {"luaFileName": "ui/Probe.lua", "OutletInfos": [{"Name": "hand", "componentType": "Hand"}]}}})");
    // An inactive object has not woken, so its class has heard nothing yet.
    EXPECT_EQ(Calls(), "");
    object.SetActive(true);
    EXPECT_EQ(Calls(), "SetUpdateEventActive(true) OnAwake(true) OnEnable SetUpdateEventActive(true)");
    // Asking for a table of another file gives back the one there is; only after ClearTable is a
    // new one made. The local "first" is needed because Probe.new overwrites "last".
    RunLua(R"(
        assert(last.sceneObject == SceneObject.Find "Thing" and last.transform == last.sceneObject.transform)
        assert(last.hand == SceneObject.Find "Thing/Hand")
        local first, bridge = last, last.sceneObject:GetComponent "BridgingClass"
        assert(bridge:CreateLuaTable "ui/Other" == first)
        bridge:ClearTable()
        assert(bridge:GetLuaTable() ~= first)
    )");
    Calls();
    Destroy(&object);
    EXPECT_EQ(Calls(), "SetUpdateEventActive(false) OnDisable ClearMySelf");
}

TEST_F(Bridge, WorksWithoutATableWhenTheClassGivesNone) {
    WriteChunk("NoClass", "");
    WriteChunk("NoNew", "NoNew = {new = 5}");
    WriteChunk("Nil", "Nil = {new = function() end}");
    // A null warning marks the case that must stay silent: a bridge with no file name is meant to
    // have no table.
    const std::pair<const char*, const char*> cases[] = {
        {"", nullptr},
        {"NoClass", R"(has no table: its class file "NoClass" leaves no global table "NoClass")"},
        {"NoNew", R"(has no table: its class file "NoNew" leaves "NoNew" without a function "new")"},
        {"Nil", R"(has no table: its class file "Nil" makes "Nil.new" give no table)"},
    };
    for (const auto& [file, warning] : cases) {
        Make(file).Owner().SetActive(true);
        // Parking moves the object below poolObject, which is why the second warning names it by
        // another path.
        EXPECT_TRUE(RunLua<bool>("bridge:PutSceneObject(true) return bridge:GetLuaTable() == nil")) << file;
        const std::vector<std::string> warned = ResetLogRecord();
        if (warning)
            EXPECT_THAT(warned, ElementsAre(fmt::format("\"Thing\" {}", warning),
                                            fmt::format("\"poolObject/Thing\" {}", warning)))
                << "once on waking, once asked for when parked";
        else
            EXPECT_THAT(warned, IsEmpty());
    }
    Make("Missing").Owner().SetActive(true);
    EXPECT_LOGGED("cannot open Missing");
}

TEST_F(Bridge, IsDestroyedTwentySecondsAfterItsPutBackUnlessTakenAgain) {
    // A Ref turns false when its component is destroyed, so it can still be asked at the end,
    // where a plain reference would dangle.
    const Ref<BridgingClass> bridge = MakePooled();
    bridge->PutSceneObject(true);
    EXPECT_EQ(Calls(), "SetUpdateEventActive(false) OnDisable");
    EXPECT_EQ(bridge->Owner().Parent(), GameRoot::poolObject.Get());
    EXPECT_EQ(bridge->GetTransform().LocalPosition(), BridgingClass::TopPos);
    // At 19 seconds StopDelete is still in time, and 30 more change nothing. The second put counts
    // from zero again: 19 seconds leave the bridge alive, and 2 more take it past 20.
    StepSeconds(19, 1);
    bridge->StopDelete();
    StepSeconds(30, 1);

    bridge->PutSceneObject(true);
    StepSeconds(19, 1);
    EXPECT_TRUE(bridge);
    StepSeconds(2, 1);
    EXPECT_FALSE(bridge);
    EXPECT_THAT(Calls(), testing::EndsWith("OnDisable ClearMySelf"));
    // Each of the two puts gives "put release", and the destruction adds "release delete".
    EXPECT_EQ(keeper->heard, "put release put release release delete ");
}

TEST_F(Bridge, DoesNotHandThePoolAnInstanceThatItsScriptDestroyed) {
    // Parking turns the object off and so runs OnDisable, which means the object is destroyed
    // while PutSceneObject is still at work.
    RunLua("on.OnDisable = function(self) SceneObject.Destroy(self.sceneObject) end");
    MakePooled().PutSceneObject(true);
    Step();
    EXPECT_THAT(keeper->heard, testing::EndsWith("release delete "));
}

TEST_F(Bridge, LogsAnErrorInClearMySelfAndSkipsTheRest) {
    RunLua("on.ClearMySelf = function() error 'broken' end");
    Destroy(&MakePooled().Owner());
    EXPECT_LOGGED("broken");
    // Neither release nor delete is heard, as both would come after the hook that failed.
    EXPECT_EQ(keeper->heard, "");
}

TEST_F(Bridge, PlacesItsObjectByType) {
    Transform& parent = SceneObject::New("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    struct Case {
        int type;
        bool stays, underParent;
        float worldX;
    };
    // The parent stands at x = 10 and the position given is 1, so 1 means it was taken as a world
    // position and 11 as a local one. For types 1 and 3 the stays flag decides between them. Type
    // 6 ends at 0: it leaves the parent and does not use the position.
    for (const Case& c : {Case{1, true, true, 1},
                          {1, false, true, 11},
                          {2, false, true, 1},
                          {3, true, true, 1},
                          {3, false, true, 11},
                          {4, true, true, 11},
                          {5, false, false, 1},
                          {6, true, false, 0}}) {
        BridgingClass& bridge = Make();
        // Starting below the parent makes types 5 and 6 show that they take the object away from
        // it.
        bridge.GetTransform().SetParent(&parent, false);
        bridge.SetPosAndParent({1, 0, 0}, c.type, &parent, c.stays, true);
        EXPECT_EQ(bridge.GetTransform().Position().x, c.worldX) << c.type;
        EXPECT_EQ(bridge.GetTransform().Parent() == &parent, c.underParent) << c.type;
    }
}

TEST_F(Bridge, OfTheLightKindBuildsOnRequestAndStoresNothing) {
    SceneObject& object = Make<BridgingLuaFile>().Owner();
    object.SetActive(true);
    // Waking has built nothing, hence "not last" at first. The first GetLuaTable builds the table,
    // the second returns the same one, and no transform is stored in it.
    RunLua("assert(not last) assert(bridge:GetLuaTable() == bridge:GetLuaTable() and not last.transform)");
    object.SetActive(false);
    object.SetActive(true);
    Destroy(&object);
    // The list starts with OnDisable because there was no table to tell when the object was first
    // enabled.
    EXPECT_EQ(Calls(), "OnDisable OnEnable OnDisable ClearMySelf");
}

TEST_F(Bridge, HearsTheEventsBelowItForGoodOnceFound) {
    struct Clicker : BindingEvent {
        void Click() { CallWindow("OnClick", "x"); }
    };
    SceneObject& middle = SceneObject::New("Middle");
    auto& clicker = SceneObject::New("Button", &middle.GetTransform()).AddComponent<Clicker>();
    // A failed search is not remembered: the same button finds the bridge once it is moved below
    // it. A bridge once found is kept, so the last click arrives from outside as well.
    clicker.Click();
    EXPECT_LOGGED("\"Middle/Button\" has no window to report to");
    middle.GetTransform().SetParent(&MakePooled().GetTransform());
    clicker.Click();
    middle.GetTransform().SetParent(nullptr);
    clicker.Click();
    EXPECT_EQ(Calls(), "OnClick(x) OnClick(x)");
}

}  // namespace
}  // namespace tamrel
