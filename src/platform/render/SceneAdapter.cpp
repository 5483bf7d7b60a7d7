/*
 * Flattens the object trees of an engine into draw lists and frame-wide values. Fill resets the
 * frame and the adapter's own state, picks the camera, walks the scenes, then sets the post values
 * and the HUD. The camera comes before the walk because labels turn towards it, and post comes
 * after because it may need the volume the walk found. "First" means walk order: the active scene
 * before the persistent one, a parent before its children.
 */
#include "platform/render/SceneAdapter.h"

#include "platform/core/Engine.h"
#include "platform/fx/Atmosphere.h"
#include "platform/fx/Camera.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/fx/TextLabel3D.h"
#include "platform/render/HudAdapter.h"
#include "platform/ui/Canvas.h"

namespace eng {

namespace {

// Camera::Main() and Canvas::All() are asked without naming an engine, so their results are
// matched here against the one being filled. An object in no scene belongs to none.
bool BelongsTo(const Component& component, const Engine& engine) {
    const Scene* scene = component.Owner().OwnerScene();
    return scene && &scene->OwnerEngine() == &engine;
}

MeshDraw ToMeshDraw(const MeshRenderer& renderer, const Mat4& world) {
    MeshDraw draw;
    draw.mesh = renderer.DrawnMesh();
    draw.model = world;
    // Without a material the draw keeps MeshDraw's defaults. Alpha is taken from Opacity(), not
    // from the material's colour.
    if (const Material* material = renderer.material.get()) {
        draw.color = Vec4(Vec3(material->color), material->Opacity());
        draw.transparent = material->NeedsBlending();
        draw.emission = material->emission;
    }
    return draw;
}

void AddParticles(const ParticleSystem& system, std::vector<ParticleDraw>& out) {
    // Positions are passed on as they stand, without the object's world matrix.
    for (const Particle& p : system.Particles()) {
        ParticleDraw draw;
        draw.position = p.position;
        draw.size = p.size;
        draw.color = p.color;
        out.push_back(draw);
    }
}

// A camera-facing label turns with the camera, so it reads upright from its -Z side.
LabelDraw ToLabelDraw(const TextLabel3D& label, const Mat4& world, const Camera* camera) {
    const GameObject& object = label.Owner();
    const bool facesCamera = label.facing == LabelFacing::Camera && camera;
    LabelDraw draw;
    draw.text = label.text;
    // world[3] is the translation column, so a facing label keeps its place and scale and takes
    // only the camera's rotation. Without a usable camera it falls back to its own pose.
    draw.model = facesCamera ? TRS(Vec3(world[3]), camera->Owner().Rotation(), object.LossyScale()) : world;
    draw.height = label.size;
    draw.color = label.color;
    return draw;
}

int SlotOf(PostEffectKind kind) {
    switch (kind) {
        case PostEffectKind::ColorGrading: return POST_COLOR_GRADING;
        case PostEffectKind::ChromaticAberration: return POST_CHROMATIC_ABERRATION;
        case PostEffectKind::Vignette: return POST_VIGNETTE;
        // Shares the return below the switch, which gives the function a value on every path.
        case PostEffectKind::LensDistortion: break;
    }
    return POST_LENS_DISTORTION;
}

// The camera's own volume is fetched directly and not met on the walk, so its active state has to
// be tested here.
const PostProcessVolume* UsableVolume(const PostProcessVolume* volume) {
    return volume && volume->IsActiveAndEnabled() && volume->profile ? volume : nullptr;
}

}  // namespace

void SceneAdapter::Fill(Engine& engine, FrameDesc& frame) {
    frame.meshes.clear();
    frame.particles.clear();
    frame.labels.clear();
    frame.hud.clear();
    frame.light = LightDesc{};
    frame.light.intensity = 0.0f;  // no sun until a light is found
    // Taken from a fresh FrameDesc, so the ambient of a light that has since gone does not linger.
    frame.ambient = FrameDesc{}.ambient;
    frame.sky = SkyDesc{};
    frame.fog = FogDesc{};
    // Without this reset the next frame would ignore its light and atmosphere, and firstVolume_
    // could point into a scene already unloaded.
    lit_ = false;
    aired_ = false;
    firstVolume_ = nullptr;
    FillCamera(engine, frame);
    for (const Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (const auto& root : scene->Roots()) Visit(*root, Mat4(1.0f), frame);
    FillPost(frame);
    FillHud(engine, frame);
}

void SceneAdapter::FillCamera(const Engine& engine, FrameDesc& frame) {
    const Camera* main = Camera::Main();
    // A main camera that is inactive or belongs to another engine counts as none: the frame keeps
    // the default CameraDesc and labels do not turn.
    camera_ = main && BelongsTo(*main, engine) && main->IsActiveAndEnabled() ? main : nullptr;
    frame.camera = CameraDesc{};
    if (!camera_) return;
    const GameObject& object = camera_->Owner();
    frame.camera.position = object.Position();
    frame.camera.rotation = object.Rotation();
    frame.camera.fieldOfView = camera_->fieldOfView;
    frame.camera.nearPlane = camera_->nearClip;
    frame.camera.farPlane = camera_->farClip;
}

// World matrices are built on the way down, as GameObject::LocalToWorld would build each one.
void SceneAdapter::Visit(const GameObject& object, const Mat4& parentWorld, FrameDesc& frame) {
    // Returning here leaves out the children too, so testing ActiveSelf() at each level covers
    // inactive ancestors.
    if (!object.ActiveSelf()) return;
    // The parent goes on the left, so the local transform applies first. With no rotation or
    // scale, a parent at x = 10 and a child at local x = 2 give 12.
    const Mat4 world = parentWorld * TRS(object.localPosition, object.localRotation, object.localScale);
    for (const auto& component : object.Components())
        if (component->IsEnabled()) Take(*component, world, frame);
    for (const auto& child : object.Children()) Visit(*child, world, frame);
}

SceneAdapter::Kind SceneAdapter::KindOf(const Component& component) {
    // typeid of a polymorphic reference names the object's actual type. type_info objects last for
    // the whole program, so the pointers can be kept between frames and scenes. If one type had
    // two such objects, it would merely get a second entry.
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : kinds_)
        if (known == type) return kind;
    Kind kind = Kind::Other;
    // The casts accept derived classes as well, and the first match decides.
    if (dynamic_cast<const MeshRenderer*>(&component))
        kind = Kind::MeshRenderer;
    else if (dynamic_cast<const ParticleSystem*>(&component))
        kind = Kind::ParticleSystem;
    else if (dynamic_cast<const TextLabel3D*>(&component))
        kind = Kind::TextLabel3D;
    else if (dynamic_cast<const DirectionalLight*>(&component))
        kind = Kind::DirectionalLight;
    else if (dynamic_cast<const PostProcessVolume*>(&component))
        kind = Kind::PostProcessVolume;
    else if (dynamic_cast<const Atmosphere*>(&component))
        kind = Kind::Atmosphere;
    // Other is remembered too, so types that draw nothing go through the casts just once.
    kinds_.emplace_back(type, kind);
    return kind;
}

void SceneAdapter::Take(const Component& component, const Mat4& world, FrameDesc& frame) {
    // The static casts below rely on KindOf having proved the type by dynamic_cast. A new kind
    // needs both a cast there and a case here.
    switch (KindOf(component)) {
        case Kind::MeshRenderer: {
            const auto& renderer = static_cast<const MeshRenderer&>(component);
            if (renderer.DrawnMesh()) frame.meshes.push_back(ToMeshDraw(renderer, world));
            break;
        }
        case Kind::ParticleSystem: AddParticles(static_cast<const ParticleSystem&>(component), frame.particles); break;
        case Kind::TextLabel3D:
            frame.labels.push_back(ToLabelDraw(static_cast<const TextLabel3D&>(component), world, camera_));
            break;
        case Kind::DirectionalLight: TakeLight(static_cast<const DirectionalLight&>(component), frame); break;
        case Kind::Atmosphere: TakeAir(static_cast<const Atmosphere&>(component), frame); break;
        case Kind::PostProcessVolume: {
            const auto& volume = static_cast<const PostProcessVolume&>(component);
            // A volume without a profile is passed over, so a later one that has a profile can
            // still be chosen.
            if (!firstVolume_ && volume.profile) firstVolume_ = &volume;
            break;
        }
        case Kind::Other: break;
    }
}

void SceneAdapter::TakeLight(const DirectionalLight& light, FrameDesc& frame) {
    // The first light met wins; later ones change neither sun nor ambient.
    if (lit_) return;
    lit_ = true;
    frame.light.direction = light.Direction();
    frame.light.color = light.color;
    frame.light.intensity = light.intensity;
    frame.ambient = light.ambientColor;
}

void SceneAdapter::TakeAir(const Atmosphere& air, FrameDesc& frame) {
    if (aired_) return;
    aired_ = true;
    frame.sky = SkyDesc{air.zenith, air.horizon, air.ground};
    frame.fog = FogDesc{air.fog, air.fogColor, air.fogStart, air.fogEnd};
}

void SceneAdapter::FillPost(FrameDesc& frame) const {
    const PostProcessVolume* volume = camera_ ? UsableVolume(camera_->GetComponent<PostProcessVolume>()) : nullptr;
    // firstVolume_ needs no further test: the walk reaches only active objects and enabled
    // components, and Take has checked the profile.
    if (!volume) volume = firstVolume_;
    frame.post = PostDesc{};
    if (!volume) return;
    const PostProcessProfile& profile = *volume->profile;
    frame.post.vignetteColor = profile.vignetteColor;
    for (size_t i = 0; i < profile.EffectCount(); ++i) {
        const PostEffect& effect = profile.Effect(i);
        // A disabled effect leaves its slot at PostDesc's default. If two enabled effects share a
        // kind, the later one's intensity stands.
        if (effect.enabled) frame.post.intensities[static_cast<size_t>(SlotOf(effect.kind))] = effect.intensity;
    }
}

void SceneAdapter::FillHud(const Engine& engine, FrameDesc& frame) const {
    frame.canvasReference = Vec2(Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT);
    // Canvases are appended in the order All() gives them, which sets the order of their items in
    // the list.
    for (const Canvas* canvas : Canvas::All())
        if (BelongsTo(*canvas, engine)) AppendCanvas(*canvas, frame.hud);
}

}  // namespace eng
