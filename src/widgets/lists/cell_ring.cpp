/*
 * Lets scripts edit a ring of cells, either directly or through nodes that stand for places in it.
 * An edit passes through Ring(), which refuses a list's ring once its list has gone, and ends in
 * Edited(), which tells the list. A node owns its ring while the ring holds its nodes weakly, so
 * the two form no ownership cycle. Place() looks a node's payload up again on use, with the last
 * place as a hint.
 */
#include "widgets/lists/cell_ring.h"

namespace tamrel {
namespace {

void RequireCell(const CellRing::Cell& item) {
    if (!item) throw Error("LoopLink: the item must be a LoopScrollItem, got nil");
}

void RequireNode(const CellRing::Node& node) {
    if (!node) throw Error("LoopLink: a node's successor must be a LoopLinkNode of its ring, got nil");
}

}  // namespace

std::shared_ptr<CellRing> CellRing::Around(const Node& head) {
    auto ring = std::make_shared<CellRing>();
    ring->SetHead(head);
    return ring;
}

LoopLink<std::shared_ptr<Lane>>& CellRing::Ring() const {
    if (ofList && !list) throw Error("LoopLink: the list that it belongs to has been destroyed");
    return ring;
}

// Follows the list without testing it, so Ring() must have been called first, as each edit here
// does.
void CellRing::Edited() const {
    if (ofList) list->OnRingEdited();
}

void CellRing::Clear() {
    Ring().Clear();
    Edited();
}

void CellRing::Append(Cell item) {
    RequireCell(item);
    Ring().Append(std::move(item));
    Edited();
}

void CellRing::Insert(Cell item, int index) {
    RequireCell(item);
    Ring().Insert(std::move(item), index);
    Edited();
}

void CellRing::Delete(int index) {
    Ring().Delete(index);
    Edited();
}

CellRing::Node CellRing::Head() {
    return IsEmpty() ? nullptr : NodeAt(0);
}

void CellRing::SetHead(const Node& node) {
    if (!node) throw Error("needs a LoopLinkNode, got nil");
    RequireCell(node->data);
    Ring().SetHead(node->data);
    node->JoinRing(Self(), 0);
    Edited();
}

// The payload and the chain are checked before the first write, so a null payload or a chain that
// never reaches this ring leaves the cells as they were.
void CellRing::SetItem(int index, const Node& value) {
    const int place = Ring().Place(index);
    if (!value) throw Error("LoopLink: needs a LoopLinkNode to write at {}, got nil", index);
    const Cell payload = value->Data();
    RequireCell(payload);
    const Splice splice = SpliceTo(value->Next());
    SetPayload(place, payload);
    Link(place, splice);
}

CellRing::Node CellRing::NodeAt(int place) {
    std::erase_if(handedOut, [this](const std::weak_ptr<RingNode>& held) {
        const Node node = held.lock();
        return !node || node->ring.get() != this;
    });
    const Cell payload = GetItem(place);
    // The place is compared too, because one cell may stand twice: in A B A, a node last found at
    // 2 is not given out for 0.
    for (const std::weak_ptr<RingNode>& held : handedOut)
        if (Node node = held.lock(); node->data == payload && node->Place() == place) return node;
    auto node = std::make_shared<RingNode>(payload);
    node->JoinRing(Self(), place);
    return node;
}

std::optional<int> CellRing::PlaceOf(const Cell& payload, int hint) const {
    const auto& cells = Ring().Payloads();
    if (hint < GetLength() && cells[hint] == payload) return hint;
    const int place = IsEmpty() ? -1 : Locate(payload);
    return place < 0 ? std::nullopt : std::optional(place);
}

void CellRing::SetPayload(int place, Cell payload) {
    Cells()[place] = std::move(payload);
}

// In a ring A B C, a successor X that leads to Y and then to B gives X and Y as `between` and 1 as
// `to`. A successor already in the ring leaves `between` empty. A chain that ends in null, repeats
// a node or enters another ring throws.
CellRing::Splice CellRing::SpliceTo(const Node& successor) {
    Splice splice;
    Node reached = successor;
    for (; reached && reached->ring.get() != this; reached = reached->next) {
        const bool seen = std::ranges::find(splice.joining, reached) != splice.joining.end();
        if (reached->ring || seen) throw Error("{}", LoopLinkErrors::kBackToHead);
        RequireCell(reached->data);
        splice.between.push_back(reached->data);
        splice.joining.push_back(reached);
    }
    RequireNode(reached);
    const std::optional<int> to = reached->Place();
    if (!to) throw Error("{}", LoopLinkErrors::kBackToHead);
    splice.to = *to;
    return splice;
}

void CellRing::Link(int from, const Splice& splice) {
    Ring().Link(from, splice.between, splice.to);
    int place = from;
    for (const Node& node : splice.joining) node->JoinRing(Self(), ++place);
    Edited();
}

void RingNode::JoinRing(const std::shared_ptr<CellRing>& joined, int place) {
    lastPlace = place;
    next = nullptr;
    if (ring == joined) return;
    ring = joined;
    ring->handedOut.push_back(std::static_pointer_cast<RingNode>(shared_from_this()));
}

std::optional<int> RingNode::Place() {
    if (!ring) return std::nullopt;
    const std::optional<int> place = ring->PlaceOf(data, lastPlace);
    // The node is free from here on, even if its payload later returns to the ring.
    if (!place) ring = nullptr;
    lastPlace = place.value_or(0);
    return place;
}

RingNode::Cell RingNode::Data() const {
    if (ring) ring->Ring();
    return data;
}

void RingNode::SetData(Cell value) {
    if (const std::optional<int> place = Place()) {
        RequireCell(value);
        ring->SetPayload(*place, value);
        // Written before Edited(), so that the node already matches its place if the new layout
        // looks it up.
        data = std::move(value);
        return ring->Edited();
    }
    data = std::move(value);
}

RingNode::Node RingNode::Next() {
    const std::optional<int> place = Place();
    if (!place) return next;
    // The last place wraps to the first; in a ring of one, (0 + 1) % 1 leads back to place 0.
    return ring->NodeAt((*place + 1) % ring->GetLength());
}

void RingNode::SetNext(const Node& value) {
    if (const std::optional<int> place = Place()) return ring->Link(*place, ring->SpliceTo(value));
    next = value;
}

}  // namespace tamrel
