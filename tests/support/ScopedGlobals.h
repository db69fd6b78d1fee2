#pragma once
// Guards of the globals a test sets: each installs its value for the guard's life and puts back
// what was there before when it goes out of scope, also when an assertion ends the test early.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/AudioBackend.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace tqv::test {

class ScopedWallClock {
public:
    explicit ScopedWallClock(std::shared_ptr<platform::WallClock> clock)
        : replaced_(platform::WallClock::Set(std::move(clock))) {}
    ~ScopedWallClock() { platform::WallClock::Set(std::move(replaced_)); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::shared_ptr<platform::WallClock> replaced_;
};

class ScopedRealtimeSource {
public:
    explicit ScopedRealtimeSource(std::function<double()> source)
        : replaced_(platform::Time::SetRealtimeSource(std::move(source))) {}
    ~ScopedRealtimeSource() { platform::Time::SetRealtimeSource(std::move(replaced_)); }
    ScopedRealtimeSource(const ScopedRealtimeSource&) = delete;
    ScopedRealtimeSource& operator=(const ScopedRealtimeSource&) = delete;

private:
    std::function<double()> replaced_;
};

// Seeds the engine's random source and gives it back its sequence where the guard found it.
class ScopedRandomSeed {
public:
    explicit ScopedRandomSeed(std::uint64_t seed) : saved_(platform::Random::Engine()) {
        platform::Random::Engine().Seed(seed);
    }
    ~ScopedRandomSeed() { platform::Random::Engine() = saved_; }
    ScopedRandomSeed(const ScopedRandomSeed&) = delete;
    ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;

private:
    platform::Random saved_;
};

// The HTTP client cannot be read back, so the guard restores the default libcurl client.
class ScopedHttpClient {
public:
    explicit ScopedHttpClient(std::shared_ptr<platform::HttpClient> client) {
        platform::HttpClient::Set(std::move(client));
    }
    ~ScopedHttpClient() { platform::HttpClient::Set(nullptr); }
    ScopedHttpClient(const ScopedHttpClient&) = delete;
    ScopedHttpClient& operator=(const ScopedHttpClient&) = delete;
};

// Puts one outside service in its slot of the services in use and gives the slot back what it held.
template <typename Service>
class ScopedService {
public:
    using Slot = std::shared_ptr<Service> platform::Services::*;
    ScopedService(Slot slot, std::type_identity_t<std::shared_ptr<Service>> service)
        : slot_(slot), replaced_(std::exchange(platform::Services::Current().*slot, std::move(service))) {}
    ~ScopedService() { platform::Services::Current().*slot_ = std::move(replaced_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Slot slot_;
    std::shared_ptr<Service> replaced_;
};

// Sets an environment variable, or unsets it for nullptr.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            replaced_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (replaced_)
            ::setenv(name_, replaced_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> replaced_;
};

// Sets a plain global variable, such as a developer switch.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& global, std::type_identity_t<T> value)
        : global_(global), replaced_(std::exchange(global, std::move(value))) {}
    ~ScopedValue() { global_ = std::move(replaced_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& global_;
    T replaced_;
};

// The audio backend cannot be read back either, so the guard installs a fresh silent one.
class ScopedAudioBackend {
public:
    explicit ScopedAudioBackend(std::shared_ptr<platform::AudioBackend> backend) {
        platform::AudioBackend::Set(std::move(backend));
    }
    ~ScopedAudioBackend() { platform::AudioBackend::Set(nullptr); }
    ScopedAudioBackend(const ScopedAudioBackend&) = delete;
    ScopedAudioBackend& operator=(const ScopedAudioBackend&) = delete;
};

}  // namespace tqv::test
