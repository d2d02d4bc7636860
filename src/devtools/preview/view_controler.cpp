/*
 * Connects the preview's stick, follow camera and panel to one character. Awake builds the stick
 * and finds the panel's fields, then SetEnvent fills them in and hooks up the buttons. Each frame
 * moves the character first and the camera after it. The buttons' changes go through TryChange,
 * which turns an exception into a message on the panel. In edit mode only the surface keywords are
 * kept on.
 */
#include "devtools/preview/view_controler.h"

#include "base/log.h"
#include "base/text.h"
#include "devtools/preview/required_part.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/built_in.h"
#include "engine/object/bind.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/toggle.h"

namespace tamrel {
namespace {

constexpr int kFullDetail = 604, kPlainDetail = 601;
const Vector3 kEffectOffset(0.19f, 0.25f, 1.39f);

void SetSurfaceKeywords(bool on) {
    for (const char* keyword : {"_SPECULAR", "_NORMALMAP"}) Service<Graphics>().globals.keywords.Set(keyword, on);
}

void SetShadingMode(bool on) {
    Service<Graphics>().globals.maxDetail = on ? kFullDetail : kPlainDetail;
    Service<Graphics>().globals.keywords.Set("PBR_OFF", on);
    SetSurfaceKeywords(on);
}

/// Puts a copy of a built-in template in place of everything under `parent`, at its origin.
SceneObject& ReplaceChildren(Transform* parent, const std::string& path) {
    // The template and the parent are both checked before anything is destroyed, so a wrong id
    // leaves the old children in place.
    const SceneObject* original = BuiltInResources().Load<SceneObject>(path);
    if (!original) throw Error("there is no template \"{}\"", path);
    if (!parent) throw Error("there is no place for \"{}\"", path);
    // Walks a copy of the list, so that destroying a child cannot disturb the loop.
    for (SceneObject* child : std::vector(parent->Owner().Children())) Destroy(child);
    SceneObject& copy = SceneObject::Clone(*original, parent);
    copy.GetTransform().SetLocalPosition({});
    return copy;
}

}  // namespace

void ViewControler::Awake() {
    if (InEditMode()) return SetSurfaceKeywords(true);
    Owner().KeepAcrossScenes();
    // The values follow the order of CamerFollowTest's fields, where zOffset comes before yOffset.
    camerFollow = {xOffset, zOffset, yOffset, target ? &target->GetTransform() : nullptr};
    stick.emplace(*joyStick, uiCamera, target);
    ForceScale();
    inputModelId = RequiredPart<InputField>(*operation, "changePlayer/InputField");
    inputEffectlId = RequiredPart<InputField>(*operation, "changeEffect/InputField");
    inputSceneId = RequiredPart<InputField>(*operation, "changeScene/InputField");
    playerRoot = GetTransform().Find("Player");
    Service<Graphics>().globals.maxDetail = kFullDetail;
    // Comes last because it uses the input fields and playerRoot found above.
    SetEnvent();
}

void ViewControler::SetEnvent() {
    if (playerRoot && playerRoot->ChildCount() > 0) {
        inputModelId->SetText(playerRoot->Child(0).Owner().name);
        // Stays null when the model has no "Effect" child; ChangeEffect is then refused until
        // ChangeCharModel makes one.
        effectRoot = playerRoot->Child(0).Find("Effect");
    }
    inputSceneId->SetText("0");
    RequiredPart<Button>(*operation, "changePlayer/Button").onClick.Add(Bind(this, &ViewControler::ChangeCharModel));
    RequiredPart<Button>(*operation, "changeEffect/Button").onClick.Add(Bind(this, &ViewControler::ChangeEffect));
    RequiredPart<Button>(*operation, "changeScene/Button").onClick.Add(Bind(this, &ViewControler::ChangeScene));
    RequiredPart<Toggle>(*operation, "Toggle").onValueChanged.Add(Bind(this, &ViewControler::SetNavOn));
    RequiredPart<Toggle>(*operation, "Mode").onValueChanged.Add(&SetShadingMode);
}

void ViewControler::Tick(const Frame&) {
    if (InEditMode()) return SetSurfaceKeywords(true);
    // The stick exists only between Awake and OnDestroy.
    if (!stick) return;
    // Copied each frame, so a new moveSpeed takes effect at once.
    stick->moveSpeed = moveSpeed;
    stick->Update();
    // Runs after the stick has moved the character, or the camera would trail by a frame.
    camerFollow.TrackTarget();
    ForceScale();
}

void ViewControler::ForceScale() const {
    if (target) target->GetTransform().SetLocalScale(Vector3(CharScale));
}

void ViewControler::TryChange(FunctionRef<void()> change) const {
    std::string refusal;
    try {
        change();
    } catch (const std::exception& failure) {
        refusal = failure.what();
        LogWarning("{}", refusal);
    }
    // The text is empty after a success, which clears the previous refusal.
    if (message) message->SetText(refusal);
}

void ViewControler::ChangeCharModel() {
    TryChange([&] {
        // The id names both folder and template: "a1" loads "Animation/charactor/a1/a1". A refusal
        // throws before the assignment, so `target` keeps the old character.
        target = ReplaceChildren(playerRoot, fmt::format("Animation/charactor/{0}/{0}", inputModelId->GetText()));
        // The old effect root went with the old model, so the new one gets its own before
        // ChangeEffect can use it.
        effectRoot = SceneObject::New("Effect", &target->GetTransform()).GetTransform();
        effectRoot->SetLocalPosition(kEffectOffset);
        ForceScale();
        // The camera and the stick hold their own references to the character, and both must be
        // moved to the new one.
        camerFollow.target = target->GetTransform();
        stick->ResetTarget(target);
    });
}

void ViewControler::ChangeEffect() {
    TryChange([&] {
        SceneObject& effect = ReplaceChildren(effectRoot, "Effects/prefabs/other/" + inputEffectlId->GetText());
        effect.GetTransform().SetLocalRotation({});
        // Shows the effect even if its template is stored inactive.
        effect.SetActive(true);
    });
}

void ViewControler::ChangeScene() {
    TryChange([&] {
        const std::string text = inputSceneId->GetText();
        const std::optional<int> number = ParseNumber<int>(Trim(text));
        // Thrown before the load, so the current scene stays when the text is no number.
        if (!number) throw Error("\"{}\" is not a scene's number", text);
        Service<Scenes>().Load(*number);
        // The character is kept across the load, so it is put back at its parent's origin for the
        // new scene.
        if (target) target->GetTransform().SetLocalPosition({});
    });
}

void SceneList::Start() {
    // Must precede the load, which looks up scene 0 in this order.
    Service<Scenes>().buildOrder = scenes;
    Service<Scenes>().Load(0, SceneMode::Add);
}

}  // namespace tamrel
