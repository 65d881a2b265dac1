/*
 * Simulates particles on the processor, once each late frame. The living ones are moved and aged
 * first, then new ones are born for the time that passed, and last the end of the emission or of
 * the object is decided. Play and Stop only set flags that the next late frame acts on, so a burst
 * appears then and not at the call. Positions and velocities are in world space or the object's,
 * depending on localSpace, and Advance and Emit must agree on which.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/game_time.h"

namespace Engine {
namespace {

/// Metres a second. An emitter that seems faster was put somewhere else, and leaves no trail on the way.
constexpr float FastestEmitter = 200.0f;

// Keeps the ageing rate finite for a lifetime of 0: at most 1000 a second.
constexpr float ShortestLife = 0.001f;

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Heading("Emission");
    type.Field("playOnCreation", &Self::playOnCreation);
    type.Field("looping", &Self::looping);
    type.Field("duration", &Self::duration).Tooltip("Seconds of emission, unless looping.");
    type.Field("destroyWhenDone", &Self::destroyWhenDone).Tooltip("The object goes with its last particle.");
    type.Field("rate", &Self::rate).Tooltip("Particles a second.");
    type.Field("burst", &Self::burst).Tooltip("Particles at once, when it starts to play.");
    type.Field("maxParticles", &Self::maxParticles).Range(0, MostParticles);
    type.Heading("Birth");
    type.Field("coneAngle", &Self::coneAngle).Range(0, 180).Tooltip("Degrees off the z axis.");
    type.Field("radius", &Self::radius);
    type.Field("localSpace", &Self::localSpace).Tooltip("Particles move with the object.");
    type.Field("lifetime", &Self::lifetime).Tooltip("Least and most, in seconds.");
    type.Field("speed", &Self::speed).Tooltip("Least and most, in metres a second.");
    type.Field("size", &Self::size).Tooltip("Least and most, in metres across.");
    type.Field("inheritVelocity", &Self::inheritVelocity).Range(0, 1);
    type.Heading("Life");
    type.Field("gravity", &Self::gravity).Tooltip("Metres a second squared; below 0 they rise.");
    type.Field("drag", &Self::drag);
    type.Field("sizeOverLife", &Self::sizeOverLife);
    type.Field("colorOverLife", &Self::colorOverLife);
    type.Field("additive", &Self::additive).Tooltip("They glow, where others are lit by the scene.");
    type.Field("stretch", &Self::stretch).Tooltip("Seconds of its path that a particle is drawn out over.");
    type.Callable("Play", &Self::Play);
    type.Callable("Stop", &Self::Stop);
}

void ParticleSystem::Play() {
    if (emitting_) return;
    // The burst is only marked as due here; Emit uses it up.
    emitting_ = burstIsDue_ = hasPlayed_ = true;
    playTime_ = 0.0f;
}

void ParticleSystem::Stop() {
    emitting_ = burstIsDue_ = false;
    wasStopped_ = true;
}

void ParticleSystem::OnCreated() {
    // Mixes path and frame, so that objects made in the same frame do not all throw the same
    // pattern.
    random_ = RandomStream(std::hash<std::string>{}(Object().Path()) + Time::Frame());
    particles_.reserve(Capacity());
    if (playOnCreation && !wasStopped_) Play();
}

void ParticleSystem::OnDisabled() {
    Staged::OnDisabled();
    particles_.clear();
    // The object may be somewhere else when it is enabled again, and the way there is not its
    // velocity.
    lastPosition_.reset();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::Delta();
    // Emit divides by the seconds, so nothing may run while game time stands still.
    if (seconds <= 0.0f) return;

    // Goes before Emit, which already moves the newborn by their share of this frame; the other
    // way round they would move twice.
    Advance(seconds);
    if (emitting_) {
        Emit(seconds, Object().DrawnPose());
        playTime_ += seconds;
        if (!looping && playTime_ >= duration) Stop();
    } else {
        // Forgotten while idle, or the next Play would take the whole distance since the last
        // emission for one frame's movement.
        lastPosition_.reset();
        // Without hasPlayed_, an object still waiting for its first Play would be destroyed at
        // once.
        if (destroyWhenDone && hasPlayed_ && particles_.empty()) Object().Destroy();
    }
}

void ParticleSystem::Advance(float seconds) {
    if (particles_.empty()) return;
    // In local space the world's up has to be turned into the object's axes, or gravity would tilt
    // with the object.
    const Vec3 up = localSpace ? Object().ToLocalDirection(Axis::Up) : Axis::Up;
    // Exponential, so that the loss does not depend on the frame rate: a drag of 1 keeps 0.905
    // over 0.1 seconds, in one step or in two.
    const float kept = std::exp(-std::max(drag, 0.0f) * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity - up * (gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += particle.ageingRate * seconds;
    }
    // Written as a negation so that an age that is not a number is removed too.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < 1.0f); });
}

void ParticleSystem::Emit(float seconds, const Pose& pose) {
    // With no last position the difference is zero, so the first frame of an emission has no
    // velocity.
    Vec3 velocity = (pose.position - lastPosition_.value_or(pose.position)) / seconds;
    if (localSpace || glm::length(velocity) > FastestEmitter) velocity = {};
    lastPosition_ = pose.position;
    const Pose emitter = localSpace ? Pose{} : Pose{pose.position, pose.rotation};

    // Fractions carry over: a rate of 50 over 0.05 seconds owes 2.5, so 2 are born and 0.5 waits.
    // The clamp limits what one long frame can add.
    owed_ += std::clamp(rate * seconds, 0.0f, float{MostParticles});
    const int steady = FloorToInt(owed_);
    owed_ -= static_cast<float>(steady);
    const int count = steady + (std::exchange(burstIsDue_, false) ? std::clamp(burst, 0, MostParticles) : 0);

    // Births beyond the capacity are lost, not owed to a later frame.
    for (int i = 0; i < count && particles_.size() < Capacity(); ++i) {
        Particle particle = NewParticle(emitter);
        particle.velocity += velocity * inheritVelocity;
        // Births are spread over the frame, or a fast emitter would leave a string of clumps.
        const float sinceBirth = i < steady ? (static_cast<float>(steady - 1 - i) + owed_) / rate : 0.0f;
        // With 2 births and 0.5 owed at a rate of 50, the first was born 0.03 seconds ago and the
        // second 0.01. Subtracting the emitter's velocity puts each where the emitter was at that
        // moment; the rest of a burst is born now.
        particle.position += (particle.velocity - velocity) * sinceBirth;
        particle.age = Clamp01(particle.ageingRate * sinceBirth);
        particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Pose& emitter) {
    const auto draw = [this](const Vec2& range) { return random_.Range(range.x, range.y); };
    // The full 180 degrees give every direction, which is why this one need not be turned with the
    // emitter.
    const Vec3 outwards = DirectionWithin(180.0f);
    const Vec3 heading = DirectionWithin(coneAngle);
    return {
        .position = emitter.position + outwards * random_.Range(0.0f, radius),
        .velocity = emitter.rotation * heading * draw(speed),
        .age = 0.0f,
        .ageingRate = 1.0f / std::max(ShortestLife, draw(lifetime)),
        .size = draw(size),
    };
}

// Draws the height along z evenly between the cosine of the angle and 1, which spreads directions
// evenly over that cap of the sphere; drawing the angle itself would crowd them at the axis. For
// 180 degrees the heights run from -1 to 1.
Vec3 ParticleSystem::DirectionWithin(float degrees) {
    const float along = random_.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float across = std::sqrt(Clamp01(1.0f - along * along));
    const float turn = random_.Range(0.0f, 2.0f * Pi);
    return {across * std::cos(turn), across * std::sin(turn), along};
}

std::size_t ParticleSystem::Capacity() const {
    // Clamped here as well, since code can set the field to any number, and a negative one would
    // become a huge size.
    return static_cast<std::size_t>(std::clamp(maxParticles, 0, MostParticles));
}

}  // namespace Engine
