/*
 * Stores each painter's finished image under its name, in call order.
 */
#include "platform/render/ArtBook.h"

namespace eng {

void ArtBook::Add(const std::string& name, const Painter& painter, Vec4 border) {
    pictures_.push_back({name, painter.Finish(), border});
}

}  // namespace eng
