#pragma once

#include <algorithm>
#include <span>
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
    static constexpr const char* kBackToHead =
        "LoopLink: a node's successor must come later in its ring, or be its head";
};

/// A ring addressed by position: the head is 0, and the last payload leads back to it. It keeps the payloads in ring
/// order, in a vector of its own or in one that it is lent, so that the order can be someone else's. A failure leaves
/// the ring unchanged.
template <class T>
class LoopLink {
public:
    using Items = std::vector<T>;

    LoopLink() = default;
    explicit LoopLink(Items& lent) : lent(&lent) {}
    LoopLink(const LoopLink&) = delete;
    LoopLink& operator=(const LoopLink&) = delete;

    Items& Payloads() { return lent ? *lent : own; }
    const Items& Payloads() const { return lent ? *lent : own; }

    bool IsEmpty() const { return Payloads().empty(); }
    bool IsFull() const { return false; }
    int GetLength() const { return static_cast<int>(Payloads().size()); }
    void Clear() { Payloads().clear(); }

    /// The ring becomes this one payload.
    void SetHead(T item) { Payloads().assign(1, std::move(item)); }

    /// Checks a position as reading or writing `Item` does.
    int Place(int index) const {
        if (IsEmpty()) throw Error("{}", LoopLinkErrors::kEmpty);
        return Within(index);
    }

    const T& GetItem(int index) const { return Payloads()[Within(index)]; }

    void Append(T item) { Payloads().push_back(std::move(item)); }

    void Insert(T item, int index) {
        if (IsEmpty()) throw Error("{}", LoopLinkErrors::kEmptyOnInsert);
        if (index < 0 || index > GetLength()) throw Error("{}", LoopLinkErrors::kIndexBeyond);
        Payloads().insert(Payloads().begin() + index, std::move(item));
    }

    /// The only payload stays, so that an `Insert` can always follow.
    void Delete(int index) {
        if (IsEmpty()) throw Error("{}", LoopLinkErrors::kEmptyOnDelete);
        if (index < 0 || index >= GetLength()) throw Error("{}", LoopLinkErrors::kIndexBeyond);
        if (GetLength() > 1) Payloads().erase(Payloads().begin() + index);
    }

    /// The first position of the value, or -1.
    int Locate(const T& value) const {
        if (IsEmpty()) throw Error("{}", LoopLinkErrors::kEmpty);
        const auto found = std::ranges::find(Payloads(), value);
        return found == Payloads().end() ? -1 : static_cast<int>(found - Payloads().begin());
    }

    /// Makes the payloads `between`, then the one at `to`, follow the one at `from`; those that no longer follow are
    /// dropped. A successor before `from` other than the head would leave the head out of the ring, which is refused.
    void Link(int from, std::span<const T> between, int to) {
        Within(from);
        Within(to);
        if (to != 0 && to <= from) throw Error("{}", LoopLinkErrors::kBackToHead);
        Items& items = Payloads();
        const auto dropped = items.erase(items.begin() + from + 1, to == 0 ? items.end() : items.begin() + to);
        items.insert(dropped, between.begin(), between.end());
    }

private:
    int Within(int index) const {
        if (index < 0 || index >= GetLength()) throw Error("{}", LoopLinkErrors::kItemBeyond);
        return index;
    }

    Items own;
    Items* lent = nullptr;
};

}  // namespace tamrel
