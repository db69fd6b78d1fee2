/*
 * Supplies the current clock from one mutex-guarded slot, which starts with a clock that reads the
 * system's time, offset and zone name. Set swaps the slot's clock and Current reads it.
 */
#include "platform/WallClock.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "base/ResetRegistry.h"

namespace platform {
namespace {

// For all-blank text the first erase empties the string; the second search then gives npos, and
// npos + 1 wraps to 0, which is a valid start for erase.
std::string Trimmed(std::string text) {
    const char* space = " \t\r\n";
    text.erase(0, text.find_first_not_of(space));
    text.erase(text.find_last_not_of(space) + 1);
    return text;
}

std::string ZoneFromEnvironment() {
    const char* tz = std::getenv("TZ");
    if (!tz)
        return {};
    // " :Asia/Seoul" is trimmed, then loses its colon, and gives "Asia/Seoul".
    std::string zone = Trimmed(tz);
    if (!zone.empty() && zone.front() == ':')
        zone.erase(0, 1);
    // A path in TZ names a file, not a zone.
    if (!zone.empty() && zone.front() == '/')
        return {};
    return zone;
}

std::string ZoneFromTimezoneFile() {
    std::ifstream file("/etc/timezone");
    std::string line;
    if (!file || !std::getline(file, line))
        return {};
    return Trimmed(line);
}

std::string ZoneFromLocaltimeLink() {
    std::error_code error;
    auto target = std::filesystem::read_symlink("/etc/localtime", error);
    if (error)
        return {};
    const std::string path = target.string();
    const std::string marker = "zoneinfo/";
    auto at = path.find(marker);
    // A link to "/usr/share/zoneinfo/Asia/Seoul" gives "Asia/Seoul".
    return at == std::string::npos ? std::string{} : path.substr(at + marker.size());
}

class SystemWallClock : public WallClock {
public:
    SystemTime UtcNow() const override { return std::chrono::system_clock::now(); }

    std::chrono::seconds LocalOffset() const override {
        std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
        std::tm local{};
        if (!localtime_r(&now, &local))
            return {};
        // Seconds east of UTC with daylight saving included: UTC+9 gives 32400.
        return std::chrono::seconds(local.tm_gmtoff);
    }

    std::string TimeZoneId() const override {
        // The first source with a non-empty answer wins, so TZ overrides the system's files.
        for (auto source : {ZoneFromEnvironment, ZoneFromTimezoneFile, ZoneFromLocaltimeLink}) {
            std::string zone = source();
            if (!zone.empty())
                return zone;
        }
        return "UTC";
    }
};

struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
};

// Built on first use, so static initialisers in other files can already ask for the clock.
ClockSlot& Slot() {
    static ClockSlot slot;
    return slot;
}

}  // namespace

// The lock covers only the lookup. The reference does not keep the clock alive, so do not hold it
// across a Set.
WallClock& WallClock::Current() {
    std::lock_guard lock(Slot().mutex);
    return *Slot().clock;
}

std::shared_ptr<WallClock> WallClock::Set(std::shared_ptr<WallClock> clock) {
    std::lock_guard lock(Slot().mutex);
    // Moved out and returned, so the old clock is not destroyed under the lock.
    auto replaced = std::move(Slot().clock);
    Slot().clock = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
    return replaced;
}

namespace {

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Services, "platform::WallClock",
                                       [] { WallClock::Set(nullptr); }};

}  // namespace

}  // namespace platform
