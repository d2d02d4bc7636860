/*
 * Turns scroll events into moves of a few reused lanes over a long run of lines. `Connect` hooks
 * `OnScrolled` to the scroll view, and `LayOut` or `Relay` gives the lane at place p of the ring
 * the line `first + p`. `Recycle` later rotates the ring and hands new lines to the lanes that
 * changed ends. Handlers may call back into the list, so `Reach` compares `layouts` around each
 * call to notice a new layout. Until `SetLines` has set a `pitch`, events move nothing.
 */
#include "widgets/lists/loop_list.h"

#include <algorithm>

#include "engine/object/bind.h"

namespace tamrel {
namespace {

constexpr int kLargestCount = 1000;

}  // namespace

void LoopList::FindParts() {
    const auto findRect = [this](const std::string& path) {
        return dynamic_cast<RectTransform*>(GetTransform().Find(path));
    };
    if (!scrollRect) scrollRect = Owner().GetComponent<ScrollView>();
    if (!viewPort) viewPort = findRect(form.viewportName);
    if (!content) content = findRect(fmt::format("{}/Content", form.viewportName));
    if (const RectTransform* found = cellTemplate ? nullptr : findRect(form.templatePath))
        cellTemplate = found->Owner();
}

void LoopList::Require(bool present, std::string_view what) const {
    if (!present) throw Error("\"{}\" needs {}", Owner().Path(), what);
}

void LoopList::RequireCount(int count, std::string_view what, int least) const {
    Require(count >= least && count <= kLargestCount,
            fmt::format("a {} from {} to {}, got {}", what, least, kLargestCount, count));
}

void LoopList::Connect() {
    FindParts();
    Require(scrollRect, "a ScrollView");
    Require(viewPort, fmt::format("the child \"{}\"", form.viewportName));
    Require(content, fmt::format("the child \"{}/Content\"", form.viewportName));
    // Without this, a second call would add `OnScrolled` again and each event would reach it
    // twice.
    if (followed == scrollRect.Get()) return;
    followed = scrollRect;
    scrollRect->content = content;
    scrollRect->viewport = viewPort;
    scrollRect->onValueChanged.Add(Bind(this, &LoopList::OnScrolled));
    // With anchors and pivot at the same point, an anchored position of 0 is the start of the
    // flow, as `JumpTo` and `FirstLineWanted` expect.
    content->SetAnchors(Origin(), Origin());
    content->SetPivot(Origin());
}

Vector2 LoopList::Origin() const {
    return form.flow == Flow::Right ? Vector2(0, 0.5f) : Vector2(0.5f, form.flow == Flow::Down ? 1 : 0);
}

Vector2 LoopList::Along(double distance) const {
    return form.flow == Flow::Right ? Vector2(distance, 0) : Vector2(0, form.flow == Flow::Down ? -distance : distance);
}

float LoopList::TrailBorder() const {
    return trailBorder > 0 || !viewPort ? trailBorder : viewPort->Size()[FlowAxis()];
}

void LoopList::SetLines(int count, float inset) {
    lineCount = count;
    start = padding.Before(FlowAxis()) + inset;
    pitch = cellSize[FlowAxis()] + spacing[FlowAxis()];
}

Vector2 LoopList::SizeFor(glm::ivec2 cells) const {
    const Vector2 around(padding.Total(kHorizontal), padding.Total(kVertical));
    return around + (cellSize + spacing) * Vector2(cells) - spacing;
}

void LoopList::JumpTo(float distance) {
    scrollRect->StopMovement();
    content->SetAnchoredPosition(Along(-distance));
    // Read after the move, so that the next event's direction is measured from here and not from
    // where the view was.
    lastPos = scrollRect->NormalizedAlong(FlowAxis());
}

bool LoopList::Operate(FunctionRef<bool(Operation&)> steps) {
    Operation operation;
    return steps(operation);
}

bool LoopList::Reach(Operation& operation, FunctionRef<void()> call) {
    if (operation.ended) return false;
    const int before = layouts;
    call();
    // `Recycle` leaves `layouts` alone, so a handler that merely scrolls the list does not end the
    // operation.
    operation.ended = layouts != before || !Alive();
    return !operation.ended;
}

bool LoopList::LayOut(Operation& operation, int count, FunctionRef<bool(Lane&, int)> onShown) {
    ++layouts;
    const Lanes before(lanes.rbegin(), lanes.rend());
    // Emptied before any script is reached: a scroll event raised while lanes are being hidden
    // finds no ring to turn.
    ring.clear();
    activeItems.clear();
    first = 0;
    if (!ForEach(before, [&](Lane& lane) { return SetShown(operation, lane, false); })) return false;
    for (int line = 0; line < count; ++line) {
        if (line == std::ssize(lanes) && !MakeLane(operation)) return false;
        Lane& lane = *ring.emplace_back(lanes[line]);
        activeItems.push_back(lanes[line]);
        Assign(lane, line);
        if (!SetShown(operation, lane, true) || !onShown(lane, line)) return false;
    }
    return true;
}

void LoopList::Relay(int firstLine) {
    ++layouts;
    first = firstLine;
    for (int place = 0; place < std::ssize(ring); ++place) Assign(*ring[place], first + place);
}

bool LoopList::ForEach(const Lanes& some, FunctionRef<bool(Lane&)> visit) {
    // Over a copy: a handler may scroll the list, which turns its ring without ending the operation.
    for (const std::shared_ptr<Lane>& lane : Lanes(some))
        if (!visit(*lane)) return false;
    return true;
}

bool LoopList::SetShown(Operation& operation, Lane& lane, bool shown) {
    return Reach(operation, [&] { shown ? lane.Show() : lane.Hid(); });
}

bool LoopList::Tell(Operation& operation, CellHandler handler, std::span<const std::shared_ptr<LoopScrollItem>> cells) {
    for (const std::shared_ptr<LoopScrollItem>& cell : cells)
        if (handler && !Reach(operation, [&] { Guard([&] { handler(*cell); }); })) return false;
    return true;
}

bool LoopList::Introduce(Operation& operation, CellHandler handler,
                         std::span<const std::shared_ptr<LoopScrollItem>> cells) {
    // One `Reach` spans the whole loop, so a new layout is noticed only after the last cell;
    // destroying the list stops the loop.
    return Reach(operation, [&] {
        for (size_t index = 0; handler && index < cells.size() && Alive(); ++index)
            Guard([&] { handler(*cells[index]); });
    });
}

void LoopList::OnScrolled(Vector2 position) {
    const float rise = position[FlowAxis()] - std::exchange(lastPos, position[FlowAxis()]);
    // A downward list runs from 1 to 0, so going from 0.8 to 0.7 is towards its end; in the other
    // flows that is towards the start.
    const bool towardsEnd = rise == 0 ? form.standingIsForward : (form.flow == Flow::Down) == (rise < 0);
    if (content && !ring.empty() && pitch > 0)
        Operate([&](Operation& operation) { return Recycle(operation, towardsEnd); });
}

/// Lanes move only the way that the view does. Were both borders tested, spare lanes would go back and forth.
int LoopList::FirstLineWanted(bool forward) const {
    const double scrolled = -glm::dot(content->AnchoredPosition(), Along(1)) - start;
    const int shown = static_cast<int>(ring.size());
    if (forward)
        return std::max(first, std::min(Truncate(std::ceil((scrolled - LeadBorder()) / pitch)), lineCount - shown));
    // With a trail border of 300, 650 / 110 rounds down to 5, the last line wanted, so four lanes
    // start at 5 - 4 + 1 = 2.
    return std::min(first, std::max(Truncate(std::floor((scrolled + TrailBorder()) / pitch) - shown + 1), 0));
}

/// However far the view has jumped, each lane moves at most once.
bool LoopList::Recycle(Operation& operation, bool forward) {
    const int wanted = FirstLineWanted(forward), shown = static_cast<int>(ring.size());
    const int moved = std::min(std::abs(wanted - first), shown);
    const auto placeOf = [&](int step) { return forward ? shown - moved + step : moved - 1 - step; };
    first = wanted;
    std::rotate(ring.begin(), forward ? ring.begin() + moved : ring.end() - moved, ring.end());
    // All moved lanes get their lines before the first refresh, because a handler may scroll the
    // list and so start another `Recycle`.
    for (int step = 0; step < moved; ++step) Assign(*ring[placeOf(step)], first + placeOf(step));
    for (int step = 0; step < moved; ++step) {
        const std::shared_ptr<Lane> lane = ring[placeOf(step)];
        if (!Refresh(operation, *lane)) return false;
        OnRecycled(*lane, forward);
    }
    return true;
}

}  // namespace tamrel
