/*
 * Turns the loaded scenes, seen through a camera, into flat coloured triangles (triangles_,
 * grouped in batches_) and label commands (labels_). Paint walks the object trees with Visit,
 * which asks KindOf what an object is and hands it to the matching painter. Map tiles and open
 * meshes write triangles during the walk, closed meshes collect faces_, and units, items and
 * effects collect marks_. After the walk the faces and then the marks are sorted and written, so
 * marks lie over the faces and these over the ground. The order of triangles_ is the drawing
 * order, as there is no depth buffer.
 */
#include "window/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "battle/AtkEffect.h"
#include "battle/AtkEffectUI.h"
#include "battle/Buddy.h"
#include "battle/IngameMap.h"
#include "battle/Item.h"
#include "battle/Mob.h"
#include "battle/SinglePlayDamage.h"
#include "battle/SinglePlayExp.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayMobSkill.h"
#include "battle/SinglePlayer.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"
#include "platform/Skeleton.h"
#include "skills/mob/SinglePlayMobHazard.h"
#include "skills/player/Projectile.h"
#include "window/PaintColor.h"

namespace platform {
namespace {

constexpr float kTileSize = 2;        // world units of one ground tile
constexpr float kUnitRadius = 0.45f;  // world units, for a skeleton with no collider nearby
constexpr float kUnitHeight = 2.4f;   // a standing unit's height in radii
constexpr float kAreaRadius = 0.9f;   // a projectile's collider at least this wide is an area
constexpr float kCullMargin = 64;     // pixels beyond the frame still drawn
constexpr int kLabelSize = 11;
constexpr int kBossLabelSize = 15;
constexpr float kLabelWidth = 160;
constexpr float kPi = 3.14159265f;

// With more labels of normal mobs than this, none of them shows; bosses and elites keep theirs.
constexpr int kCrowdLabels = 40;
// With more normal mobs than this, the marks flagged crowdDetail are dropped.
constexpr int kCrowdDetails = 100;
constexpr float kShadowSize = 0.8f;  // in radii: inside the unit's ring

// Opaque where it can be: blending is what the software renderer draws slowest.
constexpr Color kShadow{0.07f, 0.06f, 0.1f, 1};
constexpr Color kMobRing{0.1f, 0.1f, 0.12f, 1};
constexpr Color kEliteRing{1, 0.8f, 0.15f, 1};
constexpr Color kBossRing{0.95f, 0.15f, 0.15f, 1};
constexpr Color kPlayerRing{0.3f, 1, 0.45f, 1};
constexpr Color kBuddyRing{0.3f, 0.85f, 1, 1};
constexpr Color kLabel{0.95f, 0.95f, 0.95f, 1};

// The first live component that is a T or derives from it, or null. It tries a dynamic_cast on
// each component, unlike KindOf, which remembers its answers by type.
template <typename T>
T* Find(const GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* t = dynamic_cast<T*>(component.get()); t && component->IsAlive())
            return t;
    return nullptr;
}

bool IsShown(const GameObject& object) {
    return object.IsAlive() && object.ActiveSelf();
}

// The larger horizontal scale; y is left out because the radii it scales lie on the floor.
float FlatScale(const Transform& transform) {
    const Vector3 s = transform.LossyScale();
    return std::max(std::abs(s.x), std::abs(s.z));
}

// The radius of the first sphere or capsule collider on the object or its direct children, in
// world units; none (0) when there is none.
float ColliderRadius(const GameObject& object) {
    // The sphere is asked before the capsule, so an object with both uses the sphere even when it
    // is smaller.
    auto of = [](const GameObject& o) -> float {
        if (auto* sphere = Find<SphereCollider>(o))
            return sphere->radius * FlatScale(o.transform());
        if (auto* capsule = Find<CapsuleCollider>(o))
            return capsule->radius * FlatScale(o.transform());
        return 0;
    };
    // A radius of 0 counts as no collider and the search goes on to the children.
    if (float r = of(object); r > 0)
        return r;
    for (const Transform* child : object.transform().Children())
        if (IsShown(child->gameObject()))
            if (float r = of(child->gameObject()); r > 0)
                return r;
    return 0;
}

// Where a bone sits on a standing unit: height over the feet in unit heights, side in radii, size
// of its attachment in radii.
struct BonePlace {
    float height = 0.5f;
    float side = 0;
    float size = 0.6f;
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The first matching word decides, so a name holding both "hand" and "arm" is placed as a hand.
// "hand_l" gives height 0.42, side -0.7 and size 0.22. A name with none of the words keeps the
// defaults, halfway up the unit. "root" must match exactly, and its height of 0 is what makes
// PaintSkeleton draw a shadow.
BonePlace PlaceOf(std::string_view bone) {
    BonePlace place;
    if (bone == "root")
        place = {0, 0, 1};
    else if (Contains(bone, "head"))
        place = {0.78f, 0, 0.55f};
    else if (Contains(bone, "hand"))
        place = {0.42f, 0, 0.22f};
    else if (Contains(bone, "arm"))
        place = {0.5f, 0, 0.25f};
    else if (Contains(bone, "leg"))
        place = {0.15f, 0, 0.25f};
    else if (Contains(bone, "hip"))
        place = {0.28f, 0, 0.45f};
    else if (Contains(bone, "body"))
        place = {0.45f, 0, 0.8f};
    if (bone.ends_with("_l"))
        place.side = -0.7f;
    else if (bone.ends_with("_r"))
        place.side = 0.7f;
    return place;
}

// The pointer leads into the skeleton data and is valid only as long as that. Null when no slot
// has the name.
const std::string* BoneOfSlot(const SkeletonData& data, std::string_view slot) {
    for (const SkeletonSlotData& s : data.SlotData())
        if (s.name == slot)
            return &s.bone;
    return nullptr;
}

// "Mob_Slime" shows as "Slime".
std::string_view ShortName(std::string_view key) {
    if (key.starts_with("Mob_"))
        key.remove_prefix(4);
    return key;
}

// The number of points Polygon puts around the centre. A star has 10: five tips with five notches
// between them.
int Corners(PlaceholderShape shape) {
    switch (shape) {
        case PlaceholderShape::Circle:
            return 12;
        case PlaceholderShape::Square:
        case PlaceholderShape::Diamond:
            return 4;
        case PlaceholderShape::Triangle:
            return 3;
        case PlaceholderShape::Hexagon:
            return 6;
        case PlaceholderShape::Star:
            return 10;
    }
    return 16;
}

}  // namespace

// The camera's projection into the frame for one paint.
struct WorldPainter::View {
    // Holds a reference to the camera, so a View must not outlive the Paint call that builds it.
    const Camera& camera;
    Vector2 frame;
    Vector3 right;  // the camera's right, one world unit
    float flatten;  // how much a circle on the floor is squashed vertically
    // Points at this depth or nearer are not in front, and their projected position must not be
    // used.
    float nearDepth;

