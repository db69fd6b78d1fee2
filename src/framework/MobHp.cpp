/*
 * Fills spawn records and writes each as a tab-separated line in the title's column order.
 */
#include "framework/MobHp.h"

#include <charconv>

namespace tqv {

std::shared_ptr<MobHp> MobHp::Create(float time, int mobId, int hp) {
    auto record = std::make_shared<MobHp>();
    record->time_ = time;
    record->mobId_ = mobId;
    record->hp_ = hp;
    return record;
}

std::string MobHp::OuputLine() const {
    char time[32];
    // Shortest digits that read back as the same float, whatever the locale.
    const auto end = std::to_chars(time, time + sizeof time, time_).ptr;
    return std::string(time, end) + "\t" + std::to_string(mobId_) + "\t" + std::to_string(hp_);
}

}  // namespace tqv
