#include "MetaRewards.h"

#include <algorithm>
#include <random>
#include <string>

#include "ContentUnlocks.h"
#include "ServerLog.h"
#include "base/SecureRandom.h"

namespace tqv::server {
namespace {

// A drop count beyond this is drawn this many times: a runaway count must not stall the request.
constexpr std::int64_t kMaxDraws = 1000;

std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator = [] {
        std::uint64_t seed = 0;
        for (const std::uint8_t byte : SecureRandom::Generate(sizeof(seed))) {
            seed = (seed << 8) | byte;
        }
        return std::mt19937_64(seed);
    }();
    return generator;
}

}  // namespace

std::vector<RewardGrantItem> MetaRewards::OfGroup(const DataManager& tables, int groupId) {
    std::vector<RewardGrantItem> items;
    if (groupId == 0) {
        return items;
    }
    for (const RewardData* row : tables.Reward().GetAllByGroupId(groupId)) {
        items.push_back({row->DataType, row->DataKey, row->Amount});
    }
    return items;
}

std::vector<RewardGrantItem> MetaRewards::Draw(const DataManager& tables, int valuableDropId,
                                               std::int64_t count) {
    std::vector<RewardGrantItem> items;
    const auto modules = tables.ValuableDrop().GetModulesByDataId(valuableDropId);
    std::vector<const ValuableModuleData*> weighted;
    std::int64_t total = 0;
    for (const ValuableModuleData* module : modules.value_or(std::vector<const ValuableModuleData*>{})) {
        if (module->Rate > 0 && module->Amount > 0) {
            weighted.push_back(module);
            total += module->Rate;
        }
    }
    if (weighted.empty()) {
        ServerLog::Write("valuable drop " + std::to_string(valuableDropId) + " has no contents to draw");
        return items;
    }
    std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
    for (std::int64_t i = 0; i < std::min(count, kMaxDraws); ++i) {
        std::int64_t roll = pick(Generator());
        for (const ValuableModuleData* module : weighted) {
            if (roll < module->Rate) {
                items.push_back({module->DataType, module->DataId, module->Amount});
                break;
            }
            roll -= module->Rate;
        }
    }
    return items;
}

void MetaRewards::GrantUnlocks(RequestContext& context) {
    ContentUnlocks::Grant(context, context.LoadAccount());
}

}  // namespace tqv::server
