#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tamrel {

/// The plain rectangles that an input field draws over its label: the caret, the selection and the underline.
class TextMarks final : public Graphic {
public:
    struct Mark {
        Rect box;
        Color color;

        bool operator==(const Mark&) const = default;
    };

    TextMarks() { raycastTarget = false; }

    void SetMarks(const std::vector<Mark>& to) {
        if (Change(marks, to)) SetVerticesDirty();
    }

private:
    void PopulateMesh(MeshBuilder& mesh) override {
        for (const Mark& mark : marks) mesh.AddQuad(mark.box, {0, 0, 1, 1}, ToColor32(mark.color));
    }

    std::vector<Mark> marks;
};

}  // namespace tamrel
