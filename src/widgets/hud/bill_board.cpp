/*
 * Builds objects that carry a text or a sprite: a shared helper creates and places the object,
 * then the component is added and returned for the caller to fill, with texts also getting their
 * own layer and one common outline material.
 */
#include "widgets/hud/bill_board.h"

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

SceneObject& NewPart(std::string name, Transform* parent, Vector3 localPos, Vector3 localScale) {
    SceneObject& object = SceneObject::New(std::move(name), parent);
    // Position and scale are local, so they count from `parent`.
    object.GetTransform().SetLocalPosition(localPos);
    object.GetTransform().SetLocalScale(localScale);
    return object;
}

}  // namespace

MyTextMesh& BillBoard::AddText(std::string name, Transform* parent, Vector3 localPos, Vector3 localScale) {
    SceneObject& object = NewPart(std::move(name), parent, localPos, localScale);
    object.SetLayer(kTextLayer);
    MyTextMesh& text = object.AddComponent<MyTextMesh>();
    text.mat = GetTextMat();
    text.ApplyMaterial();
    return text;
}

SpriteRenderer& BillBoard::AddSprite(std::string name, Transform* parent, Vector3 localPos, Vector3 localScale) {
    return NewPart(std::move(name), parent, localPos, localScale).AddComponent<SpriteRenderer>();
}

// The material is static, so changing it alters the texts of all boards.
Material& BillBoard::GetTextMat() {
    if (!outLine) outLine = Create<Material>(&Shader::Require("Tamrel/Outline"));
    return *outLine;
}

}  // namespace tamrel
