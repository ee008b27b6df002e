#pragma once

#include <string>

namespace hovrel {

// A 2D vector of two reals. Operations that make a vector return a new one;
// the setters and normalize, truncate and reverse change this one and return it.
class Vector2D {
public:
    double x = 0;
    double y = 0;

    Vector2D() = default;
    Vector2D(double x, double y) : x(x), y(y) {}

    // The angle between two vectors, in radians (0 when either is zero).
    static double angleBetween(const Vector2D& a, const Vector2D& b);

    Vector2D clone() const { return *this; }
    Vector2D& zero();
    bool isZero() const { return x == 0 && y == 0; }

    double length() const;
    // Keeps the angle.
    Vector2D& setLength(double value);
    double lengthSQ() const { return x * x + y * y; }
    // atan2(y, x), in radians.
    double angle() const;
    // Keeps the length.
    Vector2D& setAngle(double value);

    // To length 1; a zero vector becomes (1, 0).
    Vector2D& normalize();
    // Shortens the vector to at most `max`.
    Vector2D& truncate(double max);
    Vector2D& reverse();
    bool isNormalized() const;

    double dotProd(const Vector2D& other) const { return x * other.x + y * other.y; }
    double crossProd(const Vector2D& other) const { return x * other.y - y * other.x; }
    // -1 when `other` lies clockwise of this vector (the perpendicular's dot
    // product with it is negative), else 1.
    int sign(const Vector2D& other) const { return perp().dotProd(other) < 0 ? -1 : 1; }
    Vector2D perp() const { return {-y, x}; }
    double dist(const Vector2D& other) const;
    double distSQ(const Vector2D& other) const { return subtract(other).lengthSQ(); }

    Vector2D add(const Vector2D& other) const { return {x + other.x, y + other.y}; }
    Vector2D subtract(const Vector2D& other) const { return {x - other.x, y - other.y}; }
    Vector2D multiply(double factor) const { return {x * factor, y * factor}; }
    Vector2D divide(double divisor) const { return {x / divisor, y / divisor}; }
    bool equals(const Vector2D& other) const { return x == other.x && y == other.y; }

    // "[Vector2D (x:…, y:…)]".
    std::string toString() const;
};

}  // namespace hovrel
