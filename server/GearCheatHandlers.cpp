/*
 * Adds or deletes a gear directly in the account's store, with no price or material asked. Both
 * handlers check their id first and refuse before changing anything. The add also feeds the same
 * gain counters as GearHandlers, so quests see a cheated gear like any other.
 */
#include "GearCheatHandlers.h"

#include "GearHandlers.h"
#include "GearStore.h"
#include "HandlerReplies.h"
#include "packets/CheatReplyPackets/CheatGearAddResult.h"
#include "packets/CheatReplyPackets/CheatGearDeleteResult.h"
#include "packets/CheatRequestPackets/CheatGearAdd.h"
#include "packets/CheatRequestPackets/CheatGearDelete.h"

namespace tqv::server {
namespace {

CheatReplyPackets::CheatGearAddResult HandleCheatGearAdd(RequestContext& context,
                                                         const CheatRequestPackets::CheatGearAdd& request) {
    using Reply = CheatReplyPackets::CheatGearAddResult;
    const GearGradeData* grade = context.Tables().GearGrade().GetByDataId(request.GearGradeDataId);
    if (grade == nullptr) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerGearDataRecord = GearStore(context.Db()).Add(context.AccountId(), grade->Id, 1);
    // The grade comes from the table row rather than the request, so the family counter matches
    // the gear stored.
    GearHandlers::CountGearGained(context, grade->GearGradeType);
    return reply;
}

CheatReplyPackets::CheatGearDeleteResult HandleCheatGearDelete(
    RequestContext& context, const CheatRequestPackets::CheatGearDelete& request) {
    using Reply = CheatReplyPackets::CheatGearDeleteResult;
    GearStore gears(context.Db());
    // The lookup is by account and id together, so an id not found under this account is refused
    // before Remove.
    if (!gears.Find(context.AccountId(), request.CheatGearId)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    gears.Remove(context.AccountId(), request.CheatGearId);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    // Read after the removal, so the record describes what is worn once the gear is gone.
    reply.PlayerGearEquipDataRecord = gears.EquipRecord(context.AccountId(), context.Tables());
    reply.RemovePlayerGearId = request.CheatGearId;
    return reply;
}

}  // namespace

void GearCheatHandlers::Register(HandlerTable& table) {
    table.Add(&HandleCheatGearAdd);
    table.Add(&HandleCheatGearDelete);
}

}  // namespace tqv::server
