/*
 * Paints by evaluating a distance function at pixel centres. Fill and Shadow both go through
 * Cover, which turns distance into coverage and blends the paint into a premultiplied float
 * picture, sharing the rows between threads when there are enough pixels. Finish converts that
 * picture to bytes and flips it to rows from the top.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/core/Workers.h"

namespace eng {

Vec4 Rgb(uint32_t hex, float alpha) {
    // The top byte of the three is red, so 0xFF8000 gives 1.0, about 0.5 and 0.0.
    return Vec4(((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha);
}

Paint Solid(Vec4 color) {
    return [color](Vec2) { return color; };
}

Paint LinearGradient(Vec2 from, Vec2 to, std::vector<std::pair<float, Vec4>> stops) {
    Vec2 axis = to - from;
    // The lower bound avoids dividing by zero when both ends of the line coincide.
    float lengthSquared = std::max(glm::dot(axis, axis), 1e-6f);
    return [=](Vec2 p) {
        float t = glm::clamp(glm::dot(p - from, axis) / lengthSquared, 0.0f, 1.0f);
        // At least one stop is required, and stops must stand in ascending order, as the first one
        // at or past t ends the search.
        if (t <= stops.front().first) return stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (t <= stops[i].first) {
                // Two stops at the same fraction would make the span zero. With stops at 0 and
                // 0.5, t = 0.25 mixes them half and half.
                float span = std::max(stops[i].first - stops[i - 1].first, 1e-6f);
                return glm::mix(stops[i - 1].second, stops[i].second, (t - stops[i - 1].first) / span);
            }
        }
        return stops.back().second;
    };
}

Paint RadialGradient(Vec2 center, float radius, Vec4 inner, Vec4 outer) {
    return [=](Vec2 p) { return glm::mix(inner, outer, glm::clamp(glm::length(p - center) / radius, 0.0f, 1.0f)); };
}

Painter::Painter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Vec4(0.0f)) {}

void Painter::Fill(const Shape& shape, const Paint& paint) { Cover(shape, 0.75f, paint); }

void Painter::Shadow(const Shape& shape, Vec2 offset, float blur, Vec4 color) {
    Cover(Move(shape, offset), std::max(blur, 0.75f), Solid(color));
}

namespace {

// Large shapes are shared out by rows: distances and paints are pure functions, and each
// row writes only its own pixels.
template <class RowFn>
void ForRows(int y0, int y1, int pixelsPerRow, RowFn row) {
    constexpr int MIN_PIXELS_PER_THREAD = 8192;
    int rows = y1 - y0;
    int threads = static_cast<int>(Workers::Count());
    // A thread is added only for each full 8192 pixels: 200 rows of 200 make 40000, so at most 4
    // threads run.
    threads = std::min(threads, std::max(1, rows * pixelsPerRow / MIN_PIXELS_PER_THREAD));
    if (threads <= 1) {
        for (int y = y0; y < y1; ++y) row(y);
        return;
    }
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([=, &row]() {
            // Threads take interleaved rows, with three of them rows 0, 3, 6 and 1, 4, 7 and so
            // on, which spreads costly regions of a shape among them.
            for (int y = y0 + t; y < y1; y += threads) row(y);
        });
    for (std::thread& thread : pool) thread.join();
}

}  // namespace

void Painter::Cover(const Shape& shape, float softness, const Paint& paint) {
    // The box grows by the softness plus a pixel so the soft edge is not cut off, then is clipped
    // to the picture.
    int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x - softness - 1.0f)));
    int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y - softness - 1.0f)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(shape.max.x + softness + 1.0f)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(shape.max.y + softness + 1.0f)));
    ForRows(y0, y1, std::max(x1 - x0, 0), [&](int y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p(x + 0.5f, y + 0.5f);
            // Distance is negative inside: coverage is 1 at -softness, 0.5 on the edge and 0 at
            // +softness.
            float coverage = 1.0f - glm::smoothstep(-softness, softness, shape.distance(p));
            if (coverage <= 0.0f) continue;
            Vec4 c = paint(p);
            float a = c.w * coverage;
            Vec4& dst = pixels_[static_cast<size_t>(y) * width_ + x];
            // The paint's straight colour is multiplied by its final alpha here, as the picture
            // stores premultiplied values.
            dst = Vec4(Vec3(c) * a, a) + dst * (1.0f - a);
        }
    });
}

PixelImage Painter::Finish() const {
    PixelImage image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Painting has Y up while the image starts at its top row, so output row 0 reads the
            // last painted row.
            const Vec4& c = pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
            uint8_t* out = image.Pixel(x, y);
            for (int i = 0; i < 4; ++i)
                out[i] = static_cast<uint8_t>(std::lround(glm::clamp(c[i], 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

}  // namespace eng
