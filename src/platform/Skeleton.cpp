/*
 * Turns a skeleton's JSON text into checked data and runs instances of it. FromJson passes the
 * document through Reader: bones, slots, skins, animations, then the animator, so that names can
 * be checked against parts already read; one failure drops the whole document. FromAsset puts a
 * cache by asset name in front of that. A SkeletonAnimation shares the parsed data, keeps its own
 * skin copy and slot attachments, and lets a ClipPlayhead carry the time while it forwards events
 * and completions to its callbacks.
 */
#include "platform/Skeleton.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "base/ResetRegistry.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/TextAsset.h"
#include "platform/Time.h"

namespace platform {

// Skin

void Skin::SetAttachment(const std::string& slot, const std::string& attachment) {
    attachments_[slot] = attachment;
}
// The pointer leads into the map, so it lasts only while this skin keeps the slot's entry. A slot
// mapped to an empty name gives a pointer to an empty string, which differs from null.
const std::string* Skin::GetAttachment(const std::string& slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? nullptr : &it->second;
}
// On a shared slot the other skin wins, and slots it does not name stay: {body: a, hat: b} with
// {body: c} laid over it becomes {body: c, hat: b}.
void Skin::AddSkin(const Skin& other) {
    for (const auto& [slot, attachment] : other.attachments_)
        attachments_[slot] = attachment;
}
void Skin::CopySkin(const Skin& other) {
    attachments_ = other.attachments_;
}

// Skeleton data

namespace {

using Json = nlohmann::json;

// Reads one document; the first problem found is kept in `error`.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    // Returns false in every case, so a check can report and leave with a single return statement.
    bool Fail(const std::string& what) {
        if (error_.empty())
            error_ = what;
        return false;
    }

    static bool NonEmptyString(const Json& j, const char* key) {
        // The order of the tests matters: operator[] on a const Json may only be used on an object
        // that has the key.
        return j.is_object() && j.contains(key) && j[key].is_string() && !j[key].get<std::string>().empty();
    }

    // A value of another type reads like a missing one, so "bone": 5 gives an empty string and no
    // error.
    static std::string OptionalString(const Json& j, const char* key) {
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    }

    bool Bones(const Json& doc, std::vector<std::string>& bones) {
        if (!doc.contains("bones") || !doc["bones"].is_array() || doc["bones"].empty())
            return Fail("\"bones\" must be a non-empty list");
        std::set<std::string> seen;
        for (const Json& bone : doc["bones"]) {
            std::string name;
            std::string parent;
            // A bone may be a plain string, which has no parent, or an object; both forms can
            // stand in one list.
            if (bone.is_string()) {
                name = bone.get<std::string>();
            } else if (NonEmptyString(bone, "name")) {
                name = bone["name"].get<std::string>();
                parent = OptionalString(bone, "parent");
            }
            // This also catches an empty string and an entry that is neither a string nor an
            // object with a name, since both leave name empty.
            if (name.empty())
                return Fail("a bone without a name");
            if (!seen.insert(name).second)
                return Fail("bone \"" + name + "\" twice");
            // Only bones already read are searched, so a parent must be listed before its
            // children. This rules out cycles, and a bone cannot be its own parent, as it is added
            // after the check. The parent is checked but not stored.
            if (!parent.empty() && !std::count(bones.begin(), bones.end(), parent))
                return Fail("bone \"" + name + "\" has an unknown parent \"" + parent + "\"");
            bones.push_back(name);
        }
        return true;
    }

    bool Slots(const Json& doc, const std::vector<std::string>& bones, std::vector<SkeletonSlotData>& slots) {
        if (!doc.contains("slots"))
            return true;
        if (!doc["slots"].is_array())
            return Fail("\"slots\" must be a list");
        std::set<std::string> seen;
        for (const Json& slot : doc["slots"]) {
            if (!NonEmptyString(slot, "name"))
                return Fail("a slot without a name");
            SkeletonSlotData data{slot["name"].get<std::string>(), OptionalString(slot, "bone"),
                                  OptionalString(slot, "attachment")};
            if (!seen.insert(data.name).second)
                return Fail("slot \"" + data.name + "\" twice");
            // A slot without a bone goes on the first one. front() relies on Bones having
            // succeeded, which guarantees a non-empty list.
            if (data.bone.empty())
                data.bone = bones.front();
            else if (!std::count(bones.begin(), bones.end(), data.bone))
                return Fail("slot \"" + data.name + "\" is on an unknown bone \"" + data.bone + "\"");
            slots.push_back(std::move(data));
        }
        return true;
    }

