/*
 * Switches the engine into edit mode, opens a scene and draws a side panel with the object tree,
 * the inspector and the newest log entry. The constructor installs the drawing callback, and Open
 * then loads the scene and applies the options. The selection links the parts: Open or a click in
 * the tree sets it, and the inspector shows it. The log message is shared with the listener and
 * guarded by a lock.
 */
#include "devtools/editor/editor.h"

#include <imgui.h>

#include "devtools/editor/editable.h"
#include "devtools/editor/inspector.h"
#include "devtools/editor/scene_view.h"
#include "devtools/overlays/immediate_gui.h"
#include "engine/assets/bundle.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace tamrel {
namespace {

constexpr float kPanelWidth = 320;

// RunsInEditMode is no Component, so the cast goes sideways through the object's actual class. One
// match among the kinds is enough.
template <class... Kinds>
bool IsOneOf(const Component& component) {
    return (... || dynamic_cast<const Kinds*>(&component));
}

}  // namespace

Editor::Editor(Engine& engine)
    : listener([this](LogLevel, std::string_view text) {
          // Log entries may come from other threads while DrawPanel reads the message, so both
          // take this lock. The text is copied, as the view belongs to the caller.
          const std::scoped_lock lock(messageLock);
          message = text;
      }) {
    // Set before Open loads a scene, so that the rule is in place when its components come to
    // wake.
    engine.Service<EditMode>().wakes = &IsOneOf<RunsInEditMode, Transform, Renderer, Light>;
    engine.Service<SceneView>();
    engine.Service<ImmediateGui>().drawing.Add([this] { DrawPanel(); });
}

void Editor::Open(std::string_view scene, const EditOptions& options) {
    for (const std::string& file : options.bundles) Bundle::Load(file);
    const std::vector<SceneObject*>& roots = Service<Scenes>().Load(scene).Roots();
    if (roots.empty()) throw Error("the scene \"{}\" is empty", scene);
    selected = options.object.empty() ? roots.front() : SceneObject::Find(options.object);
    if (!selected) throw Error("the scene \"{}\" has no object \"{}\"", scene, options.object);
    // Settings go first so that the actions see them. An error in either ends Open, and what was
    // already applied stays.
    for (const std::string& setting : options.settings) ApplySetting(*selected, setting);
    for (const std::string& action : options.actions) RunContextAction(*selected, action);
}

void Editor::DrawPanel() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({screen.x - kPanelWidth, 0});
    ImGui::SetNextWindowSize({kPanelWidth, screen.y});
    if (ImGui::Begin("Inspector", nullptr, ImGuiWindowFlags_NoResize)) {
        ImGui::BeginChild("Objects", {0, 120}, true);
        for (SceneObject* root : Service<Scenes>().Active().Roots()) DrawTree(*root);
        ImGui::EndChild();
        // A negative height means all but that much, which leaves 60 units below for the log
        // message.
        ImGui::BeginChild("Components", {0, -60});
        ImGui::PushItemWidth(kPanelWidth / 2);
        if (selected) DrawInspector(*selected);
        ImGui::PopItemWidth();
        ImGui::EndChild();
        const std::scoped_lock lock(messageLock);
        // The message goes through "%s", so a percent sign in a log entry is not read as a format.
        ImGui::TextWrapped("%s", message.c_str());
    }
    // ImGui needs End after every Begin, even one that returned false, so this stays outside the
    // block.
    ImGui::End();
}

void Editor::DrawTree(SceneObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (&object == selected) flags |= ImGuiTreeNodeFlags_Selected;
    // The object's address is the ImGui identity, so siblings of the same name open and close
    // separately.
    const bool isOpen = ImGui::TreeNodeEx(&object, flags, "%s", object.name.c_str());
    if (ImGui::IsItemClicked()) selected = object;
    if (!isOpen) return;
    for (SceneObject* child : object.Children()) DrawTree(*child);
    ImGui::TreePop();
}

}  // namespace tamrel
