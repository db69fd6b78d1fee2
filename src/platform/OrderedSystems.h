#pragma once
// A list of named systems run in the order of their keys; systems with equal keys run in the order
// they were added. A system that throws is logged and the rest still run. Systems added or removed
// while the list runs take effect once it has finished (a removed one is not run again).
#include <functional>
#include <string>
#include <vector>

namespace platform {

class OrderedSystems {
public:
    using Run = std::function<void(float dt)>;

    // The id must be unique among the lists it can be removed from.
    void Add(int id, int order, std::string name, Run run);
    // False when no system has the id.
    bool Remove(int id);
    void RunAll(float dt);
    // Names in run order; for tests and diagnostics.
    std::vector<std::string> Names() const;

private:
    struct System {
        int id;
        int order;
        std::string name;
        Run run;
        bool removed = false;
    };
    void Insert(System system);
    void ApplyChanges();

    std::vector<System> systems_;
    std::vector<System> added_;  // while running
    int running_ = 0;
};

}  // namespace platform
