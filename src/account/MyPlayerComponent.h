#pragma once
// Base of the account's parts: each knows the account it belongs to and reaches its siblings
// through it.
namespace tqv {

class MyPlayer;

class MyPlayerComponent {
public:
    explicit MyPlayerComponent(MyPlayer& owner) : owner_(owner) {}
    MyPlayerComponent(const MyPlayerComponent&) = delete;
    MyPlayerComponent& operator=(const MyPlayerComponent&) = delete;

    MyPlayer& Owner() const { return owner_; }

private:
    MyPlayer& owner_;
};

}  // namespace tqv
