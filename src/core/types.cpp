/*
 * Publishes the core classes, enums and static members to the type registry under the names that
 * scripts use. RegisterCoreTypes is the entry: it registers two hidden components, then passes the
 * same Registry to one function for each area, here and in the helper and bridge code. The names
 * are plain strings, separate from the C++ identifiers, so changing one of them changes what
 * scripts must write.
 */
#include "core/types.h"

#include "core/bridges/types.h"
#include "core/config/app_config.h"
#include "core/engine_main_thread_dispatcher.h"
#include "core/event_system_switch.h"
#include "core/game_root.h"
#include "core/helpers/types.h"
#include "core/loger.h"
#include "core/lua/my_lua_client.h"
#include "engine/object/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

void RegisterAppConfig(Registry& types) {
    using enum AppType;
    // This list is kept by hand: a new AppType value has no name here until it is added, unlike
    // the log channels, whose names are generated from their numbers.
    types.Enum<AppType>("AppType", {{"Develop", Develop},
                                    {"Internal", Internal},
                                    {"HollantQuality", HollantQuality},
                                    {"HollantPrev", HollantPrev},
                                    {"HollantRelease", HollantRelease}});
    types.Static("AppConfig")
        .StaticProperty("AppstoreID", &AppConfig::AppstoreID)
        .StaticProperty("isDecrypt", &AppConfig::isDecrypt)
        .StaticProperty("logenable", &AppConfig::logenable)
        .StaticProperty("appType", &AppConfig::appType)
        .Function("GetConfigByKey", &AppConfig::GetConfigByKey, "key")
        .Function("IsRelease", &AppConfig::IsRelease);
}

void RegisterGameRoot(Registry& types) {
    types.Component<EventSystemSwitch>("EventSystemSwitch");
    // The properties marked ReadOnly can be read by scripts but not replaced. The mark covers the
    // property, not the object it refers to.
    types.Static("GameRoot")
        .StaticProperty("Canvas", &GameRoot::Canvas, Scripts::ReadOnly)
        .StaticProperty("UICamera", &GameRoot::UICamera, Scripts::ReadOnly)
        .StaticProperty("UICam", &GameRoot::UICam, Scripts::ReadOnly)
        .StaticProperty("Directional_light", &GameRoot::Directional_light, Scripts::ReadOnly)
        .StaticProperty("HudLayout", &GameRoot::HudLayout, Scripts::ReadOnly)
        .StaticProperty("mainCamera", &GameRoot::mainCamera, Scripts::ReadOnly)
        .StaticProperty("Hud", &GameRoot::Hud)
        .StaticProperty("BillBoard", &GameRoot::BillBoard)
        .StaticProperty("NameCam", &GameRoot::NameCam)
        .StaticProperty("eventSystem", &GameRoot::eventSystem)
        .StaticProperty("poolObject", &GameRoot::poolObject)
        .StaticProperty("maiPlayer", &GameRoot::maiPlayer)
        .StaticProperty("MyTestEffect", &GameRoot::MyTestEffect)
        .Function("Setup", &GameRoot::Setup, "root")
        .Function("GetRootObject", &GameRoot::GetRootObject);
}

// Expands each number into a pair of name and value, so the enum takes its names from
// Loger::NameOf, as the functions in RegisterLoger do. This needs the channels to be numbered from
// 0 without gaps.
template <size_t... Channel>
void RegisterChannels(Registry& types, std::index_sequence<Channel...>) {
    types.Enum<Loger::Sayer>("Sayer", {{Loger::NameOf(Loger::Sayer{Channel}), Loger::Sayer{Channel}}...});
}

void RegisterLoger(Registry& types) {
    constexpr auto kEngineChannel = static_cast<uint8_t>(Loger::Sayer::Engine);
    // The extra one takes in Engine itself: if Engine were 3, the sequence would be 0, 1, 2, 3. A
    // channel numbered above Engine would be left out.
    RegisterChannels(types, std::make_index_sequence<kEngineChannel + 1>());

    // Held in a variable because the loop below adds more functions to the same entry. The
    // property fileFullPath has no variable behind it and reads as an empty optional.
    auto loger = types.Static("Loger");
    loger.StaticProperty("RefleshAction", &Loger::RefleshAction)
        .StaticProperty("fileFullPath", [] { return std::optional<std::string>(); })
        .Function("Init", &Loger::Init, "filePath", "useCustom", "sayer")
        .Function("Custom", &Loger::Custom, "modelname", "content", "color")
        .Function("CanUploadLog", &Loger::CanUploadLog, "condition");
    // Stops before Engine, so that channel is a value of the enum but gets no logging function of
    // its own here.
    for (uint8_t number = 0; number < kEngineChannel; ++number) {
        const Loger::Sayer channel{number};
        // The channel is captured by value, since scripts call the function long after this turn
        // of the loop has ended.
        const auto say = [=](std::string_view content, std::string_view color) { Loger::Say(channel, content, color); };
        loger.Function(Loger::NameOf(channel), say, "content", "color");
    }
}

}  // namespace

void RegisterCoreTypes(Registry& types) {
    types.Component<EngineMainThreadDispatcher>("EngineMainThreadDispatcher").HiddenFromScripts();
    types.Component<MyLuaClient>("MyLuaClient").HiddenFromScripts();
    RegisterAppConfig(types);
    RegisterGameRoot(types);
    RegisterLoger(types);
    RegisterHelperTypes(types);
    RegisterBridgeTypes(types);
}

}  // namespace tamrel
