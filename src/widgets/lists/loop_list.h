#pragma once

#include <span>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "widgets/lists/loop_scroll_item.h"

namespace tamrel {

/// The recycling of every loop list and grid. The data makes lines of equal length, counted from 0, of which a few
/// lanes show a run; a lane that scrolls out of view is given the next line at the other end.
///
/// Every scroll event records its position in `lastPos` and brings the lanes up to date with the view however far it
/// moved, also at an end of the data: a lane never goes on showing a line that has left the view. A layout goes back to
/// the start of the flow, where `lastPos` is 1 for a list that runs down and 0 for one that runs right or up.
///
/// A handler that fails is logged. One that lays the list out again, or destroys it, ends the operation that called
/// it: see `Operation`.
class LoopList : public UIComponent {
public:
    /// Where later lines lie.
    enum class Flow { Down, Right, Up };

    /// What a class fixes.
    struct Form {
        Flow flow;
        const char* viewportName;
        const char* templatePath;
        bool standingIsForward;  ///< Whether an event that finds the view where it was moves lanes towards the end.
    };

    CellHandler ItemInitHandle, ItemReflashHandle;

    // These count from the next layout.
    Padding padding;
    Vector2 spacing, cellSize;

    int dataCount = 0;
    float lastPos = 0;  ///< The normalised position that was last handled.

    /// A lane is recycled once its start is further before, or behind, the start of the view than these. 0 stands for
    /// the length of a cell, and of the view.
    float leadBorder = 0, trailBorder = 0;

    /// For scripts to go through: the shown lanes as the last layout placed them.
    std::vector<std::shared_ptr<Lane>> activeItems;

    // Each part is looked up by name while it is not set.
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> viewPort, content;
    Ref<SceneObject> cellTemplate;

    void FindParts();
    float LeadBorder() const { return leadBorder > 0 ? leadBorder : cellSize[FlowAxis()]; }
    float TrailBorder() const;

protected:
    using Lanes = std::vector<std::shared_ptr<Lane>>;

    /// One way in from scripts or events while it is under way. Every step that may reach a script (a handler, or a
    /// cell's bridged component as it is shown or hidden) takes it, so such a step runs only inside one, and gives
    /// whether the operation goes on: once a script has laid the list out again or destroyed it, the operation ends
    /// where it reached it, and each step returns at once.
    class Operation {
    public:
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        friend LoopList;
        Operation() = default;
        bool ended = false;
    };

    explicit LoopList(Form form) : form(form) {}

    /// Gives the lane the place and the data indices of a line. Calls no script.
    virtual void Assign(Lane& lane, int line) = 0;
    [[nodiscard]] virtual bool Refresh(Operation& operation, Lane& lane) = 0;

    /// Adds one to `lanes` and tells the scripts of it. Lists with a fixed set of lanes have no use for this.
    [[nodiscard]] virtual bool MakeLane(Operation&) { return true; }

    /// Calls no script.
    virtual void OnRecycled(Lane& /*lane*/, bool /*forward*/) {}
    virtual void OnScrolled(Vector2 position);

    /// Finds the scroll view and the content, and from then on follows them. An error names what is missing.
    void Connect();
    void Require(bool present, std::string_view what) const;

    /// Refuses a count of lanes, or of cells in one, that is below `least` or beyond all reason.
    void RequireCount(int count, std::string_view what, int least = 1) const;

    /// Sets how many lines there are, and takes their places from the padding, the spacing and the cell size.
    void SetLines(int count, float inset = 0);

    /// The size of the padding around this many cells.
    Vector2 SizeFor(glm::ivec2 cells) const;

    /// Puts the view at a distance from the start, without recycling anything on the way.
    void JumpTo(float distance);

    /// Runs the steps of a way in as one operation. Gives whether it went to its end.
    bool Operate(FunctionRef<bool(Operation&)> steps);

    /// Reaches a script, unless the operation has ended, and tells whether it goes on.
    [[nodiscard]] bool Reach(Operation& operation, FunctionRef<void()> call);

    /// Hides the lanes, then shows the first `count` lines on them, making more as needed.
    [[nodiscard]] bool LayOut(Operation& operation, int count, FunctionRef<bool(Lane&, int line)> onShown);

    /// Gives the shown lanes, in their order, the lines from `firstLine` on. Calls no script.
    void Relay(int firstLine);

    [[nodiscard]] bool ForEach(const Lanes& some, FunctionRef<bool(Lane&)> visit);
    [[nodiscard]] bool SetShown(Operation& operation, Lane& lane, bool shown);

    /// Calls the handler with each cell, guarded.
    [[nodiscard]] bool Tell(Operation& operation, CellHandler handler,
                            std::span<const std::shared_ptr<LoopScrollItem>> cells);

    /// The same, but every cell hears of it even when the handler lays the list out on the way.
    [[nodiscard]] bool Introduce(Operation& operation, CellHandler handler,
                                 std::span<const std::shared_ptr<LoopScrollItem>> cells);

    Axis FlowAxis() const { return form.flow == Flow::Right ? kHorizontal : kVertical; }

    /// The point of the viewport from which the content hangs.
    Vector2 Origin() const;

    /// From the start of the content, as a distance and as an anchored position.
    double StartOf(int line) const { return start + pitch * line; }
    Vector2 Along(double distance) const;

    Lanes lanes;    ///< All, oldest first.
    Lanes ring;     ///< The shown ones, by line.
    int first = 0;  ///< The line of the first of those.
    int lineCount = 0;

private:
    [[nodiscard]] bool Recycle(Operation& operation, bool forward);
    int FirstLineWanted(bool forward) const;

    const Form form;
    Ref<ScrollView> followed;
    double start = 0, pitch = 0;
    int layouts = 0;
};

}  // namespace tamrel