    struct Point {
        SDL_FPoint at;
        float depth;
        bool inFront;
    };
    Point Project(Vector3 world) const {
        const Vector3 v = camera.WorldToViewportPoint(world);
        // Viewport coordinates run from 0 to 1 with y upwards, frame pixels with y downwards. In a
        // frame of 800 by 600, the viewport point (0.5, 0.75) lands at (400, 150).
        return {{v.x * frame.x, (1 - v.y) * frame.y}, v.z, v.z > nearDepth};
    }
    bool OnFrame(SDL_FPoint p, float margin) const {
        // A NaN coordinate fails these comparisons, so a point with a broken position counts as
        // off the frame.
        return p.x > -margin && p.y > -margin && p.x < frame.x + margin && p.y < frame.y + margin;
    }
    // Pixels per world unit at the point, across the view.
    float PixelsPerUnit(Vector3 world, const Point& at) const {
        // Projects a second point one unit to the side and measures the gap, so the scale is right
        // for this depth under a perspective camera too. The argument at has to be the projection
        // of the same world point.
        const Point side = Project(world + right);
        return std::hypot(side.at.x - at.at.x, side.at.y - at.at.y);
    }
};

// Rebuilds the whole picture. The lists are emptied rather than replaced, which keeps their
// storage from one frame to the next. kinds_ is not cleared, because what a type is does not
// change.
void WorldPainter::Paint(const Camera& camera, Vector2 frameSize) {
    marks_.clear();
    faces_.clear();
    triangles_.clear();
    batches_.clear();
    labels_.clear();
    crowdLabels_.clear();
    backdrop_.reset();
    normalMobs_ = 0;
    inNormalMob_ = false;
    const Transform& eye = camera.transform();
    // The flattening is the vertical part of the view direction: 1 looking straight down, where a
    // floor circle stays round, and 0.5 looking down at 30 degrees. The lower limit of 0.2 keeps
    // rings visible when the camera looks almost level. An orthographic camera also accepts points
    // behind it, as far back as its far distance.
    const View view{camera, frameSize, eye.Right().Normalized(),
                    std::clamp(std::abs(eye.Forward().Normalized().y), 0.2f, 1.0f),
                    camera.orthographic ? -camera.farClipPlane : camera.nearClipPlane};
    SceneList::ForEachLoaded([this, &view](Scene& scene) {
        scene.ForEachRoot([this, &view](GameObject& root) { Visit(root, view); });
    });
    // Farthest first, so nearer faces paint over farther ones.
    std::sort(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
    for (const Face& face : faces_)
        Triangle(face.corners[0], face.corners[1], face.corners[2], face.color);
    // Layers come first. Within the standing layer farther marks are drawn earlier; elsewhere, and
    // at equal depth, order decides. The comparison needs depths without NaN, which AddMark
    // guarantees.
    std::sort(marks_.begin(), marks_.end(), [](const Mark& a, const Mark& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.layer == Layer::Standing && a.depth != b.depth)
            return a.depth > b.depth;
        return a.order < b.order;
    });
    // The number of mobs is known only after the whole walk, so details are dropped here and not
    // when they are added. At 100 normal mobs the details still show, at 101 they go.
    const bool crowded = normalMobs_ > kCrowdDetails;
    for (const Mark& mark : marks_)
        if (!(crowded && mark.crowdDetail))
            Emit(mark);
    // All or nothing: 40 labels are shown, 41 are not.
    if (static_cast<int>(crowdLabels_.size()) <= kCrowdLabels)
        labels_.insert(labels_.end(), crowdLabels_.begin(), crowdLabels_.end());
}

// Keeps the answer for each concrete type in kinds_, so the chain of casts runs once per type and
// later calls only compare pointers. Visit and VisitOverlay rely on the answer for their
// static_casts, so a kind may only be given to a type its dynamic_cast has confirmed.
WorldPainter::Kind WorldPainter::KindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : kinds_)
        if (known == type)
            return kind;
    // The order of the tests matters for a type that would pass several of them: the first one
    // wins.
    Kind kind = Kind::Other;
    if (dynamic_cast<const Canvas*>(&component))
        kind = Kind::Canvas;
    else if (dynamic_cast<const tqv::IngameMap*>(&component))
        kind = Kind::Map;
    else if (dynamic_cast<const tqv::Mob*>(&component))
        kind = Kind::Mob;
    else if (dynamic_cast<const tqv::SinglePlayer*>(&component))
        kind = Kind::Player;
    else if (dynamic_cast<const tqv::Buddy*>(&component))
        kind = Kind::Buddy;
    else if (dynamic_cast<const tqv::SinglePlayExp*>(&component))
        kind = Kind::Exp;
    else if (dynamic_cast<const tqv::Item*>(&component) ||
             dynamic_cast<const tqv::SinglePlayGoldBox*>(&component))
        kind = Kind::Pickup;
    else if (dynamic_cast<const tqv::Projectile*>(&component))
        kind = Kind::Projectile;
    else if (dynamic_cast<const tqv::SinglePlayMobSkill*>(&component) ||
             dynamic_cast<const tqv::SinglePlayMobHazard*>(&component))
        kind = Kind::MobSkill;
    else if (dynamic_cast<const tqv::AtkEffect*>(&component))
        kind = Kind::Effect;
    else if (dynamic_cast<const tqv::SinglePlayDamage*>(&component))
        kind = Kind::Other;  // a text: the UI's to draw
    else if (dynamic_cast<const tqv::AtkEffectUI*>(&component))
        kind = Kind::ScreenEffect;
    else if (dynamic_cast<const SkeletonAnimation*>(&component))
        kind = Kind::Skeleton;
    else if (dynamic_cast<const MeshFilter*>(&component))
        kind = Kind::Mesh;
    // Kind::Other is remembered too, which spares the many components that draw nothing the full
    // chain.
    kinds_.emplace_back(type, kind);
    return kind;
}

