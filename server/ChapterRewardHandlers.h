#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The first-clear rewards of a chapter: each goal of the chapter's group, once reached, taken once.
class ChapterRewardHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
