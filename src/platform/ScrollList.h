#pragma once
// A recycling list: only the visible rows exist as objects, under the list's "Content" child, and
// they are rebound to other indices as the list scrolls. Row i of the list sits at
// y = -i * itemHeight inside Content; Content moves up by FirstVisible() * itemHeight.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {

class GameObject;
class Transform;

class ScrollList : public Component {
public:
    // Builds one row object under content (the factory may create it anywhere; it is moved there).
    using RowFactory = std::function<GameObject*(Transform& content)>;
    // Fills a row object with the data of index.
    using RowBinder = std::function<void(GameObject& row, int index)>;

    // itemHeight in UI units; at most visibleCount row objects are kept and rebound while scrolling.
    // Setting up again drops the rows built by the previous factory.
    void Setup(RowFactory factory, RowBinder binder, float itemHeight, int visibleCount);
    void SetCount(int count);  // rebinds the visible rows
    int Count() const { return count_; }
    // Makes index the first visible row, as far as the count allows.
    void ScrollTo(int index);
    int FirstVisible() const { return first_; }
    void Refresh();
    // The row object bound to index, or none when it is not visible.
    GameObject* RowFor(int index) const;
    // The child that holds the rows; created on first use.
    Transform& Content();

private:
    GameObject* RowObject(int slot);
    void Rebind();

    RowFactory factory_;
    RowBinder binder_;
    float itemHeight_ = 100;
    int visible_ = 0;
    int count_ = 0;
    int first_ = 0;
    std::vector<Handle<GameObject>> rows_;
};

}  // namespace platform