// Paints an object and then its children, depth first. A hidden or dead object hides its whole
// subtree.
void WorldPainter::Visit(const GameObject& object, const View& view) {
    if (!IsShown(object))
        return;
    // What the object is, from its first live component of a drawn kind; its skeleton apart.
    Kind kind = Kind::Other;
    const Component* part = nullptr;
    const SkeletonAnimation* skeleton = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->IsAlive())
            continue;
        const Kind k = KindOf(*component);
        // Below a canvas only screen effects are painted, so the normal walk ends here, whatever
        // other components the object has.
        if (k == Kind::Canvas) {
            VisitOverlay(object, view);
            return;
        }
        // Kept apart from the kind, so that a mob with a skeleton on the same object gets both its
        // ring and its body.
        if (k == Kind::Skeleton)
            skeleton = static_cast<const SkeletonAnimation*>(component.get());
        else if (k != Kind::Other && kind == Kind::Other) {
            kind = k;
            part = component.get();
        }
    }
    // PaintMap goes through the map's children itself; walking on would paint their meshes as
    // well.
    if (kind == Kind::Map) {
        PaintMap(object, view);
        return;
    }
    const Transform& transform = object.transform();
    // A mesh is painted and the walk goes on. For the other kinds a false from PaintPart means the
    // object is out of view, and its skeleton and children are skipped with it.
    if (kind == Kind::Mesh)
        PaintMesh(object, *static_cast<const MeshFilter*>(part), view);
    else if (kind != Kind::Other && !PaintPart(object, kind, *part, view))
        return;
    // Saved so that the flag covers just this subtree: skeletons below the mob read it to mark
    // their shadows as crowd details, and siblings visited later must not.
    const bool wasInNormalMob = inNormalMob_;
    if (kind == Kind::Mob) {
        const auto* mob = static_cast<const tqv::Mob*>(part);
        inNormalMob_ = !mob->IsBoss() && !mob->IsElite();
        // Reached only by mobs that passed PaintPart, so those far off the frame do not count
        // towards the crowd.
        normalMobs_ += inNormalMob_ ? 1 : 0;
    }
    if (skeleton)
        PaintSkeleton(*skeleton, view);
    for (const Transform* child : transform.Children())
        Visit(child->gameObject(), view);
    inNormalMob_ = wasInNormalMob;
}

