#pragma once
// Shared set-up of the player skill tests: the skill fixture with the shipped "IngameRes" group of
// the player skills loaded from a scratch manifest, and a character in a run.
#include <gtest/gtest.h>

#include <string>

#include "skills/player/PlayerSkillContent.h"
#include "support/SkillFixture.h"

namespace tqv::test {

class PlayerSkillFixture : public SkillFixture {
protected:
    PlayerSkillFixture() : SkillFixture("skills_player") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SkillFixture::SetUp());
        AddPlayer();
    }

    void AddContent() override {
        RegisterPlayerSkillContent();
        WriteShippedGroup("IngameRes_PlayerSkills.json");
        AddMoreContent();
    }
    // Registers further templates and writes their group files before "IngameRes" loads.
    virtual void AddMoreContent() {}

    // A skill component on a new object, initialised for the character.
    template <typename T>
    T* MakeSkill(int skillId, int level = 1) {
        auto* skill = platform::GameObject::Create("Skill" + std::to_string(skillId))->AddComponent<T>();
        skill->Init(player_, skillId, level);
        return skill;
    }
};

}  // namespace tqv::test
