#pragma once
#include <functional>
#include <vector>

#include "platform/math/Math.h"

namespace eng {

// A 2D shape for the picture painter: a signed distance in pixels (negative inside) and
// the box outside which the shape is certainly empty. Coordinates run with Y up.
struct Shape {
    std::function<float(Vec2)> distance;
    Vec2 min{0.0f};
    Vec2 max{0.0f};
};

Shape Circle(Vec2 center, float radius);
Shape RoundedBox(Vec2 center, Vec2 halfSize, float radius);
Shape Capsule(Vec2 a, Vec2 b, float radius);
// A band of the circle of radius `radius`, `thickness` wide, from angle `from` to `to`
// (degrees, counter-clockwise from +X), with round ends when roundEnds is set.
Shape Arc(Vec2 center, float radius, float thickness, float from, float to, bool roundEnds);
// A closed polygon, either winding.
Shape Polygon(std::vector<Vec2> points);
Shape Star(Vec2 center, float outer, float inner, int points, float turnDegrees = 90.0f);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// Grows (positive) or shrinks (negative) a shape by amount pixels.
Shape Grow(Shape shape, float amount);
// The outline band of a shape, width pixels wide, centred on its edge.
Shape Shell(Shape shape, float width);
Shape Move(Shape shape, Vec2 offset);

}  // namespace eng