// Walks the whole canvas subtree but paints nothing except screen effects. Hidden branches are
// skipped as in Visit.
void WorldPainter::VisitOverlay(const GameObject& object, const View& view) {
    if (!IsShown(object))
        return;
    for (const auto& component : object.Components())
        if (component->IsAlive() && KindOf(*component) == Kind::ScreenEffect)
            PaintScreenEffect(*static_cast<const tqv::AtkEffectUI*>(component.get()), view);
    for (const Transform* child : object.transform().Children())
        VisitOverlay(child->gameObject(), view);
}

// Pinned to its world point through the camera, as the effect pins itself.
void WorldPainter::PaintScreenEffect(const tqv::AtkEffectUI& effect, const View& view) {
    if (effect.isDestroy)
        return;
    const View::Point at = view.Project(effect.initPos);
    if (!at.inFront || !view.OnFrame(at.at, kCullMargin)) {
        return;
    }
    // The share of the duration that has passed, from 0 to 1. A duration of 0 gives 0 rather than
    // a division by zero.
    const float life =
        effect.duration > 0 ? std::clamp(effect.curDestroyTime / effect.duration, 0.0f, 1.0f) : 0.0f;
    const PlaceholderLook look = PlaceholderArt::LookOf(effect.templateKey);
    // The star grows from 0.25 to 0.5 world units while it fades. At half its life the radius is
    // 0.5 * 0.75 = 0.375 units and the fill is faded by 0.45.
    const float r = 0.5f * view.PixelsPerUnit(effect.initPos, at) * (0.5f + 0.5f * life);
    AddMark({Layer::Effect, at.depth, 0, at.at, r, r, PlaceholderShape::Star,
             Faded(look.fill, 0.9f * (1 - life)), Faded(look.outline, 1 - life), 1});
}

