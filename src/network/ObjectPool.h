#pragma once
// A general pool of objects made by a given function. Entries are added a chunk at a time when no
// entry is free (if growth is on); a hand-out takes the first free entries in list order and
// stamps them with the local time; a release frees the entry that holds the object.
//
// Failures are logged and answered with none or false, leaving the pool as it was: no free entry
// with growth off, a count below 1, or releasing an object that the pool has not handed out
// (unknown, or already released: a second release would otherwise corrupt the count).
#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineLog.h"
#include "platform/WallClock.h"

namespace tqv {

template <typename T>
class ObjectPool {
public:
    using Allocator = std::function<T()>;
    using Deallocator = std::function<void(T&)>;

    struct Entry {
        bool Allocated = false;
        platform::SystemTime LatestTime{};  // local time of the last hand-out
        T PooledObject;
    };

    static constexpr int kDefaultChunkSize = 512;

    // A chunk size below 1 counts as 1, so that growing always makes room.
    ObjectPool(Allocator allocator, Deallocator deallocator, int chunkSize = kDefaultChunkSize,
               bool autoScaling = true)
        : allocator_(std::move(allocator)),
          deallocator_(std::move(deallocator)),
          chunkSize_(std::max(chunkSize, 1)),
          autoScaling_(autoScaling) {
        objects_.reserve(static_cast<std::size_t>(chunkSize_));
    }

    std::optional<T> GetObject() {
        auto objects = GetObjects(1);
        if (!objects)
            return std::nullopt;
        return std::move(objects->front());
    }

    std::optional<std::vector<T>> GetObjects(int count) {
        if (count <= 0) {
            platform::EngineLog::Error("ObjectPool: " + std::to_string(count) +
                                       " objects asked, at least 1 needed");
            return std::nullopt;
        }
        if (!MakeRoomFor(count))
            return std::nullopt;
        const platform::SystemTime now = LocalNow();
        std::vector<T> handedOut;
        handedOut.reserve(static_cast<std::size_t>(count));
        for (Entry& entry : objects_) {
            if (static_cast<int>(handedOut.size()) == count)
                break;
            if (entry.Allocated)
                continue;
            entry.Allocated = true;
            entry.LatestTime = now;
            handedOut.push_back(entry.PooledObject);
        }
        allocatedCount_ += count;
        return handedOut;
    }

    bool ReleaseObjects(std::span<const T> objects) {
        std::vector<std::size_t> released;
        released.reserve(objects.size());
        for (const T& object : objects) {
            const auto index = FindHandedOut(object, released);
            if (!index) {
                platform::EngineLog::Error("ObjectPool: released an object that it has not handed out");
                return false;
            }
            released.push_back(*index);
        }
        for (std::size_t index : released)
            objects_[index].Allocated = false;
        allocatedCount_ -= static_cast<int>(released.size());
        return true;
    }

    void Clear() {
        if (deallocator_) {
            for (Entry& entry : objects_)
                deallocator_(entry.PooledObject);
        }
        objects_.clear();
        allocatedCount_ = 0;
    }

    // Drops every free entry without disposing of its object.
    void TrimExcess() {
        std::erase_if(objects_, [](const Entry& entry) { return !entry.Allocated; });
        objects_.shrink_to_fit();
    }

    int Count() const { return static_cast<int>(objects_.size()); }
    int AllocatedCount() const { return allocatedCount_; }
    int ChunkSize() const { return chunkSize_; }
    bool AutoScaling() const { return autoScaling_; }
    const std::vector<Entry>& Objects() const { return objects_; }

private:
    bool MakeRoomFor(int count) {
        if (Count() - allocatedCount_ >= count)
            return true;
        if (!autoScaling_) {
            platform::EngineLog::Error("ObjectPool: out of memory: " + std::to_string(count) +
                                       " objects asked, " + std::to_string(Count() - allocatedCount_) +
                                       " free, and growth is off");
            return false;
        }
        while (Count() - allocatedCount_ < count)
            AddChunk();
        return true;
    }

    void AddChunk() {
        for (int i = 0; i < chunkSize_; ++i)
            objects_.push_back(Entry{false, {}, allocator_()});
    }

    std::optional<std::size_t> FindHandedOut(const T& object,
                                             const std::vector<std::size_t>& alreadyTaken) const {
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            const Entry& entry = objects_[i];
            if (entry.Allocated && entry.PooledObject == object &&
                std::find(alreadyTaken.begin(), alreadyTaken.end(), i) == alreadyTaken.end())
                return i;
        }
        return std::nullopt;
    }

    static platform::SystemTime LocalNow() {
        const auto& clock = platform::WallClock::Current();
        return clock.UtcNow() + clock.LocalOffset();
    }

    Allocator allocator_;
    Deallocator deallocator_;
    int chunkSize_;
    bool autoScaling_;
    std::vector<Entry> objects_;
    int allocatedCount_ = 0;
};

}  // namespace tqv
