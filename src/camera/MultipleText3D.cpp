/*
 * Numbers the labels below its object in the order the child search returns them, one apart.
 */
#include "camera/MultipleText3D.h"

#include <string>

#include "platform/fx/TextLabel3D.h"

namespace {
// The number the first label of a group reads.
int FirstNumber(int scheme) { return scheme == MultipleText3D::FROM_TWENTY ? 20 : 1; }
}  // namespace

void MultipleText3D::Start() {
    if (index != FROM_ONE && index != FROM_TWENTY) return;
    int number = FirstNumber(index);
    for (eng::TextLabel3D* label : Owner().GetComponentsInChildren<eng::TextLabel3D>()) {
        // Parentheses give one 'X'; braces would make two characters, code 1 and 'X'.
        std::string text(1, 'X');
        text += std::to_string(number++);
        label->text = std::move(text);
    }
}