// Adds the marks and label of one unit, item or effect. Returns false only when its position is
// out of view; a kind that adds nothing in its current state still returns true, so its children
// are visited.
bool WorldPainter::PaintPart(const GameObject& object, Kind kind, const Component& part, const View& view) {
    const Transform& transform = object.transform();
    const Vector3 position = transform.Position();
    const View::Point at = view.Project(position);
    // The margin is 256 pixels, wider than for a skeleton, because a false also drops the
    // children, which may reach into the frame from outside.
    if (!at.inFront || !view.OnFrame(at.at, kCullMargin * 4)) {
        return false;
    }
    const float ppu = view.PixelsPerUnit(position, at);
    // Takes the radius in world units and the outline width in pixels. The vertical radius is
    // flattened so that the mark lies on the floor. An order of 0 leaves the numbering to AddMark.
    auto floorMark = [&](float radius, Color fill, Color outline, float width, PlaceholderShape shape,
                         bool crowdDetail = false) {
        AddMark({Layer::Floor, at.depth, 0, at.at, radius * ppu, radius * ppu * view.flatten, shape, fill,
                 outline, width, crowdDetail});
    };
    // Puts the text over the object at the given height. UI screen space has y upwards, so the
    // projected y is turned around again. Without a target list the text goes to labels_, which is
    // not thinned out in a crowd.
    auto label = [&](std::string_view text, float heightInUnits, Color color, int size,
                     std::vector<UiDrawCommand>* to = nullptr) {
        const View::Point top = view.Project(position + Vector3{0, heightInUnits, 0});
        AddLabel(text, {top.at.x, view.frame.y - top.at.y}, color, size, to ? *to : labels_);
    };

    if (kind == Kind::Mob) {
        const auto* mob = static_cast<const tqv::Mob*>(&part);
        // The minimum keeps a mob without a collider visible.
        const float r = std::max(ColliderRadius(object), 0.2f);
        const float dying = mob->IsDie() ? 0.5f : 1;
        // A boss gets two marks: a hollow ring at 1.35 radii and, added after it, a filled disc at
        // 1.1. Both fade to half once the mob is dying.
        if (mob->IsBoss()) {
            floorMark(r * 1.35f, Color::Clear(), Faded(kBossRing, dying), 5, PlaceholderShape::Circle);
            floorMark(r * 1.1f, Faded(Scaled(kBossRing, 0.35f), dying), Faded(kBossRing, dying), 2,
                      PlaceholderShape::Circle);
        } else if (mob->IsElite()) {
            floorMark(r * 1.2f, Faded(Scaled(kEliteRing, 0.3f), dying), Faded(kEliteRing, dying), 3,
                      PlaceholderShape::Circle);
        } else {
            // The plain ring of a normal mob is a crowd detail, so it is the part that goes when
            // the frame is full.
            floorMark(r, Color::Clear(), Faded(kMobRing, dying), 1.5f, PlaceholderShape::Circle, true);
        }
        // The name disappears at death while the ring stays, paler. With a radius of 0.5 it sits
        // 0.5 * 2.4 + 0.1 = 1.3 units above the mob's position.
        if (mob->mobData && !mob->IsDie()) {
            const bool boss = mob->IsBoss(), elite = mob->IsElite();
            const Color color = boss ? kBossRing : elite ? kEliteRing : kLabel;
            label(ShortName(mob->mobData->TemplateKey), r * kUnitHeight + 0.1f, color,
                  boss ? kBossLabelSize : kLabelSize, boss || elite ? nullptr : &crowdLabels_);
        }
    } else if (kind == Kind::Player) {
        const float r = std::max(ColliderRadius(object), kUnitRadius);
        floorMark(r * 1.2f, Scaled(kPlayerRing, 0.3f), kPlayerRing, 3, PlaceholderShape::Circle);
    } else if (kind == Kind::Buddy) {
        const auto* buddy = static_cast<const tqv::Buddy*>(&part);
        const float r = std::max(ColliderRadius(object), kUnitRadius * 0.8f);
        floorMark(r, Color::Clear(), kBuddyRing, 2, PlaceholderShape::Circle);
        if (buddy->buddyData)
            label(buddy->buddyData->SkelName, r * kUnitHeight, kBuddyRing, kLabelSize - 1);
    } else if (kind == Kind::Exp) {
        const auto* exp = static_cast<const tqv::SinglePlayExp*>(&part);
        // Grows with the type's number: 0 gives 0.14 units, 1 gives 0.20 and 2 gives 0.26.
        const float r = 0.14f + 0.06f * static_cast<float>(exp->expType);
        const PlaceholderLook look = PlaceholderArt::LookOf(object.Name());
        AddMark({Layer::Floor, at.depth, 0, at.at, r * ppu, r * ppu, PlaceholderShape::Diamond, look.fill,
                 look.outline, 1});
    } else if (kind == Kind::Pickup) {
        const PlaceholderLook look = PlaceholderArt::LookOf(object.Name());
        const float r = 0.3f * FlatScale(transform);
        AddMark(
            {Layer::Standing, at.depth, 0, at.at, r * ppu, r * ppu, look.shape, look.fill, look.outline, 2});
        label(object.Name(), r * 2.2f, look.fill, kLabelSize - 2);
    } else if (kind == Kind::Projectile || kind == Kind::MobSkill) {
        const PlaceholderLook look = PlaceholderArt::LookOf(object.Name());
        const float r = ColliderRadius(object);
        // A wide collider is an area on the floor, drawn faintly so that units stay visible in it.
        // A smaller one is a body of at least 0.2 units. Without a collider a projectile is still
        // drawn, but a mob skill is not.
        if (r >= kAreaRadius)
            floorMark(r, Faded(look.fill, 0.3f), look.fill, 2, PlaceholderShape::Circle);
        else if (r > 0 || kind == Kind::Projectile)
            AddMark({Layer::Standing, at.depth, 0, at.at, std::max(r, 0.2f) * ppu, std::max(r, 0.2f) * ppu,
                     look.shape, look.fill, look.outline, 1.5f});
    } else if (kind == Kind::Effect) {
        const auto* effect = static_cast<const tqv::AtkEffect*>(&part);
        if (effect->state == tqv::AtkEffect::State::Play) {
            const float life =
                effect->duration > 0 ? std::clamp(effect->curDuration / effect->duration, 0.0f, 1.0f) : 0.0f;
            const PlaceholderLook look = PlaceholderArt::LookOf(effect->objName);
            // Grows from 0.36 to 0.6 units at scale 1 while the colours fade out; halfway through
            // it is 0.6 * 0.8 = 0.48.
            const float r = 0.6f * FlatScale(transform) * (0.6f + 0.4f * life);
            AddMark({Layer::Effect, at.depth, 0, at.at, r * ppu, r * ppu, PlaceholderShape::Star,
                     Faded(look.fill, 0.85f * (1 - life)), Faded(look.outline, 1 - life), 1});
        }
    }
    return true;
}

