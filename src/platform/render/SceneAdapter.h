#pragma once
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"

namespace eng {

class Atmosphere;
class Camera;
class Component;
class DirectionalLight;
class Engine;
class GameObject;
class PostProcessVolume;

// Fills a frame's draw lists from the scenes of a running engine (the loaded scene and the
// objects kept across loads), reading the models as they are:
//   - the view of Camera::Main() (pose, field of view, clip planes);
//   - sun and ambient light of the first active DirectionalLight (no sun without one);
//   - sky gradient and fog of the first active Atmosphere (the renderer's own without one);
//   - every active MeshRenderer at its object's world pose, colour × opacity and its
//     material's emission, blended when its material needs blending;
//   - the particles of active ParticleSystems and the active TextLabel3D labels;
//   - the post-processing intensities of the main camera's PostProcessVolume, else of the
//     first active volume;
//   - the HUD of every enabled Canvas, lower sorting order first, each back to front.
// Inactive objects and disabled components are skipped, with everything below them.
class SceneAdapter {
public:
    // Replaces the frame's camera, light, post values and lists; the lists keep their storage.
    void Fill(Engine& engine, FrameDesc& frame);
    // Whether the last filled frame was seen through a main camera (else the default view).
    bool HadCamera() const { return camera_ != nullptr; }

private:
    enum class Kind {
        Other,
        MeshRenderer,
        ParticleSystem,
        TextLabel3D,
        DirectionalLight,
        PostProcessVolume,
        Atmosphere
    };

    void Visit(const GameObject& object, const Mat4& parentWorld, FrameDesc& frame);
    void Take(const Component& component, const Mat4& world, FrameDesc& frame);
    void TakeLight(const DirectionalLight& light, FrameDesc& frame);
    void TakeAir(const Atmosphere& air, FrameDesc& frame);
    Kind KindOf(const Component& component);
    void FillCamera(const Engine& engine, FrameDesc& frame);
    void FillPost(FrameDesc& frame) const;
    void FillHud(const Engine& engine, FrameDesc& frame) const;

    // Component types seen so far: a scene has few, and one look-up by type beats a chain of
    // dynamic casts for every component of every frame.
    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
    const Camera* camera_ = nullptr;
    bool lit_ = false;
    bool aired_ = false;
    const PostProcessVolume* firstVolume_ = nullptr;
};

}  // namespace eng