    bool Skins(const Json& doc, const std::vector<std::string>& slots, std::vector<Skin>& skins) {
        if (!doc.contains("skins"))
            return true;
        if (!doc["skins"].is_array())
            return Fail("\"skins\" must be a list");
        std::set<std::string> seen;
        for (const Json& entry : doc["skins"]) {
            if (!NonEmptyString(entry, "name"))
                return Fail("a skin without a name");
            Skin skin(entry["name"].get<std::string>());
            if (!seen.insert(skin.Name()).second)
                return Fail("skin \"" + skin.Name() + "\" twice");
            // A skin without "attachments" is valid and dresses no slot.
            if (entry.contains("attachments")) {
                if (!entry["attachments"].is_object())
                    return Fail("skin \"" + skin.Name() +
                                "\": \"attachments\" must map slots to attachments");
                for (const auto& [slot, attachment] : entry["attachments"].items()) {
                    if (!std::count(slots.begin(), slots.end(), slot))
                        return Fail("skin \"" + skin.Name() + "\" names an unknown slot \"" + slot + "\"");
                    if (!attachment.is_string())
                        return Fail("skin \"" + skin.Name() + "\": the attachment of \"" + slot +
                                    "\" must be a name");
                    skin.SetAttachment(slot, attachment.get<std::string>());
                }
            }
            skins.push_back(std::move(skin));
        }
        return true;
    }

    static bool Number(const Json& j, const char* key, float& out) {
        if (!j.contains(key) || !j[key].is_number())
            return false;
        // out may be written even when the result is false, so callers must test the result before
        // they use the value. The finite check turns down a number such as 1e39, which is too
        // large for a float.
        out = j[key].get<float>();
        return std::isfinite(out);
    }

    bool Animations(const Json& doc, std::vector<SkeletonAnimationData>& animations) {
        if (!doc.contains("animations"))
            return true;
        if (!doc["animations"].is_array())
            return Fail("\"animations\" must be a list");
        std::set<std::string> seen;
        for (const Json& entry : doc["animations"]) {
            if (!NonEmptyString(entry, "name"))
                return Fail("an animation without a name");
            SkeletonAnimationData a;
            a.name = entry["name"].get<std::string>();
            if (!seen.insert(a.name).second)
                return Fail("animation \"" + a.name + "\" twice");
            if (!Number(entry, "duration", a.duration) || a.duration < 0)
                return Fail("animation \"" + a.name + "\" needs a duration of 0 or more");
            a.loop = entry.contains("loop") && entry["loop"].is_boolean() && entry["loop"].get<bool>();
            a.next = OptionalString(entry, "next");
            if (entry.contains("events")) {
                if (!entry["events"].is_array())
                    return Fail("animation \"" + a.name + "\": \"events\" must be a list");
                for (const Json& e : entry["events"]) {
                    SkeletonAnimationData::Event event;
                    // Both ends count as inside: with a duration of 0.5 an event at 0 or at 0.5 is
                    // accepted, and one at 0.6 fails the document.
                    if (!NonEmptyString(e, "name") || !Number(e, "time", event.time) || event.time < 0 ||
                        event.time > a.duration)
                        return Fail("animation \"" + a.name +
                                    "\" has an event without a name or outside [0, " + "duration]");
                    event.name = e["name"].get<std::string>();
                    a.events.push_back(std::move(event));
                }
                // The stable sort keeps events of equal time in document order, so they are handed
                // to the playhead in the order they were written.
                std::stable_sort(a.events.begin(), a.events.end(),
                                 [](const auto& x, const auto& y) { return x.time < y.time; });
            }
            animations.push_back(std::move(a));
        }
        // Checked only after the whole list is read, so "next" may name an animation further down
        // or the animation itself.
        for (const SkeletonAnimationData& a : animations)
            if (!a.next.empty() && !seen.count(a.next))
                return Fail("animation \"" + a.name + "\" goes on to an unknown animation \"" + a.next +
                            "\"");
        return true;
    }

