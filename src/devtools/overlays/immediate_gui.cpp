/*
 * Runs ImGui on the engine's input, clipboard and renderer. In the late phase `RunPass` feeds the
 * input, lets the subscribers of `drawing` build their windows and turns ImGui's output into one
 * mesh with a list of draws. The overlay callback hands that list to the renderer. The constructor
 * must create the context and load the font before it takes the atlas texture that the draws
 * share.
 */
#include "devtools/overlays/immediate_gui.h"

#include <bit>

#include <imgui.h>

#include "base/file.h"
#include "base/log.h"
#include "engine/host/device.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/text/system_fonts.h"

namespace tamrel {
namespace {

constexpr float kFontPixels = 15;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {{ImGuiKey_Tab, Key::Tab},
                                              {ImGuiKey_LeftArrow, Key::Left},
                                              {ImGuiKey_RightArrow, Key::Right},
                                              {ImGuiKey_Home, Key::Home},
                                              {ImGuiKey_End, Key::End},
                                              {ImGuiKey_Delete, Key::Delete},
                                              {ImGuiKey_Backspace, Key::Backspace},
                                              {ImGuiKey_Enter, Key::Enter},
                                              {ImGuiKey_Escape, Key::Escape},
                                              {ImGuiKey_A, Key::A},
                                              {ImGuiKey_C, Key::C},
                                              {ImGuiKey_V, Key::V},
                                              {ImGuiKey_X, Key::X},
                                              {ImGuiKey_Z, Key::Z}};

void FeedInput(ImGuiIO& io, const Device& device) {
    const Input& input = device.input;
    const Vector2 size = device.ScreenSize();
    io.DisplaySize = {size.x, size.y};
    // ImGui counts y from the top and the input from the bottom: on a screen 1080 high, 1000
    // becomes 80.
    io.MousePos = {input.PointerPosition().x, size.y - input.PointerPosition().y};
    io.MouseWheel = input.Wheel().y;
    // What went down and up again within the frame counts as down for that frame.
    const auto isDown = [&](Key key) { return input.IsHeld(key) || input.WasPressed(key); };
    for (const int button : {0, 1, 2})
        io.MouseDown[button] = input.IsMouseHeld(button) || input.WasMousePressed(button);
    // `KeysDown` is indexed by the engine's key codes, which the constructor put into `KeyMap`.
    for (const auto& [name, key] : kKeys) io.KeysDown[io.KeyMap[name]] = isDown(key);
    io.KeyCtrl = isDown(Key::Control);
    io.KeyShift = isDown(Key::Shift);
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

}  // namespace

ImmediateGui::ImmediateGui(Engine& engine) : mesh(Create<Mesh>()) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    // Promises that `VtxOffset` is honoured, as `BuildDraws` does. It lets ImGui exceed 65536
    // vertices in one list with 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [name, key] : kKeys) io.KeyMap[name] = static_cast<int>(key);
    io.GetClipboardTextFn = [](void*) {
        // ImGui receives a bare pointer, so the text has to outlive the call.
        static std::string text;
        return (text = Service<Device>().Clipboard()).c_str();
    };
    io.SetClipboardTextFn = [](void*, const char* text) { Service<Device>().SetClipboard(text); };

    LoadFont(io);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    const ByteView raw(reinterpret_cast<const char*>(pixels), static_cast<size_t>(width) * height);
    font = Create<Texture>(width, height, PixelFormat::Alpha8, raw);

    engine.On(Phase::Late).Add([this](const Frame& frame) { RunPass(frame); });
    engine.Service<Graphics>().collectingOverlay.Add([this](DrawList& list) {
        list.AddGroup(draws, {SortingLayer("Developer tools"), INT32_MAX});
    });
}

ImmediateGui::~ImmediateGui() {
    ImGui::DestroyContext();
}

void ImmediateGui::LoadFont(ImGuiIO& io) {
    // The game's names and texts are mostly Chinese, which ImGui's own font lacks.
    const bool loaded = Guarded([&] {
        const FontFile file = DefaultFontFile();
        fontFile = ReadFile(file.path);
        ImFontConfig config;
        // The buffer belongs to `fontFile`; otherwise the atlas would free memory that the member
        // frees as well.
        config.FontDataOwnedByAtlas = false;
        config.FontNo = file.index;
        if (!io.Fonts->AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), kFontPixels, &config,
                                            io.Fonts->GetGlyphRangesChineseSimplifiedCommon()))
            throw Error("{}: ImGui cannot read it", file.path);
    });
    // Whichever step failed, the atlas needs a font before its texture is taken.
    if (!loaded) io.Fonts->AddFontDefault();
}

bool ImmediateGui::WantsPointer() const {
    // The answer dates from the latest `NewFrame`, as ImGui decides there which window has the
    // pointer.
    return ImGui::GetIO().WantCaptureMouse;
}

void ImmediateGui::RunPass(const Frame& frame) {
    ImGuiIO& io = ImGui::GetIO();
    Device& device = Service<Device>();
    // ImGui requires a positive time step, so a frame of zero length is given a tiny one.
    io.DeltaTime = std::max(frame.unscaledDelta, 1e-4f);
    FeedInput(io, device);
    // `NewFrame` updates this flag. Comparing the two values tells the device only when typing
    // starts or ends.
    const bool wasTyping = io.WantTextInput;
    ImGui::NewFrame();
    if (io.WantTextInput != wasTyping) device.SetTypingArea(wasTyping ? std::nullopt : std::optional(Rect()));
    // Subscribers may call ImGui only between `NewFrame` and `Render`, so windows are built from
    // this event.
    drawing.Raise();
    ImGui::Render();
    BuildDraws();
}

void ImmediateGui::BuildDraws() {
    const ImDrawData& data = *ImGui::GetDrawData();
    // Turns y into height - y: at a height of 1080, a vertex at 80 lands on 1000.
    const Matrix4 fromTopLeft = Compose({0, data.DisplaySize.y, 0}, {}, {1, -1, 1});
    const Material& material = Material::Default("Tamrel/UI");
    vertices.clear();
    indices.clear();
    draws.clear();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        // All lists go into one mesh, so indices are shifted by the vertices before them. After a
        // list of 100 vertices, index 3 with no offset becomes 103.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const ImDrawVert& vertex : list->VtxBuffer)
            vertices.push_back(
                {{vertex.pos.x, vertex.pos.y, 0}, std::bit_cast<Color32>(vertex.col), {vertex.uv.x, vertex.uv.y}});
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // Taken before the indices are added, so the range starts at this command's first one.
            const IndexRange range{static_cast<uint32_t>(indices.size()), command.ElemCount};
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount))
                indices.push_back(base + command.VtxOffset + index);
            const ImVec4 clip = command.ClipRect;
            draws.push_back({mesh, range, fromTopLeft, &material, nullptr, font,
                             Rect::Between({clip.x, clip.y}, {clip.z, clip.w})});
        }
    }
    // Uploaded once at the end, since the ranges of all draws point into this one mesh.
    mesh->Set(vertices, indices);
}

}  // namespace tamrel
