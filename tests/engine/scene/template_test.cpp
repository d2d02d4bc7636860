/*
 * Builds objects from JSON and checks how settings, references and mistakes in them are handled.
 * The fixture registers a component whose fields cover text, numbers, enums, colors, references,
 * assets and lists of records. One test spawns a correct tree and follows its references; the
 * others load a bundle with one mistake at a time and compare the error, which has to lead from
 * the file through the object's path to the field.
 */
#include "engine/assets/bundle.h"
#include "engine/assets/data_asset.h"
#include "engine/object/type_builder.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

enum class Mood { Calm, Angry };

struct Outlet {
    std::string name;
    Ref<Object> target;
};

struct Sign : Component {
    // Keeps a copy of text as it is at this moment, which shows whether the settings were filled
    // in before Awake.
    void Awake() override { textAtWake = text; }
    void Hear(std::string words) { text = std::move(words); }

    std::string text, textAtWake;
    // The narrow type makes 256 the first value that is out of range.
    uint8_t size = 1;
    Mood mood = Mood::Calm;
    Color color;
    Ref<Sign> next;
    Ref<DataAsset> notes;
    std::vector<Outlet> outlets;
};

class Templates : public TestEngine {
protected:
    // The names given here are those that the JSON uses and that the error messages repeat, as in
    // "Sign.text".
    Templates() {
        types.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        types.Record<Outlet>("Outlet").Setting("name", &Outlet::name).Setting("target", &Outlet::target);
        types.Component<Sign>("Sign")
            .Setting("text", &Sign::text)
            .Setting("size", &Sign::size)
            .Setting("mood", &Sign::mood)
            .Setting("color", &Sign::color)
            .Setting("next", &Sign::next)
            .Setting("notes", &Sign::notes)
            .Setting("outlets", &Sign::outlets)
            .Message("Hear", &Sign::Hear, "words");
    }
};

TEST_F(Templates, FillSettingsBeforeWakingAndPointReferencesAtTheClone) {
    // Has to exist before the spawn, because "@shared/notes#rules" is looked up in it.
    MakeBundle("shared/notes", {{"rules.txt", "no running"}});
    // The references take each form of path: "Arm" is a child, ".." the parent, "/Post/Arm" starts
    // at the root, and "Arm:Transform" picks a component. The list under Arm's "Sign" gives it two
    // components of that class.
    SceneObject& root = Spawn(R"({"name": "Post", // Comments are allowed.
        "components": {"Sign": {
            "text": "north", "mood": "Angry", "color": "#f00", "next": "Arm", "notes": "@shared/notes#rules",
            "outlets": [{"name": "arm", "target": "/Post/Arm"}, {"name": "place", "target": "Arm:Transform"}]}},
        "children": [{"name": "Arm", "active": false, "layer": 5, "components": {"Sign": [{"next": ".."}, {}]}}]})");
    const Sign& sign = *root.GetComponent<Sign>();
    SceneObject& arm = *root.Children().at(0);

    EXPECT_EQ(sign.textAtWake, "north");
    EXPECT_TRUE(sign.mood == Mood::Angry && sign.color == (Color{1, 0, 0, 1}));
    EXPECT_EQ(sign.notes->bytes, "no running");
    // The path names an object, but the field is a Ref to Sign, so it receives the Sign on that
    // object.
    EXPECT_EQ(&sign.next->Owner(), &arm);
    // Arm's first Sign leads back by ".."; the second, made from {}, has no reference.
    EXPECT_EQ(sign.next->next.Get(), &sign);
    EXPECT_EQ(sign.outlets.at(0).target.Get(), &arm);
    EXPECT_EQ(sign.outlets.at(1).target.Get(), &arm.GetTransform());
    // Three components are the Transform and the two Signs.
    EXPECT_TRUE(!arm.ActiveSelf() && arm.Layer() == 5 && arm.Components().size() == 3);

    // A reference that leaves the cloned tree stays where it led.
    EXPECT_EQ(SceneObject::Clone(arm).GetComponent<Sign>()->next.Get(), &sign);
    // Send reports whether anything took the message, so an unknown name gives false and no error.
    EXPECT_TRUE(root.Send("Hear", "south") && !root.Send("Nothing"));
    EXPECT_EQ(sign.text, "south");
}