// Stands in for a posed skeleton: each slot becomes one shape, placed by its bone's name and
// coloured by its attachment. All shapes take the depth of the feet, so a unit is sorted against
// others as a whole.
void WorldPainter::PaintSkeleton(const SkeletonAnimation& skeleton, const View& view) {
    const GameObject& object = skeleton.gameObject();
    const Transform& transform = object.transform();
    const Vector3 feet = transform.Position();
    const View::Point at = view.Project(feet);
    if (!at.inFront || !view.OnFrame(at.at, kCullMargin)) {
        return;
    }
    // The unit the skeleton stands for is its parent when the parent holds the collider.
    float r = ColliderRadius(object);
    if (r <= 0 && transform.Parent())
        r = ColliderRadius(transform.Parent()->gameObject());
    // With no collider on the object, its children or its parent's side, a standard radius scaled
    // with the object is used.
    if (r <= 0)
        r = kUnitRadius * FlatScale(transform);
    const Vector3 scale = transform.LocalScale();
    // A negative scale mirrors a unit; the sign is dropped because a radius cannot be negative.
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    const float ppu = view.PixelsPerUnit(feet, at);
    // A skeleton whose time stands still is shown paler.
    const float alpha = skeleton.timeScale == 0 ? 0.6f : 1.0f;
    // Starts the order numbers of this skeleton where AddMark would number the next mark, so
    // skeletons and single marks of equal depth keep the order in which they were visited.
    const int base = static_cast<int>(marks_.size()) * 64;
    int index = 0;
    auto slotMark = [&](std::string_view bone, std::string_view attachment) {
        const BonePlace place = PlaceOf(bone);
        // A bone at height 0 is the root: it gives the shadow on the floor, and its attachment is
        // ignored.
        if (place.height <= 0) {
            AddMark({Layer::Shadow, at.depth, base + index++, at.at, r * ppu * kShadowSize * sx,
                     r * ppu * kShadowSize * view.flatten, PlaceholderShape::Circle, Faded(kShadow, alpha),
                     Color::Clear(), 0, inNormalMob_});
            return;
        }
        // The height follows the world's up direction and is projected, while the side offset is
        // added in frame pixels, so left and right stay apart from whatever side the camera looks.
        // For a radius of 0.5 and scale 1, a head sits 0.78 * 2.4 * 0.5 = 0.936 units above the
        // feet.
        const View::Point p = view.Project(feet + Vector3{0, place.height * kUnitHeight * r * sy, 0});
        const PlaceholderLook look = PlaceholderArt::LookOf(attachment);
        SDL_FPoint centre{p.at.x + place.side * r * ppu * sx, p.at.y};
        const float size = place.size * r * ppu;
        // At equal depth the order rises with height, so upper parts cover lower ones: a head adds
        // 24 (0.78 * 32, cut to a whole number) and a leg 4. The running index settles parts of
        // the same height in slot order.
        AddMark({Layer::Standing, at.depth, base + static_cast<int>(place.height * 32) + index++, centre,
                 size * sx, size * sy, look.shape, Faded(look.fill, alpha), Color::Clear(), 0});
    };
    // A skeleton without data still stands for a body: its object's name is its look.
    if (!skeleton.Data()) {
        slotMark("root", {});
        slotMark("body", object.Name());
        return;
    }
    for (const auto& [slot, attachment] : skeleton.SlotAttachments()) {
        // A slot missing from the data is placed by its own name, which often holds the same words
        // as a bone's.
        const std::string* bone = BoneOfSlot(*skeleton.Data(), slot);
        slotMark(bone ? std::string_view(*bone) : std::string_view(slot), attachment);
    }
}

// Paints the box colliders of the map's direct children, as ground or as blocks, and sets
// backdrop_. The triangles go out at once, in child order, so a later child covers an earlier one.
// Boxes are taken as aligned with the world's axes; a rotation is not applied.
void WorldPainter::PaintMap(const GameObject& map, const View& view) {
    const PlaceholderLook ground = PlaceholderArt::LookOf(map.Name());
    const Color light = Scaled(ground.fill, 0.42f);
    backdrop_ = Scaled(ground.fill, 0.34f);
    for (const Transform* child : map.transform().Children()) {
        const GameObject& part = child->gameObject();
        const BoxCollider* box = IsShown(part) ? Find<BoxCollider>(part) : nullptr;
        if (!box)
            continue;
        const Vector3 s = child->LossyScale();
        const Vector3 size{box->size.x * std::abs(s.x), box->size.y * std::abs(s.y),
                           box->size.z * std::abs(s.z)};
        const Vector3 c = child->Position() + box->center;
        const float top = c.y + size.y / 2, bottom = c.y - size.y / 2;
        const float x0 = c.x - size.x / 2, z0 = c.z - size.z / 2;
        // Projects an upright face whose lower edge runs from a to b. Returns false when a corner
        // is not in front, or when all four are beyond the same side of the frame. Corners beyond
        // different sides do not count as outside, since the face may still cross the frame.
        auto corners = [&](float ax, float az, float bx, float bz, float y0, float y1, SDL_FPoint(&out)[4]) {
            const View::Point p[4] = {view.Project({ax, y0, az}), view.Project({bx, y0, bz}),
                                      view.Project({bx, y1, bz}), view.Project({ax, y1, az})};
            bool left = true, rightOut = true, above = true, below = true;
            for (int i = 0; i < 4; ++i) {
                if (!p[i].inFront)
                    return false;
                out[i] = p[i].at;
                left = left && p[i].at.x < 0;
                rightOut = rightOut && p[i].at.x > view.frame.x;
                above = above && p[i].at.y < 0;
                below = below && p[i].at.y > view.frame.y;
            }
            return !(left || rightOut || above || below);
        };
        SDL_FPoint q[4];
        // Thin and wide means ground. A box of 20 by 1 by 20 passes, as 400 > 4; one of 1 by 1 by
        // 4 does not, as 4 is not more than 4, and is painted as a block.
        if (size.y <= 1.01f && size.x * size.z > 4 * size.y * size.y) {
            // The ground: a checker of tiles over its top face.
            const int tilesX = std::max(1, static_cast<int>(std::ceil(size.x / kTileSize)));
            const int tilesZ = std::max(1, static_cast<int>(std::ceil(size.z / kTileSize)));
            for (int ix = 0; ix < tilesX; ++ix)
                for (int iz = 0; iz < tilesZ; ++iz) {
                    const float ax = x0 + ix * kTileSize, az = z0 + iz * kTileSize;
                    // The last tile of a row is cut at the box's edge: a width of 5 makes three
                    // tiles of 2, 2 and 1 units.
                    const float bx = std::min(ax + kTileSize, x0 + size.x),
                                bz = std::min(az + kTileSize, z0 + size.z);
                    // Corners in the order a, (b.x, a.z), b, (a.x, b.z) on the top face.
                    const View::Point p[4] = {view.Project({ax, top, az}), view.Project({bx, top, az}),
                                              view.Project({bx, top, bz}), view.Project({ax, top, bz})};
                    bool drawn = true, anyOn = false;
                    for (int i = 0; i < 4; ++i) {
                        drawn = drawn && p[i].inFront;
                        q[i] = p[i].at;
                        anyOn = anyOn || view.OnFrame(p[i].at, kTileSize * 40);
                    }
                    // Only every second tile is drawn. The others are left to the slightly darker
                    // backdrop_ colour, which halves the triangles of a large floor.
                    if (drawn && anyOn)
                        if ((ix + iz) % 2)
                            Quad(q, light);
                }
            continue;
        }
        const PlaceholderLook wall = PlaceholderArt::LookOf(part.Name());
        // The face toward the camera's side of the map (low z), then the top.
        if (corners(x0, z0, x0 + size.x, z0, bottom, top, q))
            Quad(q, Scaled(wall.fill, 0.55f));
        const View::Point p[4] = {view.Project({x0, top, z0}), view.Project({x0 + size.x, top, z0}),
                                  view.Project({x0 + size.x, top, z0 + size.z}),
                                  view.Project({x0, top, z0 + size.z})};
        // The top is lighter than the front face, which gives the block its shape. It is dropped
        // whole if one corner is not in front.
        if (p[0].inFront && p[1].inFront && p[2].inFront && p[3].inFront) {
            for (int i = 0; i < 4; ++i)
                q[i] = p[i].at;
            Quad(q, Scaled(wall.fill, 0.8f));
        }
    }
}

