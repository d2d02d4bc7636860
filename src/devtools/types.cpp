/*
 * Registers the developer tools' components, pairing the name of each setting or message with a
 * member of its class. RegisterDevToolTypes passes one registry through three groups: preview,
 * overlays and map view. All the components are hidden from scripts. The registered strings are
 * independent of the C++ names, so renaming a member does not rename its setting.
 */
#include "devtools/types.h"

#include "devtools/map_view/map_grid_view.h"
#include "devtools/overlays/frame_rate.h"
#include "devtools/overlays/mini_map_camera.h"
#include "devtools/preview/view_controler.h"
#include "devtools/preview/written_clip.h"
#include "engine/object/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

void RegisterPreview(Registry& types) {
    // Adds the "clip.json" loader along with the records it reads.
    RegisterWrittenClips(types);
    // The order of this list matters: Start makes it the build order, so an entry's position is
    // the number by which the panel's scene field loads it.
    types.Component<SceneList>("SceneList").HiddenFromScripts().Setting("scenes", &SceneList::scenes);
    // Only the public fields are settings. The stick, the follow camera and the panel's input
    // fields are set up in Awake from these, so they are not registered.
    types.Component<ViewControler>("ViewControler")
        .HiddenFromScripts()
        .Setting("joyStick", &ViewControler::joyStick)
        .Setting("uiCamera", &ViewControler::uiCamera)
        .Setting("target", &ViewControler::target)
        .Setting("operation", &ViewControler::operation)
        .Setting("message", &ViewControler::message)
        .Setting("xOffset", &ViewControler::xOffset)
        .Setting("zOffset", &ViewControler::zOffset)
        .Setting("yOffset", &ViewControler::yOffset)
        .Setting("moveSpeed", &ViewControler::moveSpeed)
        .Setting("CharScale", &ViewControler::CharScale)
        .Setting("NavOn", &ViewControler::NavOn);
}

void RegisterOverlays(Registry& types) {
    types.Component<FPSTest>("FPSTest").HiddenFromScripts();
    types.Component<FPS>("FPS")
        .HiddenFromScripts()
        .Setting("l", &FPS::l)
        .Setting("text", &FPS::text)
        .Setting("m_gpuFrameTime", &FPS::m_gpuFrameTime)
        .Setting("m_cpuFrameTime", &FPS::m_cpuFrameTime);
    // The message is called "aaa" although the method is `aa`, so a sender must use the longer
    // name. The capture reads the three settings when the message arrives.
    types.Component<MiniMapCamera>("MiniMapCamera")
        .HiddenFromScripts()
        .Setting("width1", &MiniMapCamera::width1)
        .Setting("height1", &MiniMapCamera::height1)
        .Setting("id", &MiniMapCamera::id)
        .Message("aaa", &MiniMapCamera::aa);
    // This setting acts as a button: the next Tick sets it back to false.
    types.Component<MiniMapCamera1>("MiniMapCamera1").HiddenFromScripts().Setting("Capture", &MiniMapCamera1::Capture);
}

void RegisterMapView(Registry& types) {
    types.Component<MapShow>("MapShow")
        .HiddenFromScripts()
        .Setting("linePointList", &MapShow::linePointList)
        .Setting("brushType", &MapShow::brushType)
        .Setting("originY", &MapShow::originY);
    types.Component<MapShowMonsterGrid>("MapShowMonsterGrid")
        .HiddenFromScripts()
        .Setting("gridIndex", &MapShowMonsterGrid::gridIndex)
        .Setting("id", &MapShowMonsterGrid::id)
        .Setting("modelId", &MapShowMonsterGrid::modelId)
        .Setting("x", &MapShowMonsterGrid::x)
        .Setting("y", &MapShowMonsterGrid::y);
    // Besides its settings this takes a message, "Open", which runs the method of the same name.
    types.Component<MapGridView>("MapGridView")
        .HiddenFromScripts()
        .Setting("walkabilityFile", &MapGridView::walkabilityFile)
        .Setting("heightFile", &MapGridView::heightFile)
        .Setting("widthPixels", &MapGridView::widthPixels)
        .Setting("heightPixels", &MapGridView::heightPixels)
        .Setting("monsterId", &MapGridView::monsterId)
        .Setting("monsterModelId", &MapGridView::monsterModelId)
        .Message("Open", &MapGridView::Open);
}

}  // namespace

// A component added to these tools must be registered in one of the groups called here.
void RegisterDevToolTypes(Registry& types) {
    RegisterPreview(types);
    RegisterOverlays(types);
    RegisterMapView(types);
}

}  // namespace tamrel
