#pragma once
// Base of plain managers: Instance creates T on first use, then calls its Init once. The first
// instance joins the reset registry, so every test starts without one.
#include <memory>
#include <string>

#include "base/ResetRegistry.h"
#include "base/TypeName.h"

namespace tqv {

template <typename T>
class SingletonBase {
public:
    virtual ~SingletonBase() = default;

    static T& Instance() {
        if (!instance_) {
            base::ResetRegistry::Join(base::ResetStage::Game, std::string(QualifiedTypeName<T>()),
                                      &SingletonBase::ResetInstance);
            instance_ = std::make_unique<T>();
            instance_->Init();
        }
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }
    // Drops the instance so that the next Instance starts clean; for tests and shutdown.
    static void ResetInstance() { instance_.reset(); }

    virtual void Init() {}

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace tqv
