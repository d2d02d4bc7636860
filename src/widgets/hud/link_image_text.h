#pragma once

#include "engine/script/lua_value.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "widgets/hud/link_markup.h"

namespace tamrel {

/// A text with underlined links and inline pictures, for chat and mail:
///
///     <a=name><color=#00ccff>text</color></a>     no underline when the name's first ":"-field is 5
///     <quad material=1 name=smile size=30 width=1.5 />
///
/// It takes no taps itself: a script tests them against the links' boxes.
class LinkImageText : public Text {
public:
    /// Quad tags beyond these keep their room, but get no image.
    static constexpr size_t kMostImages = 256;

    std::vector<std::shared_ptr<HrefInfo>> m_HrefInfos;

    /// Filled by the scripts, and emptied whenever the text's vertices are marked dirty.
    std::vector<Ref<Image>> m_VoiceImage;

    /// For the scripts; nothing here raises it.
    Event<std::string> onHrefClick;

    /// The function is given an image and the name in its quad tag, whenever an image gets another name.
    const LuaFunction& ImageFunc() const { return m_ImageLuaFunc; }
    void SetImageFunc(LuaFunction luaFunc);

    /// `index` counts from 1.
    void PlayChatVoiceAnim(int index, bool bIsPlay);
    void StopChatVoiceAnim();

    void SetVerticesDirty() override;

private:
    struct Slot {
        Ref<Image> image;
        std::optional<std::string> name;  ///< That of the picture that has been asked for.
    };

    const std::string& ShownText() const override { return m_OutputText; }
    void PopulateMesh(MeshBuilder& mesh) override;

    std::vector<InlinePicture> Quads();
    void UpdateImages();
    void GrowPool(size_t count);
    void PlaceImages();
    void MeasureLinks();
    void AddUnderlines(MeshBuilder& mesh);

    std::string rewritten, m_OutputText;
    std::vector<Slot> m_ImagesPool;
    LuaFunction m_ImageLuaFunc;
};

}  // namespace tamrel
