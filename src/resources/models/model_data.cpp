/*
 * Loads a model in steps, each started by the callback of the one before: the first user asks for
 * the bundle, the bundle yields the offset table, and the table yields the frames, after which the
 * waiting users are called. Textures are not requested until their animation is first asked for.
 * When the last user leaves, the model goes on the system's idle list. The release returns it to
 * its unloaded state, from which a new user can load it again.
 */
#include "resources/models/model_data.h"

#include "base/clock.h"
#include "engine/assets/data_asset.h"
#include "engine/object/bind.h"
#include "formats/offset_table.h"
#include "resources/bundles/asset_bundle_mgr.h"
#include "resources/models/model_system.h"

namespace tamrel {

Texture* ModelItemData::GetTexture2D(bool isEffect) {
    if (Texture* loaded = texture2D) return loaded;
    // An effect asks for the result even while the request is still running; other models show
    // black until it is done.
    if (!abr || !(isEffect || abr->Done())) return &Texture::Black();
    texture2D = abr->ResultAs<Texture>();
    if (!texture2D) return isEffect && md.BundleLoaded() ? nullptr : &Texture::Black();
    texture2D->filter = Filter::Trilinear;
    return texture2D;
}

Rect ModelItemData::VisiblePart(Vector2 textureSize) const {
    const Rect whole{0, 0, textureSize.x, textureSize.y};
    if (!visible) return whole;
    const Rect part{float(visible->x), float(visible->y), float(visible->width), float(visible->height)};
    // A box at x 10 with width 100 ends at 110: it fits a texture 128 wide, while a texture 64
    // wide is shown whole.
    return part.Max().x <= whole.width && part.Max().y <= whole.height ? part : whole;
}

ModelData::ModelData(std::string fileName, Ref<ModelSystem> system)
    : FileItemData(std::move(fileName)), system(system) {}

void ModelData::AddFinish(const Listener& callback) {
    if (!callback) return;
    AddUser(callback);
    // The model is in use again, so a pending release is called off. A bundle that is still kept
    // is not requested a second time.
    if (system) system->removeList1.erase(this);
    if (!externalFile) {
        externalFile = AssetBundleMgr::Instance().LoadBundle2d(fileName);
        if (externalFile) externalFile->AddAbCallBack(Bind(this, &ModelData::abefFinish));
    }
    CallWhenFinished(callback);
}

void ModelData::abefFinish(AssetBundleExternalFile& file) {
    textAbr = file.LoadAssetAsync(std::string(kOffsetTableName), kValueType<DataAsset*>.Registered());
    if (textAbr) textAbr->OnDone(Bind(this, &ModelData::TextAbr_completed));
}

void ModelData::TextAbr_completed(LoadRequest& request) {
    // Since the model asked, it may have been released, or a restart may have taken its bundle.
    if (&request != textAbr.get() || !BundleLoaded()) return;
    const auto* table = request.ResultAs<DataAsset>();
    if (!table) return Log(LogLevel::Error, fileName);
    Within(fmt::format("{}: {}", fileName, kOffsetTableName), [&] { ReadAnimation(table->bytes); });
    Within(fmt::format("{}: {}", fileName, kVisibleBoxTableName), [&] { ReadVisibleBoxes(); });
    // Comes last, so that the callbacks find the frames with their boxes. Without the offset table
    // this is not reached, and they are not run.
    LoadFinish();
}

void ModelData::ReadAnimation(ByteView table) {
    for (const AnimationOffsets& record : ReadOffsetTable(table)) {
        // Records that share a name are joined, but the index starts at 0 in each: records of 3
        // and 2 frames give 0, 1, 2, 0, 1.
        std::vector<ModelItemData>& frames = modelAnims[record.name].frames;
        for (int index = 0; const Vector2& offset : record.frames) frames.emplace_back(*this, offset, index++);
    }
}

void ModelData::ReadVisibleBoxes() {
    const auto* table =
        static_cast<DataAsset*>(externalFile->LoadAsset(kVisibleBoxTableName, kValueType<DataAsset*>.Registered()));
    if (!table) return;
    const VisibleBoxes boxes = tamrel::ReadVisibleBoxes(table->bytes);
    for (auto& [name, animation] : modelAnims) {
        for (ModelItemData& frame : animation.frames) {
            const auto found = boxes.find(FrameName(name, frame.my_index));
            if (found != boxes.end()) frame.visible = found->second;
        }
    }
}

bool ModelData::BundleLoaded() const {
    return externalFile && externalFile->IsDone();
}

std::vector<ModelItemData>* ModelData::GetAnimsByName(std::string_view name) {
    const auto found = modelAnims.find(name);
    if (found == modelAnims.end()) return nullptr;
    Animation& animation = found->second;
    // Frames exist only while externalFile is set, because the release clears both.
    if (!std::exchange(animation.texturesRequested, true))
        for (ModelItemData& frame : animation.frames)
            frame.abr =
                externalFile->LoadAssetAsync(FrameName(name, frame.my_index), kValueType<Texture*>.Registered());
    return &animation.frames;
}

ModelItemData* ModelData::GetAnimByIndex(std::string_view name, int index) {
    std::vector<ModelItemData>* frames = GetAnimsByName(name);
    return frames && index >= 0 && index < std::ssize(*frames) ? &(*frames)[index] : nullptr;
}

void ModelData::RemoveCall() {
    if (system) system->removeList1.emplace(this, Clock::Now());
}

void ModelData::RemoveTextureAndMaterial() {
    if (const auto file = std::exchange(externalFile, nullptr))
        file->RemoveAbCallBack(Bind(this, &ModelData::abefFinish));
    // With no textAbr to match, a request that completes late is ignored.
    textAbr.reset();
    // Ends the life of the frames, so pointers from GetAnimsByName and GetAnimByIndex must not
    // outlast the last user.
    modelAnims.clear();
    finish = false;
}

}  // namespace tamrel
