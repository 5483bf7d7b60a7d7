/*
 * Fits the canvas to the screen, and finds the graphic under a point or the button with a given
 * name. Awake and SetScreenSize store the screen size and then run Layout; the point conversions
 * derive their scale from that same size. Canvases are in a shared list while enabled. All filters
 * that list to the running engine and sorts it back to front, and RaycastAll and FindControlOnAny
 * walk the result in reverse, so the front canvas answers first.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace eng {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Called on disable and again on destruction; removing a canvas that is no longer listed does
// nothing.
void Unregister(Canvas* canvas) { std::erase(Registry(), canvas); }

// The object and its ancestors, the root first.
std::vector<const GameObject*> Lineage(const GameObject& object) {
    std::vector<const GameObject*> line;
    for (const GameObject* o = &object; o; o = o->Parent()) line.push_back(o);
    std::reverse(line.begin(), line.end());
    return line;
}

// Settles the order of two components on the same object. The list size is returned when the
// component is not found.
size_t ComponentIndex(const Component& component) {
    const auto& list = component.Owner().Components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &component) return i;
    return list.size();
}

// Whether a comes before b in the canvas's depth-first order (an object's components, then its
// children in sibling order), so b is drawn over a. Both are below one canvas object.
bool DrawnBefore(const Component& a, const Component& b) {
    // Both lineages are followed from the root until they part. For root/A/x and root/B/y, depth
    // stops at 1 and the sibling order of A and B decides.
    const std::vector<const GameObject*> lineA = Lineage(a.Owner());
    const std::vector<const GameObject*> lineB = Lineage(b.Owner());
    size_t depth = 0;
    while (depth < lineA.size() && depth < lineB.size() && lineA[depth] == lineB[depth]) ++depth;
    if (depth == lineA.size() && depth == lineB.size()) return ComponentIndex(a) < ComponentIndex(b);
    if (depth == lineA.size()) return true;   // a is on an ancestor of b's object
    if (depth == lineB.size()) return false;  // b is on an ancestor of a's object
    return lineA[depth]->SiblingIndex() < lineB[depth]->SiblingIndex();
}
}  // namespace

Canvas::~Canvas() { Unregister(this); }

void Canvas::Awake() {
    // Without an engine or an input service the screen size stays at the reference 1080 x 1920.
    if (Engine* engine = Engine::TryCurrent())
        if (const Input* input = engine->TryService<Input>()) screenSize_ = input->ScreenSize();
    Layout();
}

void Canvas::OnEnable() {
    // A canvas listed twice would be returned twice by All, so it is added only when absent.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Canvas::OnDisable() { Unregister(this); }

void Canvas::SetScreenSize(Vec2 pixels) {
    // The comparison is negated as a whole so that NaN is refused too. An unchanged size skips the
    // layout.
    if (!(pixels.x > 0.0f && pixels.y > 0.0f) || pixels == screenSize_) return;
    screenSize_ = pixels;
    Layout();
}

float Canvas::ScaleFactor() const {
    // A 1080 x 2400 screen gives min(1, 1.25) = 1 and a canvas of 1080 x 2400. A 1536 x 2048
    // screen gives min(1.42, 1.07) = 1.07 and a canvas of 1440 x 1920.
    return std::min(screenSize_.x / REFERENCE_WIDTH, screenSize_.y / REFERENCE_HEIGHT);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    // The y axis is flipped in pixels, before scaling. On a 540 x 960 screen the scale is 0.5, so
    // the pixel (270, 240) becomes (540, 1440).
    return Vec2(screenPoint.x, screenSize_.y - screenPoint.y) / ScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    // The inverse of ScreenToCanvas, so the steps run the other way round: scale first, then flip.
    const Vec2 scaled = canvasPoint * ScaleFactor();
    return Vec2(scaled.x, screenSize_.y - scaled.y);
}

// Elements laid out while the scene was being built, before the canvas had a rect, were
// placed against the canvas object's bare origin; they keep those anchored positions.
RectTransform* Canvas::AddRect() {
    // The children's positions are noted before the canvas gets its rect and set again afterwards,
    // now as anchored positions within it.
    std::vector<std::pair<RectTransform*, Vec2>> placed;
    for (const auto& child : Owner().Children())
        if (RectTransform* element = child->GetComponent<RectTransform>())
            placed.emplace_back(element, Vec2(child->localPosition));
    RectTransform* rect = Owner().AddComponent<RectTransform>();
    for (auto& [element, position] : placed) element->SetAnchoredPosition(position);
    return rect;
}

// The canvas element spans the whole canvas, its pivot at the centre.
void Canvas::Layout() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = AddRect();
    const Vec2 size = Size();
    // With a central pivot the position is half the size: (540, 960) for a canvas of 1080 x 1920.
    rect->SetLayout(RectLayout{Vec2(0.0f), Vec2(0.0f), Vec2(0.5f), 0.5f * size, size});
}

std::vector<Graphic*> Canvas::DrawOrder() const {
    std::vector<Graphic*> graphics = Owner().GetComponentsInChildren<Graphic>();
    // Erasing keeps the remaining graphics in tree order, which Raycast relies on.
    std::erase_if(graphics, [](const Graphic* g) { return !g->IsEnabled() || !g->GetComponent<RectTransform>(); });
    return graphics;
}

Graphic* Canvas::Raycast(Vec2 screenPoint) const {
    const Vec2 point = ScreenToCanvas(screenPoint);
    const std::vector<Graphic*> graphics = DrawOrder();
    // Walked from the last drawn, so the first hit is the front-most. A graphic that is skipped
    // lets the point through to those behind it.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget || !CanvasGroup::AllowsRaycasts(g->Owner())) continue;
        const RectTransform* rect = g->GetComponent<RectTransform>();
        if (rect && rect->ContainsCanvasPoint(point)) return g;
    }
    return nullptr;
}

std::optional<ControlPoint> Canvas::FindControl(const std::string& name) const {
    Button* front = nullptr;
    for (Button* button : Button::Existing()) {
        // A button waiting to be destroyed stays registered until its destructor runs, so it is
        // ruled out here.
        if (button->controlName != name || button->IsDestroyPending() || !button->IsInteractable()) continue;
        // The registry spans all canvases and engines. This also ensures that the buttons given to
        // DrawnBefore share this canvas as an ancestor.
        if (!Owner().IsSelfOrAncestorOf(button->Owner())) continue;
        if (!front || DrawnBefore(*front, *button)) front = button;
    }
    if (!front) return std::nullopt;
    const RectTransform* rect = front->GetComponent<RectTransform>();
    // Without a rect the object's world position serves, as it is in canvas units too.
    const Vec2 centre = rect ? rect->CanvasRect().Center() : Vec2(front->Owner().Position());
    return ControlPoint{front, CanvasToScreen(centre)};
}

std::vector<Canvas*> Canvas::All() {
    const Engine* engine = Engine::TryCurrent();
    std::vector<Canvas*> canvases;
    // The list is shared between engines. The scene is tested first because an object without one
    // has no engine to compare.
    for (Canvas* c : Registry())
        if (c->Owner().OwnerScene() && &c->Owner().OwnerScene()->OwnerEngine() == engine) canvases.push_back(c);
    // The stable sort leaves canvases of equal order as they were enabled, so the one enabled last
    // counts as the front one.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

Graphic* Canvas::RaycastAll(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = All();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = (*it)->Raycast(screenPoint)) return hit;
    return nullptr;
}

std::optional<ControlPoint> Canvas::FindControlOnAny(const std::string& name) {
    const std::vector<Canvas*> canvases = All();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto control = (*it)->FindControl(name)) return control;
    return std::nullopt;
}

}  // namespace eng
