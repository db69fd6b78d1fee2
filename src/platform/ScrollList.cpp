/*
 * Shows a window onto a long list with a few reused row objects, where a slot displays item first_
 * + slot. The public setters store their input and call Rebind, which clamps the window, moves the
 * content, then places and binds the rows. RowObject builds rows on demand.
 */
#include "platform/ScrollList.h"

#include <algorithm>

#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

void ScrollList::Setup(RowFactory factory, RowBinder binder, float itemHeight, int visibleCount) {
    for (auto& row : rows_)
        if (GameObject* object = row.Get())
            Destroy(object);
    rows_.clear();
    factory_ = std::move(factory);
    binder_ = std::move(binder);
    itemHeight_ = itemHeight;
    visible_ = std::max(0, visibleCount);
    Rebind();
}

void ScrollList::SetCount(int count) {
    count_ = std::max(0, count);
    Rebind();
}

void ScrollList::ScrollTo(int index) {
    // Takes any index, as Rebind clamps it: with 20 items and 5 visible, 18 becomes 15.
    first_ = index;
    Rebind();
}

void ScrollList::Refresh() {
    Rebind();
}

GameObject* ScrollList::RowFor(int index) const {
    int slot = index - first_;
    // The count is tested as well, because hidden rows stay in rows_ after the list shrinks.
    if (index >= count_ || slot < 0 || slot >= static_cast<int>(rows_.size()))
        return nullptr;
    return rows_[slot].Get();
}

Transform& ScrollList::Content() {
    if (Transform* content = transform().Find("Content"))
        return *content;
    GameObject* content = GameObject::Create("Content", &transform());
    content->AddComponent<RectTransform>();
    return content->transform();
}

// The row object of a visible slot, built when the slot has none yet (or its object was destroyed).
GameObject* ScrollList::RowObject(int slot) {
    if (slot < static_cast<int>(rows_.size()))
        if (GameObject* row = rows_[slot].Get())
            return row;
    if (!factory_)
        return nullptr;
    Transform& content = Content();
    GameObject* row = factory_(content);
    if (!row) {
        EngineLog::Error("UI: the row factory of list '" + gameObject().Name() + "' built no row");
        return nullptr;
    }
    if (row->transform().Parent() != &content)
        row->transform().SetParent(&content, false);
    // A destroyed row is replaced in its slot. Appending fits otherwise, because Rebind asks for
    // slots in order from 0.
    if (slot < static_cast<int>(rows_.size()))
        rows_[slot] = MakeHandle(row);
    else
        rows_.push_back(MakeHandle(row));
    return row;
}

void ScrollList::Rebind() {
    // The inner max keeps the upper bound at 0 when fewer items exist than fit, as std::clamp
    // needs ordered bounds.
    first_ = std::clamp(first_, 0, std::max(0, count_ - visible_));
    Transform& content = Content();
    Vector3 contentPosition = content.LocalPosition();
    content.SetLocalPosition({contentPosition.x, first_ * itemHeight_, contentPosition.z});

    int shown = std::min(visible_, count_ - first_);
    for (int slot = 0; slot < shown; ++slot) {
        GameObject* row = RowObject(slot);
        if (!row)
            return;
        int index = first_ + slot;
        Vector3 p = row->transform().LocalPosition();
        // With height 40 and first_ 10, the content sits at 400 and item 12 at -480, so it appears
        // at -80, the third slot.
        row->transform().SetLocalPosition({p.x, -index * itemHeight_, p.z});
        row->SetActive(true);
        if (binder_)
            binder_(*row, index);
    }
    // Spare rows are hidden, not destroyed, so a growing list can reuse them.
    for (int slot = shown; slot < static_cast<int>(rows_.size()); ++slot)
        if (GameObject* row = rows_[slot].Get())
            row->SetActive(false);
}

}  // namespace platform
