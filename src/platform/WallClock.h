#pragma once
// Calendar time behind an interface so that tests can set the date.
#include <chrono>
#include <memory>
#include <string>

namespace platform {

using SystemTime = std::chrono::system_clock::time_point;

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual SystemTime UtcNow() const = 0;
    // Offset of local time from UTC at the given moment.
    virtual std::chrono::seconds LocalOffset() const = 0;
    // IANA identifier of the local time zone ("Asia/Seoul"), "UTC" when unknown.
    virtual std::string TimeZoneId() const = 0;

    static WallClock& Current();
    // Replaces the clock (nullptr restores the system clock) and gives the one it replaced.
    static std::shared_ptr<WallClock> Set(std::shared_ptr<WallClock> clock);
};

class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(SystemTime now, std::chrono::seconds offset = {}, std::string zone = "UTC")
        : now_(now), offset_(offset), zone_(std::move(zone)) {}
    SystemTime UtcNow() const override { return now_; }
    std::chrono::seconds LocalOffset() const override { return offset_; }
    std::string TimeZoneId() const override { return zone_; }
    void Set(SystemTime now) { now_ = now; }
    void Advance(std::chrono::seconds by) { now_ += by; }

private:
    SystemTime now_;
    std::chrono::seconds offset_;
    std::string zone_;
};

}  // namespace platform
