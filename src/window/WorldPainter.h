#pragma once
// Draws the battle's scene objects as seen through a camera into triangles and labels, in the
// render frame's pixels (origin top-left, y down). It only reads the scene.
//
// What is drawn, back to front: the stage map's ground (a checker of tiles over a backdrop of the
// dark tile colour) and its walls; then on the floor the shadows, rings under units (mob, elite,
// boss, buddy, player told apart), pickups and skill areas; then the standing things ordered by
// their distance from the camera: each visible skeleton slot's attachment at its bone's place (a
// skeleton without data: one body in the look of its object's name), and projectiles; effects
// last, the screen-space ones (under a canvas, with no graphic of their own) at the world point
// they are pinned to. Meshes built at run time (a MeshFilter's) are drawn first, as flat
// triangles in their colour, checkered by world unit so that cells show. Every look is a PlaceholderArt of
// its name. Anything else under a Canvas is the UI's.
//
// Bones carry no positions of their own, so a bone's place is above the skeleton's feet at a height
// its name suggests (legs low, head high; "_l" and "_r" to the sides).
//
// Normal mobs carry their names only while at most a few dozen of them are on the frame, and their
// rings and shadows while at most about a hundred are; elites, bosses, buddies and boxes always
// keep theirs. A crowd is mostly bodies over bodies, and the software renderer pays per pixel.
//
// Storage is kept between frames, so a steady frame allocates nothing; objects whose place projects
// off the frame or behind the camera are skipped.
#include <SDL.h>

#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "window/PlaceholderArt.h"
#include "window/UiPainter.h"

namespace tqv {
class AtkEffectUI;
}  // namespace tqv

namespace platform {

class Camera;
class Component;
class GameObject;
class MeshFilter;
class SkeletonAnimation;

class WorldPainter {
public:
    // Replaces the frame's triangles and labels with the loaded scenes seen through the camera into
    // a frame of that size.
    void Paint(const Camera& camera, Vector2 frameSize);
    // Three vertices per triangle, in draw order.
    const std::vector<SDL_Vertex>& Triangles() const { return triangles_; }
    // Runs of triangles in draw order: opaque ones need no blending, which the software renderer
    // draws many times faster.
    struct Batch {
        int first = 0;  // vertex index
        int count = 0;  // vertices
        bool blended = false;
    };
    const std::vector<Batch>& Batches() const { return batches_; }
    // Screen-space labels (y up, as the UI's), drawn over the triangles.
    const std::vector<UiDrawCommand>& Labels() const { return labels_; }
    // The colour to clear the frame with before the triangles: the ground's dark tiles, which are
    // not drawn as triangles (a clear is much cheaper); none without a stage map.
    const std::optional<Color>& Backdrop() const { return backdrop_; }

private:
    enum class Layer { Shadow = 0, Floor = 1, Standing = 2, Effect = 3 };
    // One shape to fill: a polygon of the look around a centre, its ring or a flat ellipse.
    struct Mark {
        Layer layer = Layer::Floor;
        float depth = 0;  // distance from the camera; farther ones first
        int order = 0;    // ties in the order they were found
        SDL_FPoint centre{};
        float radiusX = 0, radiusY = 0;
        PlaceholderShape shape = PlaceholderShape::Circle;
        Color fill;
        Color outline;
        float outlineWidth = 0;    // pixels; 0 draws none
        bool crowdDetail = false;  // a normal mob's ring or shadow, left out in a crowd
    };
    struct View;
    // What a component makes of its object here.
    enum class Kind {
        Other,
        Canvas,
        Map,
        Mesh,
        Mob,
        Player,
        Buddy,
        Exp,
        Pickup,
        Projectile,
        MobSkill,
        Effect,
        ScreenEffect,
        Skeleton
    };

    // The kind of the component's class, found once per class and then looked up.
    Kind KindOf(const Component& component);
    void Visit(const GameObject& object, const View& view);
    // Under a canvas: only the screen-space effects, which have no graphic for the UI to draw.
    void VisitOverlay(const GameObject& object, const View& view);
    void PaintScreenEffect(const tqv::AtkEffectUI& effect, const View& view);
    // The object's own marks; false when it is off the frame (its children are skipped too).
    bool PaintPart(const GameObject& object, Kind kind, const Component& part, const View& view);
    void PaintMap(const GameObject& map, const View& view);
    void PaintMesh(const GameObject& object, const MeshFilter& filter, const View& view);
    void PaintSkeleton(const SkeletonAnimation& skeleton, const View& view);
    void AddMark(const Mark& mark);
    void AddLabel(std::string_view text, Vector2 screenAt, Color color, int fontSize,
                  std::vector<UiDrawCommand>& to);
    void Emit(const Mark& mark);
    void Polygon(SDL_FPoint centre, float rx, float ry, PlaceholderShape shape, Color color);
    void Ring(SDL_FPoint centre, float rx, float ry, float width, Color color);
    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Color color);
    void Quad(const SDL_FPoint (&corners)[4], Color color);

    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
    std::vector<Mark> marks_;
    // The faces of closed meshes, drawn farthest first once every object is visited, so a box
    // nearer the camera covers the sides of the ones behind it.
    struct Face {
        float depth = 0;
        SDL_FPoint corners[3];
        Color color;
    };
    std::vector<Face> faces_;
    std::vector<SDL_Vertex> triangles_;
    std::vector<Batch> batches_;
    std::vector<UiDrawCommand> labels_;
    std::vector<UiDrawCommand> crowdLabels_;  // normal mobs' names, shown while the field is not crowded
    std::optional<Color> backdrop_;
    int normalMobs_ = 0;        // on the frame
    bool inNormalMob_ = false;  // visiting a normal mob's objects
};

}  // namespace platform
