/*
 * Passes one handler table to each group of account handlers in turn, developer commands last. A
 * new group takes part once its Register is called here.
 */
#include "AccountProgressHandlers.h"

#include "AccountCheatHandlers.h"
#include "AccountHandlers.h"
#include "AttendanceHandlers.h"
#include "ChapterRewardHandlers.h"
#include "MailHandlers.h"
#include "PatrolCheatHandlers.h"
#include "PatrolHandlers.h"

namespace tqv::server {

void AccountProgressHandlers::Register(HandlerTable& table) {
    PatrolHandlers::Register(table);
    MailHandlers::Register(table);
    AttendanceHandlers::Register(table);
    ChapterRewardHandlers::Register(table);
    AccountHandlers::Register(table);
    PatrolCheatHandlers::Register(table);
    AccountCheatHandlers::Register(table);
}

}  // namespace tqv::server