void WorldPainter::AddMark(const Mark& mark) {
    // A broken transform (NaN) would break the depth order's sort.
    if (!std::isfinite(mark.depth + mark.centre.x + mark.centre.y + mark.radiusX + mark.radiusY))
        return;
    Mark added = mark;
    // 0 stands for "not numbered". The third mark added gets 2 * 64 = 128; the step of 64 is the
    // one PaintSkeleton uses for its base, so the two kinds of numbers can be compared.
    if (added.order == 0)
        added.order = static_cast<int>(marks_.size()) * 64;
    marks_.push_back(added);
}

void WorldPainter::AddLabel(std::string_view text, Vector2 screenAt, Color color, int fontSize,
                            std::vector<UiDrawCommand>& to) {
    if (text.empty())
        return;
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Label;
    // Centred on the point, with its lower edge there, as y grows upwards; a font size of 11 gives
    // a height of 17.
    command.rect = {screenAt.x - kLabelWidth / 2, screenAt.y, kLabelWidth, static_cast<float>(fontSize + 6)};
    command.color = color;
    command.text = text;
    command.fontSize = fontSize;
    command.shadow = true;
    to.push_back(command);
}

void WorldPainter::Emit(const Mark& mark) {
    const bool outlined = mark.outlineWidth > 0 && mark.outline.a > 0;
    // An angular shape gets its outline as a larger polygon beneath the fill. A circle gets a ring
    // on top instead, because its fill is often clear or faint and a full disc would show through.
    if (outlined && mark.shape != PlaceholderShape::Circle)
        Polygon(mark.centre, mark.radiusX + mark.outlineWidth, mark.radiusY + mark.outlineWidth, mark.shape,
                mark.outline);
    if (mark.fill.a > 0)
        Polygon(mark.centre, mark.radiusX, mark.radiusY, mark.shape, mark.fill);
    if (outlined && mark.shape == PlaceholderShape::Circle)
        Ring(mark.centre, mark.radiusX, mark.radiusY, mark.outlineWidth, mark.outline);
}

void WorldPainter::Polygon(SDL_FPoint centre, float rx, float ry, PlaceholderShape shape, Color color) {
    const int n = Corners(shape);
    // Starting at 45 degrees gives a square level sides. The other shapes start with a corner at
    // the top, which also sets a diamond apart from a square.
    const float start = (shape == PlaceholderShape::Square ? kPi / 4 : kPi / 2);
    auto corner = [&](int i) {
        const float angle = start + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        // The odd corners of a star are its notches, drawn in to 0.45 of the radius. Sine is
        // subtracted because y points down in the frame.
        const float k = shape == PlaceholderShape::Star && i % 2 ? 0.45f : 1.0f;
        return SDL_FPoint{centre.x + std::cos(angle) * rx * k, centre.y - std::sin(angle) * ry * k};
    };
    SDL_FPoint previous = corner(0);
    for (int i = 1; i <= n; ++i) {
        // The remainder brings the last triangle back to corner 0 and closes the shape.
        const SDL_FPoint next = corner(i % n);
        Triangle(centre, previous, next, color);
        previous = next;
    }
}

