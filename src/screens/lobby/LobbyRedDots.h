#pragma once
// The rules behind the red dots of the lobby's entry buttons and of its page bar, each over the
// account state: a dot is shown exactly when its rule holds. Every rule answers false while the
// account or the tables are missing.
namespace tqv {

class LobbyRedDots {
public:
    // A quest or achievement reward to take, else a daily or weekly point reward reached and not
    // taken in the current period.
    static bool Quest();
    // A rewardable login-day milestone or day.
    static bool Attendance();
    // A first-clear goal reached and not taken: the first two goals of a chapter by best time, the
    // third by the clear.
    static bool ChapterReward();
    // Gathered gold, exp or drops waiting, else a patrol check due; never without a patrol record.
    static bool Patrol();
    // The newbie weekly quest's button: its quest exists and its content is unlocked.
    static bool NewbieWeeklyQuestButton();
    // A point reward or a module of an opened day to take.
    static bool NewbieWeeklyQuest();
    // A mail with a reward to take, or an unread one.
    static bool Mail();

    // A free diamond or patrol-gold offer, a gacha key held, or a free draw of pool 5 or 4.
    static bool Shop();
    // An unequipped gear fits an empty part or beats the grade of the gear on its part.
    static bool GearEquip();
    // Some gear has enough materials (and jokers) for its grade-up.
    static bool GearMerge();
    // Some equipped gear below its grade's top level is affordable in gold and scrolls.
    static bool GearLevelUp();
    // The next gold-paid evolve step is reached and affordable.
    static bool EvolveByGold();
    // The next stone-paid evolve step is reached and affordable.
    static bool EvolveByStone();
    // The evolve tutorial is done and no evolve step is owned.
    static bool FirstEvolve();
};

}  // namespace tqv
