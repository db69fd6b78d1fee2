/*
 * Plain values passed by copy, with the arithmetic inline and the longer quaternion conversions
 * defined out of line. Public angles are in degrees; the axes are x right, y up and z forward.
 * Quaternions that rotate vectors must have unit length, which the operators neither check nor
 * restore.
 */
#pragma once
// Small value types of the engine: vectors, quaternion, colour and rectangle.
#include <cmath>

namespace platform {

constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.01745329f;

struct Vector2 {
    float x = 0, y = 0;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    // Exact comparison of the floats, without a tolerance; a NaN component makes a value unequal
    // to itself.
    friend bool operator==(Vector2 a, Vector2 b) = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector2Int {
    int x = 0, y = 0;
    friend bool operator==(Vector2Int a, Vector2Int b) = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    friend bool operator==(Vector3 a, Vector3 b) = default;

    // Saves the square root where only lengths are compared.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero for vectors too short to normalise.
    Vector3 Normalized() const {
        // The limit of 1e-5 also keeps the division from blowing up on a zero vector. Callers such
        // as LookRotation test for the zero result.
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: Up x Forward is Right, and Forward x Up is its negative.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // t is not clamped: 0 gives a, 1 gives b, and 1.5 goes half the way again beyond b.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
};

struct Quaternion {
    // The default is the identity, not four zeros.
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    Quaternion Normalized() const;
    Vector3 EulerAngles() const;
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // No rotation: most objects never turn.
        if (q.x == 0 && q.y == 0 && q.z == 0)
            return v;
        // Rotates without building a matrix; q must have unit length. For a quarter turn about up
        // and v = (0, 0, 1), t is (1.414, 0, 0), and the sum is (1, 0, 0).
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    // The conjugate, which is the inverse only for unit length; normalise first if in doubt.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    friend bool operator==(Quaternion a, Quaternion b) = default;
};

struct Color {
    // Opaque white by default. Sums and products are not clamped, so channels may leave 0 to 1.
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color x, Color y) = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // Strict comparisons, so rectangles that only touch do not overlap: one from x = 0 with width
    // 10 and one starting at x = 10 give false.
    bool Overlaps(const Rect& o) const {
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace platform