    bool Animator(const Json& doc, const std::vector<SkeletonAnimationData>& animations,
                  SkeletonAnimatorData& out) {
        if (!doc.contains("animator"))
            return true;
        const Json& a = doc["animator"];
        if (!a.is_object())
            return Fail("\"animator\" must be an object");
        // No animation has an empty name, so an empty string is never known. The checks below use
        // this to treat a missing name as an unknown one.
        auto known = [&animations](const std::string& name) {
            return std::any_of(animations.begin(), animations.end(),
                               [&name](const auto& x) { return x.name == name; });
        };
        out.entry = OptionalString(a, "entry");
        // The entry may be left out, but when given it must exist.
        if (!out.entry.empty() && !known(out.entry))
            return Fail("the animator enters an unknown animation \"" + out.entry + "\"");
        if (a.contains("triggers")) {
            if (!a["triggers"].is_object())
                return Fail("\"triggers\" must map triggers to animations");
            for (const auto& [trigger, state] : a["triggers"].items()) {
                if (!state.is_string() || !known(state.get<std::string>()))
                    return Fail("trigger \"" + trigger + "\" leads to an unknown animation");
                out.triggers[trigger] = state.get<std::string>();
            }
        }
        if (a.contains("bools")) {
            if (!a["bools"].is_object())
                return Fail("\"bools\" must map bools to their two animations");
            for (const auto& [name, states] : a["bools"].items()) {
                // Both names stay empty when the entry is not an object, so that case ends in the
                // same error as a missing "true" or "false".
                const std::string whenTrue =
                    states.is_object() ? OptionalString(states, "true") : std::string();
                const std::string whenFalse =
                    states.is_object() ? OptionalString(states, "false") : std::string();
                if (!known(whenTrue) || !known(whenFalse))
                    return Fail("bool \"" + name + "\" needs a known animation for true and for false");
                out.bools[name] = {whenTrue, whenFalse};
            }
        }
        return true;
    }

private:
    // Refers to the caller's string, which must outlive the reader; FromJson looks at it
    // afterwards to tell success from failure.
    std::string& error_;
};

struct CachedData {
    std::size_t textHash = 0;
    // Null for a text that failed to parse. Keeping the failure means the same text is neither
    // parsed nor logged again.
    std::shared_ptr<const SkeletonData> data;
};

std::map<std::string, CachedData>& Cache() {
    static std::map<std::string, CachedData> cache;
    return cache;
}

// Parsed data does not survive an engine reset in the cache, though instances that share it keep
// it alive.
const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::SkeletonData",
                                       &SkeletonData::ClearCache};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string& name, const std::string& json) {
    std::string error;
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception.
    const Json doc = Json::parse(json, nullptr, false);
    auto data = std::make_shared<SkeletonData>();
    data->name_ = name;
    Reader reader(error);
    if (doc.is_discarded() || !doc.is_object()) {
        reader.Fail("not a JSON object");
    } else if (reader.Bones(doc, data->bones_) && reader.Slots(doc, data->bones_, data->slotData_)) {
        // slots_ repeats the names of slotData_ in the same order, so an index from FindSlotIndex
        // fits both lists. It must be filled before Skins, which checks slot names against it.
        for (const SkeletonSlotData& slot : data->slotData_)
            data->slots_.push_back(slot.name);
        if (reader.Skins(doc, data->slots_, data->skins_) && reader.Animations(doc, data->animations_))
            reader.Animator(doc, data->animations_, data->animator_);
    }
    // An empty message is the only sign of success. That is why the result of Animator can be
    // ignored above: each of its failures leaves a message.
    if (!error.empty()) {
        EngineLog::Error("Skeleton data " + name + " is malformed: " + error);
        return nullptr;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromAsset(const TextAsset& asset) {
    // The hash makes a changed text under the same asset name parse again; an equal name and hash
    // return the shared data.
    const std::size_t hash = std::hash<std::string>{}(asset.Text());
    auto& cache = Cache();
    auto it = cache.find(asset.Name());
    if (it != cache.end() && it->second.textHash == hash)
        return it->second.data;
    CachedData entry{hash, FromJson(asset.Name(), asset.Text())};
    // Replaces an outdated entry. Components that hold the earlier data keep it alive through
    // their own shared_ptr.
    cache[asset.Name()] = entry;
    return entry.data;
}

void SkeletonData::ClearCache() {
    Cache().clear();
}

const Skin* SkeletonData::FindSkin(const std::string& name) const {
    for (const Skin& skin : skins_)
        if (skin.Name() == name)
            return &skin;
    return nullptr;
}

// The pointer leads into animations_ and is good only as long as this data lives;
// SkeletonAnimation keeps the data alongside it.
const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    for (const SkeletonAnimationData& animation : animations_)
        if (animation.name == name)
            return &animation;
    return nullptr;
}

int SkeletonData::FindSlotIndex(const std::string& slot) const {
    auto it = std::find(slots_.begin(), slots_.end(), slot);
    return it == slots_.end() ? -1 : static_cast<int>(it - slots_.begin());
}

// Skeleton instance

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // This may free the earlier data, into which animation_ still points, so that pointer must be
    // cleared below before anything uses it.
    data_ = std::move(data);
    skin_.reset();
    slotAttachments_.clear();
    current_.clear();
    animation_ = nullptr;
    playhead_.Stop();
    // Must follow the resets: with no skin left, each slot takes its setup attachment from the
    // data.
    if (data_)
        SetSlotsToSetupPose();
}

