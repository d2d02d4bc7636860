#pragma once

#include "core/helpers/loop_link.h"
#include "widgets/lists/loop_scroll.h"

namespace tamrel {

class RingNode;

/// The ring of a ring list's cells as scripts see it, with the operations and messages of `LoopLink`. A list's ring
/// is the list's own: its order is the list's, an edit through it lays the list out again, and it refuses every use
/// once the list has gone. One that a script makes holds cells of its own.
class CellRing final : public Shared {
public:
    using Cell = std::shared_ptr<LoopScrollItem>;
    using Node = std::shared_ptr<RingNode>;

    CellRing() = default;
    explicit CellRing(RingList& list) : list(&list), ofList(true), ring(list.ring) {}

    /// The ring of this one node, which then leads to itself.
    static std::shared_ptr<CellRing> Around(const Node& head);

    int GetLength() const { return Ring().GetLength(); }
    bool IsEmpty() const { return Ring().IsEmpty(); }
    bool IsFull() const { return false; }
    void Clear();
    Cell GetItem(int index) const { return CellAt(Ring().GetItem(index)); }
    void Append(Cell item);
    void Insert(Cell item, int index);
    void Delete(int index);
    int Locate(const Cell& value) const { return Ring().Locate(value); }

    /// Null for an empty ring.
    Node Head();

    /// The ring becomes this one node.
    void SetHead(const Node& node);

    Node Item(int index) { return NodeAt(Ring().Place(index)); }

    /// The node at `index` takes the payload and the successor of `value`.
    void SetItem(int index, const Node& value);

    /// In the ring's order.
    std::vector<std::shared_ptr<Lane>>& Cells() { return Ring().Payloads(); }

private:
    friend class RingNode;

    static Cell CellAt(const std::shared_ptr<Lane>& lane) { return std::static_pointer_cast<LoopScrollItem>(lane); }

    std::shared_ptr<CellRing> Self() { return std::static_pointer_cast<CellRing>(shared_from_this()); }
    LoopLink<std::shared_ptr<Lane>>& Ring() const;
    void Edited() const;

    /// The node of the payload there: the same one while a script holds it.
    Node NodeAt(int place);

    /// Where the payload is, if it is still in the ring: at `hint` when it is there, which tells apart two places of
    /// one payload, else at its first place.
    std::optional<int> PlaceOf(const Cell& payload, int hint) const;

    void SetPayload(int place, Cell payload);

    /// The free nodes that lead from a successor to a node of this ring, and where that node is.
    struct Splice {
        std::vector<std::shared_ptr<Lane>> between;
        std::vector<Node> joining;
        int to = 0;
    };
    Splice SpliceTo(const Node& successor);

    /// Makes the spliced nodes follow the payload at `from`; they then belong to this ring.
    void Link(int from, const Splice& splice);

    Ref<RingList> list;
    bool ofList = false;
    mutable LoopLink<std::shared_ptr<Lane>> ring;
    std::vector<std::weak_ptr<RingNode>> handedOut;
};

/// A node as scripts hold it. One that a script makes is free: it holds a payload and a successor of its own. One that
/// a ring hands out is its payload's place in that ring, found again on each use, so that it follows its cell as the
/// list rotates the ring. Once its payload has left the ring it is free again, with no successor.
class RingNode final : public Shared {
public:
    using Cell = CellRing::Cell;
    using Node = CellRing::Node;

    RingNode() = default;
    explicit RingNode(Cell data, Node next = nullptr) : data(std::move(data)), next(std::move(next)) {}

    Cell Data() const;
    void SetData(Cell value);
    Node Next();
    void SetNext(const Node& value);

private:
    friend class CellRing;

    /// Where the payload is in its ring; a node whose payload has left it becomes free.
    std::optional<int> Place();

    void JoinRing(const std::shared_ptr<CellRing>& joined, int place);

    Cell data;
    Node next;
    std::shared_ptr<CellRing> ring;
    int lastPlace = 0;
};

}  // namespace tamrel
