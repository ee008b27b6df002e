/*
 * Implements the parts of a 2D vector that need square roots, trigonometry or text, with angles in
 * radians and setters that return the vector itself so calls can be chained.
 */
#include "framework/ui/gesture/vector2d.h"

#include "framework/log/log.h"

#include <algorithm>
#include <cmath>

namespace hovrel {

double Vector2D::angleBetween(const Vector2D& a, const Vector2D& b) {
    if (a.isZero() || b.isZero()) return 0;
    const Vector2D na = a.clone().normalize();
    const Vector2D nb = b.clone().normalize();
    // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos gives
    // NaN, so it is clamped first.
    return std::acos(std::clamp(na.dotProd(nb), -1.0, 1.0));
}

Vector2D& Vector2D::zero() {
    x = 0;
    y = 0;
    return *this;
}

double Vector2D::length() const { return std::sqrt(lengthSQ()); }

Vector2D& Vector2D::setLength(double value) {
    const double a = angle();
    x = std::cos(a) * value;
    y = std::sin(a) * value;
    return *this;
}

double Vector2D::angle() const { return std::atan2(y, x); }

Vector2D& Vector2D::setAngle(double value) {
    const double len = length();
    x = std::cos(value) * len;
    y = std::sin(value) * len;
    return *this;
}

Vector2D& Vector2D::normalize() {
    const double len = length();
    if (len == 0) {
        x = 1;
        return *this;
    }
    x /= len;
    y /= len;
    return *this;
}

// Goes through setLength, so the angle is kept: (3, 4) with max 2 has length 5 and becomes about
// (1.2, 1.6).
Vector2D& Vector2D::truncate(double max) { return setLength(std::min(max, length())); }

Vector2D& Vector2D::reverse() {
    x = -x;
    y = -y;
    return *this;
}

bool Vector2D::isNormalized() const { return std::abs(length() - 1) < 1e-12; }

double Vector2D::dist(const Vector2D& other) const { return subtract(other).length(); }

std::string Vector2D::toString() const { return "[Vector2D (x:" + Log::toText(x) + ", y:" + Log::toText(y) + ")]"; }

}  // namespace hovrel