void SkeletonAnimation::SetSkin(const Skin& skin) {
    // Keeps a copy, so later changes to the caller's skin have no effect until it is set again.
    skin_ = std::make_unique<Skin>(skin);
    // Slots the skin does not name keep what they show: with body a and hat b, a skin of only
    // {body: c} leaves hat b. Call SetSlotsToSetupPose afterwards to drop such leftovers. Without
    // data there is no slot list to check against, so all slots are taken.
    for (const auto& [slot, attachment] : skin_->Attachments())
        if (!data_ || data_->FindSlotIndex(slot) >= 0)
            slotAttachments_[slot] = attachment;
}

void SkeletonAnimation::SetSkin(const std::string& skinName) {
    // Without data every name counts as unknown.
    const Skin* skin = data_ ? data_->FindSkin(skinName) : nullptr;
    if (!skin) {
        EngineLog::Error("SkeletonAnimation " + gameObject().Name() + ": no skin \"" + skinName + "\"");
        return;
    }
    SetSkin(*skin);
}

const Skin* SkeletonAnimation::CurrentSkin() const {
    return skin_.get();
}

void SkeletonAnimation::SetAttachment(const std::string& slot, const std::string& attachment) {
    // The slot name is checked only when there is data.
    if (data_ && data_->FindSlotIndex(slot) < 0) {
        EngineLog::Error("SkeletonAnimation " + gameObject().Name() + ": no slot \"" + slot + "\"");
        return;
    }
    if (attachment.empty())
        slotAttachments_.erase(slot);
    else
        slotAttachments_[slot] = attachment;
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    // Clearing first leaves a slot without an entry when neither skin nor setup gives it an
    // attachment, and also removes what SetAttachment put on.
    slotAttachments_.clear();
    if (!data_)
        return;
    for (const SkeletonSlotData& slot : data_->SlotData()) {
        const std::string* fromSkin = skin_ ? skin_->GetAttachment(slot.name) : nullptr;
        // The skin wins whenever it names the slot, even with an empty attachment: that hides the
        // setup attachment and the slot shows nothing.
        const std::string& attachment = fromSkin ? *fromSkin : slot.attachment;
        if (!attachment.empty())
            slotAttachments_[slot.name] = attachment;
    }
}

void SkeletonAnimation::SetAnimation(const std::string& name, bool loop) {
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation) {
        EngineLog::Error("SkeletonAnimation " + gameObject().Name() + ": no animation \"" + name + "\"");
        return;
    }
    current_ = name;
    animation_ = animation;
    // The caller's loop decides here; the loop flag and "next" stored in the data are not
    // consulted.
    playhead_.Start(animation->duration, loop);
}

void SkeletonAnimation::Advance(float dt) {
    // Until SetAnimation has succeeded there are no events and no duration to run through.
    if (!animation_)
        return;
    playhead_.Advance(
        dt, animation_->events,
        [this](const std::string& event) {
            if (onEvent)
                onEvent(event);
        },
        [this] {
            if (onComplete) {
                // The copy protects the handler's argument: if it calls SetAnimation, current_
                // changes, and a reference to it would suddenly read as the new name.
                const std::string finished = current_;
                onComplete(finished);
            }
        });
}

void SkeletonAnimation::Update() {
    // A frame of 0.02 seconds at a timeScale of 2 advances the animation by 0.04; a timeScale of 0
    // holds it still.
    Advance(Time::DeltaTime() * timeScale);
}

}  // namespace platform
