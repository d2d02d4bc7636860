/*
 * Closes a spotlight in on a target, reports the next click, and announces tutorial objects to a
 * Lua table. For the spotlight, Init prepares the material and the click entry, AnimCircle
 * measures the target in canvas space, and PlayEffect starts a run that Tick advances: first
 * `playing` shrinks the circle and raises alpha, then `exiting` lowers alpha. GuideNode objects
 * share one table, held by a service and loaded by the first node that needs it.
 */
#include "widgets/controls/guide.h"

#include "core/game_root.h"
#include "core/lua/my_lua_client.h"
#include "engine/assets/built_in.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {
namespace {

// These have to match the shader's property names letter for letter, spelling included.
constexpr const char* kCenter = "_Center";
constexpr const char* kRadius = "_Silder";
constexpr const char* kAlpha = "_Alpha";

struct GuideManager {
    LuaTable table;
};

}  // namespace

// Measuring and click testing both go through this rectangle, so `center`, `diameter` and the
// clicked point share one coordinate space.
RectTransform& GuideMask::CanvasRect() const {
    Canvas* canvas = GameRoot::Canvas ? GameRoot::Canvas->Owner().GetComponent<Canvas>() : Canvas::Around(Owner());
    if (!canvas) throw Error("\"{}\" needs a canvas", Owner().Path());
    return canvas->Root().GetRectTransform();
}

// Before Init there is no material and nothing is written, while the numbers in the fields still
// advance.
void GuideMask::Write(const char* name, float value) const {
    if (material) material->SetFloat(name, value);
}

void GuideMask::Init(Action callback) {
    if (!target) return;
    auto* image = Owner().GetComponent<Image>();
    if (!image) throw Error("\"{}\" needs an Image", Owner().Path());
    if (&image->GetMaterial() == &Graphic::DefaultMaterial())
        image->SetMaterial(&BuiltIn<Material>("materials/spotlight"));
    material = image->GetMaterial();

    EventTrigger& trigger = Owner().GetOrAddComponent<EventTrigger>();
    // Drops the entries of an earlier Init, so only the newest callback is waiting.
    trigger.Clear();
    // The entry stays after its one click, so that the mask goes on taking the presses.
    const std::shared_ptr<EventTrigger::Entry> entry = trigger.Add(EventType::PointerClick, nullptr);
    // The lambda holds a plain pointer to the entry that stores it; a shared one would make the
    // entry own itself and never be freed.
    entry->callbacks.Add([mask = Ref(this), entry = entry.get(), callback = std::move(callback)](EventData& data) {
        entry->callbacks.Clear();
        if (mask) mask->OnClick(dynamic_cast<PointerData&>(data), callback);
    });
}

void GuideMask::OnClick(const PointerData& data, const Action& callback) {
    const std::optional<Vector2> point = CanvasRect().ScreenToLocal(data.position, data.pressCamera);
    // The test is a square around the centre, not the circle. With centre (100, 50) and `diameter`
    // 40, a click at (138, 88) is inside although it lies about 54 away. A position that cannot be
    // converted counts as outside.
    const bool inside = point && std::abs(point->x - center.x) <= diameter && std::abs(point->y - center.y) <= diameter;
    if (callback)
        callback();
    else
        Log(LogLevel::Info, "clickEvent又为空了");
    // The callback may have destroyed the mask or cleared the target, so life is checked here and
    // the target in PlayEffect.
    if (!inside && Alive()) PlayEffect();
}

void GuideMask::AnimCircle() {
    if (!target) return;
    const RectTransform& canvas = CanvasRect();
    const std::array<Vector3, 4> around = target->GetRectTransform().WorldCorners();
    const Vector2 from = canvas.InverseTransformPoint(around[0]), to = canvas.InverseTransformPoint(around[2]);
    // Corners 0 and 2 are opposite, so a target of 60 by 80 has a diagonal of 100 and gives 50.
    diameter = glm::distance(from, to) / 2;
    center = (from + to) / 2.0f;
    if (material) material->SetVector(kCenter, {center, 0, 0});

    const std::array<Vector3, 4> screen = canvas.WorldCorners();
    corners.assign(screen.begin(), screen.end());
    // Takes the farthest canvas corner, so the starting circle encloses the whole canvas. The
    // value only grows: one set beforehand acts as a minimum.
    for (Vector3 corner : screen)
        origin = std::max(origin, glm::distance(Vector2(canvas.InverseTransformPoint(corner)), center));
    Write(kRadius, origin);
}

void GuideMask::PlayEffect() {
    // A call during the fade is ignored; one while the circle is still shrinking starts it over.
    if (!target || exiting) return;
    playing = true;
    ++curCount;
    Write(kRadius, slider = origin);
    Write(kAlpha, alpha = 0);
}

void GuideMask::Tick(const Frame& frame) {
    // Speed 10 and a frame of 0.02 s cover 0.2 of the remaining way. The upper limit keeps a long
    // frame from overshooting.
    const float share = std::clamp(speed * frame.delta, 0.0f, 1.0f);
    if (playing) {
        // Measured again each tick to follow a moving target. It writes the starting radius to the
        // material, so the current radius has to be written after it.
        AnimCircle();
        if (std::abs(1 - alpha) < 0.01f) exiting = std::exchange(playing, false);
        Write(kRadius, slider = glm::mix(slider, diameter, share));
        Write(kAlpha, alpha = glm::mix(alpha, 1.0f, share));
    }
    if (exiting) {
        // Tests alpha as the last tick left it, so one more fading step follows once it is below
        // 0.1.
        exiting = std::abs(alpha) >= 0.1f;
        Write(kAlpha, alpha = glm::mix(alpha, 0.0f, share));
    }
}

void GuideNode::SetTable() {
    // A reference, so that the assignment below fills the table for every node.
    LuaTable& manager = Service<GuideManager>().table;
    if (!manager) {
        MyLuaClient::Machine().DoFile(luaFileName);
        manager = MyLuaClient::Machine().FindTable("LuaGuideNode");
    }
    // Checked after the script file has run, so a node that is gone by then is not announced.
    if (Alive()) manager.CallMethod("CallGuideMgr", GetTransform(), step_id, pos);
}

void GuideNode::SetStepID(int id) {
    step_id = id;
    // Relies on SetTable having filled the shared table, which Awake sees to.
    Service<GuideManager>().table.CallMethod("CallGuideMgr", GetTransform(), step_id);
}

void GuideNode::OnDestroy() {
    Service<GuideManager>().table.CallMethod("CancelTran", GetTransform(), step_id, pos);
}

}  // namespace tamrel
