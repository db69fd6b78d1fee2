#pragma once
// One registry of the resets of every singleton and global service, so that a test starts from a
// clean process state without a hand-written list of what to reset.
//
// Singletons join when their instance is created; globals join once, at static initialisation of
// the file that owns them (through JoinsReset). ResetAll runs the stages in order: the game's
// managers first (they hold engine objects and services), then the engine (scenes, objects,
// routines), then the services below it (clocks, random source, HTTP client, outside services).
// Within a stage, resets run in the reverse order of joining, so a later singleton, which may use
// an earlier one, goes first.
#include <functional>
#include <string>

namespace tqv::base {

enum class ResetStage { Game, Engine, Services };

class ResetRegistry {
public:
    // Joins under a name; a later join of the same name is ignored, so a singleton created again
    // after a reset is not reset twice.
    static void Join(ResetStage stage, std::string name, std::function<void()> reset);
    static bool Joined(const std::string& name);
    static void ResetAll();
};

// Joins at static initialisation: `const base::JoinsReset joins{stage, "Name", &Type::Reset};`.
struct JoinsReset {
    JoinsReset(ResetStage stage, std::string name, std::function<void()> reset) {
        ResetRegistry::Join(stage, std::move(name), std::move(reset));
    }
};

}  // namespace tqv::base
