/*
 * Describes the atmosphere's settings by name, under headings and with tooltips, and picks the one
 * environment that a picture uses. The painter asks for it afresh with each picture, so a changed
 * setting shows in the next one.
 */
#include "engine/render/environment.h"

namespace Engine {

// The fields point to members of Atmosphere, the type that InForce returns, so a setting added
// there needs a line here to be described.
void Environment::Describe(Type<Environment>& type) {
    type.RunsInEditor();
    type.Heading("Sun");
    type.Field("sunElevation", &Atmosphere::sunElevation).Range(0, 90).Tooltip("Degrees above the horizon.");
    type.Field("sunAzimuth", &Atmosphere::sunAzimuth).Tooltip("Degrees from +z towards +x.");
    type.Field("sunColor", &Atmosphere::sunColor);
    type.Field("sunIntensity", &Atmosphere::sunIntensity).Range(0, 3);
    type.Field("sunSize", &Atmosphere::sunSize).Range(0, 20).Tooltip("The disc's radius in degrees.");
    type.Field("sunGlow", &Atmosphere::sunGlow).Range(0, 1);
    type.Heading("Ambient Light");
    type.Field("ambientSky", &Atmosphere::ambientSky).Tooltip("Lights what faces up, and tints the shadows.");
    type.Field("ambientGround", &Atmosphere::ambientGround).Tooltip("Lights what faces down.");
    type.Heading("Sky");
    type.Field("zenithColor", &Atmosphere::zenithColor);
    type.Field("skyColor", &Atmosphere::skyColor).Tooltip("Some 15 degrees above the horizon.");
    type.Field("horizonColor", &Atmosphere::horizonColor).Tooltip("Also the colour of the fog.");
    type.Field("stars", &Atmosphere::stars).Range(0, 1);
    type.Field("clouds", &Atmosphere::clouds).Range(0, 1);
    type.Field("cloudColor", &Atmosphere::cloudColor);
    type.Heading("Fog");
    type.Field("fogStart", &Atmosphere::fogStart).Tooltip("Metres.");
    type.Field("fogEnd", &Atmosphere::fogEnd).Tooltip("Metres. Nothing further off is drawn.");
}

// The last environment in the stage's list wins; with none, a default Atmosphere applies. The
// result is a copy, which later edits do not reach.
Atmosphere Environment::InForce() {
    const auto& environments = Stage::All<Environment>();
    if (environments.empty()) return {};
    return *environments.back();
}

}  // namespace Engine
