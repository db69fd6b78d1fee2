#pragma once
// A binary heap over a list (root at index 0, children of p at 2p + 1 and 2p + 2), ascending
// (smallest first) or descending. T needs operator<. Indexing and iteration follow heap order.
#include <cstddef>
#include <utility>
#include <vector>

namespace tqv {

enum class PRIORITY_SORT_TYPE { ASCENDING = 0, DESCENDING = 1 };

template <typename T>
class PriorityQueue {
public:
    PriorityQueue() = default;
    explicit PriorityQueue(PRIORITY_SORT_TYPE sortType) : sortType_(sortType) {}

    PRIORITY_SORT_TYPE SortType() const { return sortType_; }
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsReadOnly() const { return false; }
    const T& operator[](int index) const { return items_.at(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void Add(T item) {
        items_.push_back(std::move(item));
        SiftUp(Count() - 1);
    }
    // The root, or T's default value when empty.
    T Pop() {
        if (items_.empty())
            return T{};
        T root = items_.front();
        RemoveAt(0);
        return root;
    }
    T Peek() const { return items_.empty() ? T{} : items_.front(); }
    // Removes the first occurrence; false when absent.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        return index >= 0 && RemoveAt(index);
    }
    // The last entry fills the gap and then moves up or down until the heap holds again.
    bool RemoveAt(int index) {
        if (index < 0 || index >= Count())
            return false;
        const int last = Count() - 1;
        if (index != last)
            items_[index] = std::move(items_[last]);
        items_.pop_back();
        if (index == last)
            return true;
        if (SiftUp(index) == index)
            SiftDown(index);
        return true;
    }
    void Clear() { items_.clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void CopyTo(T* array, int arrayIndex) const {
        for (const T& item : items_)
            array[arrayIndex++] = item;
    }

private:
    static int Compare(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

    // Swaps a and b when a belongs above b in the sort order.
    bool CompareAndSwap(int a, int b) {
        const int c = Compare(items_[a], items_[b]);
        if (sortType_ == PRIORITY_SORT_TYPE::ASCENDING ? c >= 0 : c <= 0)
            return false;
        std::swap(items_[a], items_[b]);
        return true;
    }
    // The child that belongs higher, or -1 for a leaf; ties go to the right child.
    int GetPrimaryChildIndex(int p) const {
        const int l = 2 * p + 1;
        const int r = 2 * p + 2;
        if (r >= Count())
            return l < Count() ? l : -1;
        const int c = Compare(items_[l], items_[r]);
        if (sortType_ == PRIORITY_SORT_TYPE::ASCENDING)
            return c < 0 ? l : r;
        return c <= 0 ? r : l;
    }
    // Gives where the entry came to rest.
    int SiftUp(int i) {
        while (i > 0) {
            const int parent = (i - 1) / 2;
            if (!CompareAndSwap(i, parent))
                break;
            i = parent;
        }
        return i;
    }
    void SiftDown(int i) {
        for (int child = GetPrimaryChildIndex(i); child >= 0 && CompareAndSwap(child, i);
             child = GetPrimaryChildIndex(i))
            i = child;
    }
    int IndexOf(const T& item) const {
        for (int i = 0; i < Count(); ++i)
            if (items_[i] == item)
                return i;
        return -1;
    }

    std::vector<T> items_;
    PRIORITY_SORT_TYPE sortType_ = PRIORITY_SORT_TYPE::ASCENDING;
};

}  // namespace tqv
