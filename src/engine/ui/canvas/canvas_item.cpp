/*
 * Flattens the tree under a canvas into a list of items in drawing order. The walk visits an
 * object before its children and hands each child its own copy of the inherited scope, so what one
 * branch adds never reaches its siblings. Items leave here with alpha, clip and stencil filled in,
 * and with material, texture and matrix still at their defaults.
 */
#include "engine/ui/canvas/canvas_item.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/masks.h"

namespace tamrel {
namespace {

/// What an object inherits.
struct Scope {
    GroupState group;
    Box clip = Box::Everywhere();
    uint8_t maskDepth = 0;  ///< The stencil buffer holds this wherever all the masks above let things show.
};

/// The components of one object that bear on drawing.
struct Roles {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* rectMask = nullptr;
    StencilMask* stencilMask = nullptr;

    explicit Roles(const SceneObject& object) {
        // The first component is passed over, so the object must have at least one.
        for (Component* component : std::span(object.Components()).subspan(1)) {
            const auto plays = [component]<class Role>(Role*& role) {
                // A role that is filled stays as it is: the first running match on the object
                // wins.
                return !role && (role = dynamic_cast<Role*>(component));
            };
            if (component->Running() && (plays(graphic) || plays(group) || plays(rectMask) || plays(stencilMask)))
                continue;
            // Reached by stopped components too, since the walk has to notice a canvas that is not
            // running in order to halt at it.
            plays(canvas);
        }
    }
};

class Gatherer {
public:
    Gatherer(Canvas& canvas, CanvasContent& content)
        : canvas(canvas), root(canvas.Root().GetTransform()), content(content) {}

    void Visit(const SceneObject& object, Scope scope) {
        if (!object.ActiveInHierarchy()) return;
        const Roles roles(object);
        // A nested canvas that is stopped or sorts by itself ends this branch, children included.
        // One that runs without overriding the sorting is walked through, and its graphics join
        // this canvas.
        if (roles.canvas && roles.canvas != &canvas && (!roles.canvas->Running() || roles.canvas->OverridesSorting()))
            return;
        if (roles.group) scope.group = scope.group.Inside(*roles.group);

        Graphic* graphic = roles.graphic;
        const bool masks = graphic && roles.stencilMask;
        if (graphic) content.graphics.emplace_back(graphic);
        if (graphic && (!masks || roles.stencilMask->ShowsGraphic())) Add(*graphic, scope, StencilAction::Keep);
        if (masks) {
            // The shape is drawn once before the children and once after. With no mask above, this
            // one tests for 0 and leaves 1, the children test for 1, and the closing one, whose
            // scope has the raised depth by then, tests for 1 and puts 0 back. Without that last
            // step, later siblings would fail their test.
            Add(*graphic, scope, StencilAction::Increment);
            ++scope.maskDepth;
        }
        Scope inner = scope;
        // Only the children get the narrower clip; the object's own graphic, and the shape that
        // closes its mask, keep the outer one.
        if (roles.rectMask) inner.clip = scope.clip.Within(BoxOf(roles.rectMask->GetRectTransform()));
        for (const SceneObject* child : object.Children()) Visit(*child, inner);
        if (masks) Add(*graphic, scope, StencilAction::Decrement);
    }

private:
    void Add(Graphic& graphic, const Scope& scope, StencilAction action) {
        const bool isShape = action != StencilAction::Keep;
        DrawState state;
        // A graphic that is not maskable keeps the default state and so escapes both clip and
        // stencil. A mask's shape takes both regardless, or a nested mask would mark pixels
        // outside the outer one.
        if (isShape || graphic.Maskable()) {
            state.clip = scope.clip;
            if (isShape || scope.maskDepth > 0) state.stencil = {Comparison::Equal, scope.maskDepth, action, !isShape};
        }
        for (size_t layer = 0; layer < graphic.Layers().size(); ++layer)
            content.items.push_back({graphic, layer, scope.group.alpha, state});
    }

    Box BoxOf(const RectTransform& rect) const {
        rect.LocalToWorld();  // Asks to be told of its next move.
        const Rect local = rect.LocalRect();
        return Box{local.Min(), local.Max()}.Transformed(MatrixUpTo(rect, root));
    }

    const Canvas& canvas;
    const Transform& root;
    CanvasContent& content;
};

}  // namespace

void GatherContent(Canvas& canvas, CanvasContent& content) {
    content.graphics.clear();
    content.items.clear();
    const SceneObject* parent = canvas.Owner().Parent();
    // Starts from the groups above the canvas, because the visit applies the canvas object's own
    // group itself.
    Gatherer(canvas, content).Visit(canvas.Owner(), {parent ? InheritedGroup(*parent) : GroupState()});
}

Matrix4 MatrixUpTo(const Transform& from, const Transform& ancestor) {
    Matrix4 matrix;
    // The ancestor's own transform is left out. If it is not above `from`, the walk runs on to the
    // top of the tree.
    for (const Transform* step = &from; step && step != &ancestor; step = step->Parent()) {
        // Multiplying by a pure translation from the left only adds to the last column, so the
        // full product can be skipped: a step of 10 under a step of 5 gives 15.
        if (step->LocalRotation() == Quaternion() && step->LocalScale() == Vector3(1))
            matrix[3] += Vector4(step->LocalPosition(), 0);
        else
            matrix = Compose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * matrix;
    }
    return matrix;
}

}  // namespace tamrel
