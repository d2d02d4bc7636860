#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/error.h"

namespace tamrel {

/// What a ring says when it refuses an operation.
struct LoopLinkErrors {
    static constexpr const char* kEmpty = "链表为空";
    static constexpr const char* kEmptyOnInsert = "数据链表为空";
    static constexpr const char* kEmptyOnDelete = "链表为空，没有可清除的项";
    static constexpr const char* kIndexBeyond = "给定索引超出链表长度";
    static constexpr const char* kItemBeyond = "索引超出链表长度";
};

template <class T>
struct LoopLinkNode {
    T Data{};
    LoopLinkNode* Next = nullptr;
};

/// A ring addressed by position: the head is 0, and the last node leads back to it. The ring owns its nodes; each stays
/// where it is until it is deleted. A failure leaves the ring unchanged.
template <class T>
class LoopLink {
public:
    using Node = LoopLinkNode<T>;

    LoopLink() = default;
    explicit LoopLink(Node head) { SetHead(std::move(head)); }
    LoopLink(LoopLink&&) noexcept = default;
    LoopLink& operator=(LoopLink&&) noexcept = default;

    /// Null for an empty ring.
    Node* Head() const { return IsEmpty() ? nullptr : nodes.front().get(); }

    /// Makes this the ring's only node.
    void SetHead(Node head) {
        Clear();
        Append(std::move(head.Data));
    }

    bool IsEmpty() const { return nodes.empty(); }
    bool IsFull() const { return false; }
    int GetLength() const { return static_cast<int>(nodes.size()); }
    void Clear() { nodes.clear(); }

    Node& operator[](int index) const {
        if (IsEmpty()) throw Error("{}", LoopLinkErrors::kEmpty);
        return At(index);
    }

    T& GetItem(int index) const { return At(index).Data; }

    /// Gives the node at `index` the payload and the successor of `value`, which must be a node of this ring. Nodes
    /// that the ring then no longer passes are dropped.
    void SetItem(int index, Node value) {
        Node& node = (*this)[index];
        const auto after = nodes.begin() + index + 1;
        const auto isNext = [&](const auto& candidate) { return candidate.get() == value.Next; };
        const auto next = std::find_if(after, nodes.end(), isNext);
        if (next == nodes.end() && value.Next != Head()) throw Error("the successor must lead back to the head");
        node = std::move(value);
        nodes.erase(after, next);
    }

    void Append(T item) { Add(std::move(item), GetLength()); }

    void Insert(T item, int index) {
        if (IsEmpty()) throw Error("{}", LoopLinkErrors::kEmptyOnInsert);
        if (index < 0 || index > GetLength()) throw Error("{}", LoopLinkErrors::kIndexBeyond);
        Add(std::move(item), index);
    }

    /// The only node stays, so that an `Insert` can always follow.
    void Delete(int index) {
        if (IsEmpty()) throw Error("{}", LoopLinkErrors::kEmptyOnDelete);
        if (index < 0 || index >= GetLength()) throw Error("{}", LoopLinkErrors::kIndexBeyond);
        if (GetLength() > 1) nodes.erase(nodes.begin() + index);
        Relink();
    }

    /// The first position of the value, or -1.
    int Locate(const T& value) const {
        if (IsEmpty()) throw Error("{}", LoopLinkErrors::kEmpty);
        for (int index = 0; index < GetLength(); ++index)
            if (nodes[index]->Data == value) return index;
        return -1;
    }

private:
    Node& At(int index) const {
        if (index < 0 || index >= GetLength()) throw Error("{}", LoopLinkErrors::kItemBeyond);
        return *nodes[index];
    }

    void Add(T item, int index) {
        nodes.insert(nodes.begin() + index, std::make_unique<Node>(Node{std::move(item)}));
        Relink();
    }

    void Relink() {
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->Next = nodes[(i + 1) % nodes.size()].get();
    }

    std::vector<std::unique_ptr<Node>> nodes;
};

}  // namespace tamrel
