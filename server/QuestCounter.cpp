#include "QuestCounter.h"

namespace tqv::server {

void QuestCounter::Count(RequestContext&, QuestType, std::int64_t) {}

void QuestCounter::Reach(RequestContext&, QuestType, std::int64_t) {}

}  // namespace tqv::server