void WorldPainter::Ring(SDL_FPoint centre, float rx, float ry, float width, Color color) {
    constexpr int kSegments = 14;
    // The inner edge as a share of the radius: a width of 3 on a radius of 30 gives 0.9. The share
    // also applies to the flattened vertical radius, so the ring looks thinner at top and bottom.
    // A width beyond the radius gives 0, a full disc, and the inner maximum prevents a division by
    // zero.
    const float inner = std::max(0.0f, 1 - width / std::max(rx, 1.0f));
    auto at = [&](int i, float k) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSegments;
        return SDL_FPoint{centre.x + std::cos(angle) * rx * k, centre.y - std::sin(angle) * ry * k};
    };
    for (int i = 0; i < kSegments; ++i) {
        const SDL_FPoint q[4] = {at(i, inner), at(i, 1), at(i + 1, 1), at(i + 1, inner)};
        Quad(q, color);
    }
}

// Paints a mesh in one of two ways. A closed one hides the faces turned away and sends the rest to
// faces_, to be sorted by depth with those of other meshes. An open one, such as a floor, is
// written at once as a checker and so lies below all closed ones.
void WorldPainter::PaintMesh(const GameObject& object, const MeshFilter& filter, const View& view) {
    if (!filter.mesh || !filter.mesh->IsValid())
        return;
    const Mesh& mesh = *filter.mesh;
    const Transform& transform = object.transform();
    const Color dark = Scaled(filter.color, 0.85f);
    // The bound skips one or two leftover indices that do not make a triangle.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        Vector3 world[3];
        View::Point p[3];
        bool left = true, right = true, above = true, below = true;
        for (int i = 0; i < 3; ++i) {
            world[i] = transform.TransformPoint(mesh.vertices[mesh.triangles[t + i]]);
            p[i] = view.Project(world[i]);
            left = left && p[i].at.x < 0;
            right = right && p[i].at.x > view.frame.x;
            above = above && p[i].at.y < 0;
            below = below && p[i].at.y > view.frame.y;
        }
        const bool behind = !p[0].inFront || !p[1].inFront || !p[2].inFront;
        // A triangle with one corner not in front is dropped whole rather than clipped, as that
        // corner has no usable frame position.
        if (behind || left || right || above || below)
            continue;
        const Vector3 centre = (world[0] + world[1] + world[2]) / 3;
        if (filter.closed) {
            // The winding of the corners decides which side is the outer one: the cross product
            // has to point out of the mesh, or the wrong half is hidden.
            const Vector3 normal = Vector3::Cross(world[1] - world[0], world[2] - world[0]);
            const Vector3 toEye = view.camera.orthographic ? view.camera.transform().Forward() * -1
                                                           : view.camera.transform().Position() - centre;
            const float length = normal.Magnitude();
            // Also drops triangles without area, whose length of 0 would be divided by below.
            if (length <= 0 || Vector3::Dot(normal, toEye) <= 0)
                continue;
            // Distance along the view for an orthographic camera, squared distance to the eye
            // otherwise. The two differ in scale, but one paint has one camera, so the values
            // sorted together are of the same sort.
            const float depth = view.camera.orthographic
                                    ? Vector3::Dot(centre, view.camera.transform().Forward())
                                    : toEye.SqrMagnitude();
            // Light from straight above: a level top keeps the full colour, walls and undersides
            // get 0.6 of it, and a 45 degree slope about 0.88.
            faces_.push_back({depth,
                              {p[0].at, p[1].at, p[2].at},
                              Scaled(filter.color, 0.6f + 0.4f * std::max(0.0f, normal.y / length))});
            continue;
        }
        // The checker follows whole world units at the triangle's centre. A centre at x 2.3 and z
        // -0.4 gives 2 + (-1) = 1, which is odd and dark. Comparing with 0 matters, as the
        // remainder of a negative odd sum is -1.
        const bool odd =
            (static_cast<long>(std::floor(centre.x)) + static_cast<long>(std::floor(centre.z))) % 2 != 0;
        Triangle(p[0].at, p[1].at, p[2].at, odd ? dark : filter.color);
    }
}

void WorldPainter::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Color color) {
    const SDL_Color sdl = ToSdl(color);
    const bool blended = sdl.a < 255;
    // A new batch starts only when blending switches on or off, and triangles are not regrouped,
    // which keeps the drawing order. Two opaque, one translucent and one opaque triangle make
    // three batches of 6, 3 and 3 vertices.
    if (batches_.empty() || batches_.back().blended != blended)
        batches_.push_back({static_cast<int>(triangles_.size()), 0, blended});
    batches_.back().count += 3;
    triangles_.push_back({a, sdl, {0, 0}});
    triangles_.push_back({b, sdl, {0, 0}});
    triangles_.push_back({c, sdl, {0, 0}});
}

// The corners have to go around the edge in turn, either way; crossing them would fold the two
// halves over each other.
void WorldPainter::Quad(const SDL_FPoint (&corners)[4], Color color) {
    Triangle(corners[0], corners[1], corners[2], color);
    Triangle(corners[0], corners[2], corners[3], color);
}

}  // namespace platform
