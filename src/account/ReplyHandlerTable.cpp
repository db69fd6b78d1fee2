/*
 * Stores reply handlers under their class names and finds them again for the dispatcher.
 */
#include "account/ReplyHandlerTable.h"

namespace tqv {

const ReplyHandlerTable::Handler* ReplyHandlerTable::Find(std::string_view className) const {
    // The map's transparent comparator searches with the view directly, building no std::string.
    const auto found = handlers_.find(className);
    return found == handlers_.end() ? nullptr : &found->second;
}

void ReplyHandlerTable::Insert(std::string_view className, Handler handler) {
    if (!handlers_.emplace(std::string(className), std::move(handler)).second)
        platform::EngineLog::Error("DUPLICATE REPLY HANDLER : " + std::string(className));
}

}  // namespace tqv