TEST_F(Templates, GiveTheWholeMessageOfAWrongReferenceOrValue) {
    // All these settings belong to the child Close, so ".." is Bag, which has a Transform but no
    // Sign. "#fffff" has five digits, which fits none of the listed forms.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"next": "..:Sgin"})", R"(Sign.next: there is no class "Sgin" (did you mean "Sign"?))"},
        {R"({"next": "..:Transform"})", R"(Sign.next: "Bag" has no Transform that is a Sign)"},
        {R"({"outlets": [{"target": "..:Sign"}]})", R"(Sign.outlets: element 0: Outlet.target: "Bag" has no Sign)"},
        {R"({"color": "#fffff"})",
         R"(Sign.color: must be a Color ("#rrggbb", "#rrggbbaa", "#rgb", "#rgba", a name such as "white", or [r, g, b] )"
         R"(to [r, g, b, a] from 0 to 1, also as {"r": ..., "g": ..., "b": ...}), got "#fffff")"},
        {R"({"outlets": [{"target": "..:Sgin"}]})",
         R"(Sign.outlets: element 0: Outlet.target: there is no class "Sgin" (did you mean "Sign"?))"},
    };
    for (const auto& [settings, message] : cases) {
        // Made anew under the same name for each case, so the messages all begin with the same
        // file and path.
        Bundle& bundle = MakeBundle(
            "ui/bag", {{"bag.json", R"({"name": "Bag", "children": [{"name": "Close", "components": {"Sign": )" +
                                        settings + "}}]}"}});
        EXPECT_FAILS_WITH(bundle.Assets().Load<SceneObject>("bag"), "ui/bag.json: object \"Bag/Close\": " + message);
    }
}

TEST_F(Templates, NameTheFileTheObjectAndTheFieldOfAMistake) {
    // Each first string is spliced as raw JSON fields into the object Close. Some sit just past a
    // limit: size 256 in a uint8_t, layer 32 where 31 is the last. "@bag" names the very file
    // being loaded, which could never finish.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Sign": {"txet": ""}})", R"(Sign has no setting "txet" (did you mean "text"?))"},
        {R"("components": {"Sing": {}})", R"(there is no class "Sing" (did you mean "Sign"?))"},
        {R"("components": {"Sgin": {}})", R"(there is no class "Sgin" (did you mean "Sign"?))"},
        {R"("components": {"Mood": {}})", "Mood is not a component"},
        {R"("components": {"Sign": {"text": 5}})", "Sign.text: must be a string, got 5"},
        {R"("components": {"Sign": {"size": 256}})", "Sign.size: is out of range"},
        {R"("components": {"Sign": {"mood": "Sad"}})", R"(Sign.mood: must be one of "Calm", "Angry")"},
        {R"("components": {"Transform": {"localPosition": "up"}})",
         R"(Transform.localPosition: must be a Vector3 ([x, y] to [x, y, z], also as {"x": ..., "y": ...}), got "up")"},
        {R"("components": {"Sign": {"next": "Gone"}})", R"(Sign.next: there is no object "Gone")"},
        {R"("components": {"Sign": {"next": "/Bag/Clsoe"}})",
         R"(Sign.next: there is no object "/Bag/Clsoe" (did you mean "/Bag/Close"?))"},
        {R"("components": {"Sign": {"next": ".."}})", R"(Sign.next: "Bag" has no Sign)"},
        {R"("components": {"Sign": {"notes": "@lost"}})", R"(Sign.notes: there is no DataAsset "@lost")"},
        {R"("components": {"Sign": {"outlets": [{"target": "@bag"}]}})",
         "Sign.outlets: element 0: Outlet.target: ui/bag.json needs itself"},
        {R"("components": {"Transform": {"localScale": [1]}})", "Transform.localScale: must be a Vector3"},
        {R"("layer": 32)", "a layer is a number from 0 to 31"},
        {R"("children": 1)", R"("children" must be)"},
        {R"("colour": 1)", R"(there is no field "colour")"},
        {R"("chlidren": [])", R"(there is no field "chlidren" (did you mean "children"?))"},
    };
    for (const auto& [fields, message] : cases) {
        Bundle& bundle =
            MakeBundle("ui/bag", {{"bag.json", R"({"name": "Bag", "children": [{"name": "Close", )" + fields + "}]}"}});
        // Counted before the load, so that the comparison after it shows that a failed load leaves
        // no half-built objects behind.
        const size_t objects = ObjectTable::All().size();
        EXPECT_FAILS(bundle.Assets().Load<SceneObject>("bag"), "ui/bag.json: object \"Bag/Close\": " + message);
        EXPECT_EQ(ObjectTable::All().size(), objects) << fields;
    }
    // A hundred thousand open brackets must meet a depth limit; a parser that recursed for each
    // one could run out of stack.
    EXPECT_FAILS(Spawn(std::string(100'000, '[')), "nested more than");
}

}  // namespace
}  // namespace tamrel
