#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tallow {

namespace Detail {

template <typename T>
concept SelfComparable = requires(const T& a, const T& b) {
    { a.CompareTo(b) } -> std::convertible_to<int>;
};

// Elements order themselves through CompareTo; a heap of (smart) pointers
// compares the objects pointed to.
template <typename T>
int HeapCompare(const T& a, const T& b) {
    if constexpr (SelfComparable<T>) {
        return a.CompareTo(b);
    } else {
        return a->CompareTo(*b);
    }
}

} // namespace Detail

// A binary min-heap in a vector: the parent of position i is (i - 1) / 2 and
// compares less than or equal to its children. The exact sift rules matter:
// elements that compare equal come out in heap order, not insertion order, and
// the game's scheduling relies on that order being reproducible.
template <typename T>
class HeapQueue {
public:
    size_t Count() const { return items.size(); }
    bool IsEmpty() const { return items.empty(); }
    // The root; the queue must not be empty.
    const T& First() const { return items.front(); }
    const T& Peek() const { return items.front(); }
    void Clear() { items.clear(); }
    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }

    void Push(T item) {
        items.push_back(std::move(item));
        SiftUp(items.size() - 1);
    }

    // The queue must not be empty.
    T Pop() {
        T last = std::move(items.back());
        items.pop_back();
        if (items.empty()) return last;
        T result = std::move(items.front());
        // Move the hole from the root down to a leaf, always along the smaller
        // child (the right one on a tie), then drop the old last element into
        // the hole and let it rise.
        const size_t n = items.size();
        size_t hole = 0;
        for (;;) {
            size_t left = 2 * hole + 1;
            if (left >= n) break;
            size_t right = left + 1;
            size_t child = left;
            if (right < n && Detail::HeapCompare(items[right], items[left]) <= 0) child = right;
            items[hole] = std::move(items[child]);
            hole = child;
        }
        items[hole] = std::move(last);
        SiftUp(hole);
        return result;
    }

    std::vector<T> items;

private:
    void SiftUp(size_t pos) {
        T moving = std::move(items[pos]);
        while (pos > 0) {
            size_t parent = (pos - 1) / 2;
            if (Detail::HeapCompare(items[parent], moving) <= 0) break;
            items[pos] = std::move(items[parent]);
            pos = parent;
        }
        items[pos] = std::move(moving);
    }
};

} // namespace Tallow
