/*
 * Turns reward table rows and boxes into flat lists of items that can be granted. GroupItems reads
 * a group's rows, Open picks one content of a box, Draw repeats that for a count, and Resolve
 * walks a list and replaces each box by what it held, recursing through ResolveInto. Nothing is
 * granted or stored here. The random source comes from the caller, so one seeded engine can serve
 * a whole request.
 */
#include "DropDraw.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ServerLog.h"
#include "base/SecureRandom.h"

namespace tqv::server {
namespace {

// A box holding boxes is opened again, up to this depth.
constexpr int kMaxDepth = 4;

// Appends to out in input order: a plain item goes through unchanged, a box is replaced by its
// contents. Depth starts at 0, so boxes at depths 0 to 3 are opened and one met at depth 4 is
// logged and dropped, which ends the recursion for boxes that contain each other.
void ResolveInto(const DataManager& tables, const RewardGrantItem& item, const RandomBelow& random, int depth,
                 std::vector<RewardGrantItem>& out) {
    if (item.dataType != DataType::ValuableDrop) {
        out.push_back(item);
        return;
    }
    if (depth >= kMaxDepth || !DropDraw::CanOpen(tables, item.dataId)) {
        ServerLog::Write("valuable drop " + std::to_string(item.dataId) + " cannot be opened");
        return;
    }
    for (const RewardGrantItem& content : DropDraw::Draw(tables, item.dataId, item.count, random))
        ResolveInto(tables, content, random, depth + 1, out);
}

std::int64_t SaturatingProduct(std::int64_t amount, std::int64_t times) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (amount <= 0 || times <= 0)
        return 0;
    // Dividing first avoids signed overflow, which is undefined. With times 2 the limit is
    // 4611686018427387903; an amount of one more gives kMax instead of wrapping.
    return amount > kMax / times ? kMax : amount * times;
}

}  // namespace

// From getrandom rather than std::random_device, which opens and closes /dev/urandom each time.
std::uint64_t DropDraw::Random::Seed() {
    std::uint64_t seed = 0;
    // Shifts eight random bytes in one at a time, filling all 64 bits.
    for (const std::uint8_t byte : SecureRandom::Generate(sizeof seed))
        seed = seed << 8 | byte;
    return seed;
}

bool DropDraw::CanOpen(const DataManager& tables, int valuableDropId) {
    const auto modules = tables.ValuableDrop().GetModulesByDataId(valuableDropId);
    if (!modules)
        return false;
    for (const ValuableModuleData* module : *modules) {
        if (module->Rate > 0)
            return true;
    }
    return false;
}

RewardGrantItem DropDraw::Open(const DataManager& tables, int valuableDropId, const RandomBelow& random) {
    const auto modules = tables.ValuableDrop().GetModulesByDataId(valuableDropId);
    if (!modules)
        return {};
    const ValuableModuleData* picked = WeightedDraw::Pick(
        *modules, [](const ValuableModuleData& module) { return module.Rate; }, random);
    if (picked == nullptr)
        return {};
    return {picked->DataType, picked->DataId, picked->Amount};
}

std::vector<RewardGrantItem> DropDraw::Draw(const DataManager& tables, int valuableDropId, std::int64_t count,
                                            const RandomBelow& random) {
    std::vector<RewardGrantItem> items;
    if (!CanOpen(tables, valuableDropId)) {
        ServerLog::Write("valuable drop " + std::to_string(valuableDropId) + " has no contents to draw");
        return items;
    }
    // A zero or negative count draws nothing.
    for (std::int64_t n = 0; n < std::min(count, kMaxDraws); ++n) {
        const RewardGrantItem content = Open(tables, valuableDropId, random);
        // Contents with no type or a count of zero or less are left out, so the list can be
        // shorter than count.
        if (content.dataType != DataType::None && content.count > 0)
            items.push_back(content);
    }
    return items;
}

std::vector<RewardGrantItem> DropDraw::Resolve(const DataManager& tables,
                                               const std::vector<RewardGrantItem>& items,
                                               const RandomBelow& random) {
    std::vector<RewardGrantItem> resolved;
    for (const RewardGrantItem& item : items)
        ResolveInto(tables, item, random, 0, resolved);
    return resolved;
}

std::vector<RewardGrantItem> DropDraw::GroupItems(const DataManager& tables, int rewardGroupId,
                                                  std::int64_t times) {
    std::vector<RewardGrantItem> items;
    if (rewardGroupId == 0)
        return items;
    for (const RewardData* row : tables.Reward().GetAllByGroupId(rewardGroupId))
        items.push_back({row->DataType, row->DataKey, SaturatingProduct(row->Amount, times)});
    return items;
}

}  // namespace tqv::server
