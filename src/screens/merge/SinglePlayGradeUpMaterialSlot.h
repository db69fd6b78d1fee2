#pragma once
// One material place of a merge: empty (showing the grade, part and picture it asks for), holding
// a gear, or holding one joker unit. It remembers what it holds (the gear's record or the joker
// unit's id); the list entry it came from is only a shown mark, which a recycled list may have
// given to another entry meanwhile.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerCurrency.h"
#include "account/PlayerGear.h"
#include "data/GearGradeType.h"
#include "data/GearPartType.h"
#include "data/GearType.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayGradeUpGearSlot;

class SinglePlayGradeUpMaterialSlot : public platform::Component {
public:
    enum class State { Material = 0, Gear = 1, Joker = 2 };

    // Set in the template.
    platform::Image* imagePart = nullptr;
    platform::Image* imageGrade = nullptr;
    platform::Image* imageSlot = nullptr;
    platform::Image* imageSelectSlot = nullptr;
    platform::GameObject* levelView = nullptr;
    platform::Text* textLevel = nullptr;
    std::vector<platform::GameObject*> tiers;

    void BuildMaterial(GearGradeType matGradeType, GearPartType gearPartType, GearType gearType,
                       std::string imagePath);
    // Empties the place.
    void SetMaterialSlot();
    void BuildGear(const PlayerGear& gear, SinglePlayGradeUpGearSlot& entry);
    void BuildJoker(int id, const PlayerCurrency& currency, SinglePlayGradeUpGearSlot& entry);
    void SetTier(GearGradeType gradeType);
    void HideTiers();

    bool IsMaterial() const { return state == State::Material; }
    bool IsGear() const { return state == State::Gear; }
    bool IsJoker() const { return state == State::Joker; }
    // Whether the place holds what the list entry shows (the same gear Id, or the same joker id).
    bool Holds(const SinglePlayGradeUpGearSlot& entry) const;
    // The list entry now showing what the place holds (after the list rebound its cells).
    void KeepEntry(SinglePlayGradeUpGearSlot& entry);
    // Forgets the entry when it was rebound to something else.
    void ForgetEntryUnlessHeld(const SinglePlayGradeUpGearSlot& entry);

    // Takes the content out: deselects the list entry showing it, then empties the place.
    void OnClickSlot();

    State GetState() const { return state; }
    const std::optional<PlayerGear>& SinglePlayPlayerGear() const { return singlePlayPlayerGear; }
    int JokerId() const { return jokerId; }

private:
    State state = State::Material;
    platform::Handle<SinglePlayGradeUpGearSlot> singlePlayGradeUpGearSlot;
    GearGradeType matGradeType = GearGradeType::None;
    GearPartType gearPartType = GearPartType::None;
    GearType gearType = GearType::None;
    std::string imagePath;
    std::optional<PlayerGear> singlePlayPlayerGear;
    int jokerId = 0;
};

}  // namespace tqv
