#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/core/random.h"
#include "engine/render/stage.h"

namespace Engine {

/// Throws soft round particles along its object's z axis, on game time: smoke, sparks, flames.
class ParticleSystem : public Staged<ParticleSystem> {
public:
    /// In the world's space or, with `localSpace`, the object's.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;         ///< 0 at birth, 1 at death.
        float ageingRate;  ///< Per second.
        float size;        ///< Metres across, before `sizeOverLife`.
    };

    static constexpr int MostParticles = 2000;

    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting, with the burst. Does nothing while it is emitting already.
    void Play();

    /// Ends the emission; the particles in the air live on.
    void Stop();

    /// It is emitting. Particles may outlast this.
    bool IsPlaying() const { return emitting_; }

    std::span<const Particle> Particles() const { return particles_; }

    bool playOnCreation = true;
    bool looping = true;
    float duration = 1.0f;  ///< Seconds of emission, unless looping.
    bool destroyWhenDone = false;
    float rate = 20.0f;  ///< Particles a second.
    int burst = 0;
    int maxParticles = 200;

    float coneAngle = 15.0f;  ///< Degrees off the axis; 180 is every way.
    float radius = 0.0f;      ///< Metres within which particles are born.
    bool localSpace = false;

    // Each particle draws these from the first number to the second.
    Vec2 lifetime{1.0f};  ///< Seconds.
    Vec2 speed{2.0f};     ///< Metres a second.
    Vec2 size{0.5f};      ///< Metres across.

    float inheritVelocity = 0.0f;  ///< The share of the object's own velocity that a particle starts with.
    float gravity = 0.0f;          ///< Metres a second squared, downwards.
    float drag = 0.0f;             ///< Per second.

    Curve sizeOverLife;  ///< A factor; 1 without keys.
    Gradient colorOverLife;
    bool additive = false;
    float stretch = 0.0f;  ///< Seconds of its path that a particle is drawn out over.

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    void Advance(float seconds);
    void Emit(float seconds, const Pose& pose);
    Particle NewParticle(const Pose& emitter);
    Vec3 DirectionWithin(float degrees);
    std::size_t Capacity() const;

    std::vector<Particle> particles_;
    RandomStream random_{0};
    std::optional<Vec3> lastPosition_;
    float playTime_ = 0.0f;
    float owed_ = 0.0f;  ///< The fraction of a particle that the rate has left over.
    bool emitting_ = false;
    bool burstIsDue_ = false;
    bool hasPlayed_ = false;
    bool wasStopped_ = false;  ///< A Stop that comes before OnCreated overrules `playOnCreation`.
};

}  // namespace Engine
