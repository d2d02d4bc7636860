#pragma once

#include <memory>
#include <vector>

namespace tamrel {

/// A vector that its copies share, for a list that scripts are handed and may change.
template <class T>
class List {
public:
    std::vector<T>& operator*() const { return *elements; }
    std::vector<T>* operator->() const { return elements.get(); }

    List() = default;
    List(const List&) = default;  // No move, which would leave a list without a vector.
    List& operator=(const List&) = default;

private:
    std::shared_ptr<std::vector<T>> elements = std::make_shared<std::vector<T>>();
};

}  // namespace tamrel
