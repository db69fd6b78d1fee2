#pragma once
// The one entity of a single-value account component: none until the first record, which creates
// it; later records are swapped into it. An absent record changes nothing.
#include <memory>
#include <optional>

namespace tqv {

template <typename Entity>
class SingleHolding {
public:
    using Record = typename Entity::Record;

    void AddOrUpdate(const std::optional<Record>& record) {
        if (!record)
            return;
        if (entity_)
            entity_->Update(*record);
        else
            entity_ = std::make_unique<Entity>(*record);
    }
    Entity* Value() const { return entity_.get(); }

private:
    std::unique_ptr<Entity> entity_;
};

}  // namespace tqv
