/*
 * Registers a material's fields with the type description, and provides two shared materials that
 * are made on first use and last until the program ends.
 */
#include "engine/render/material.h"

namespace Engine {

void Material::Describe(Type<Material>& type) {
    type.Menu("Rendering/Material", "Material");
    type.Field("color", &Material::color);
    type.Field("picture", &Material::picture).Tooltip("Repeats; uv (0, 0) is its bottom left.");
    type.Field("lit", &Material::lit).Tooltip("Off for what glows: lamps, flames, signs.");
    type.Field("blending", &Material::blending);
    type.Field("twoSided", &Material::twoSided);
    type.Field("gloss", &Material::gloss).Range(0, 1).Tooltip("Costly where it fills the screen.");
}

const Material& Material::Plain() {
    // It consists of the members' defaults, so changing a default in the class changes it too.
    static const Material plain;
    return plain;
}

const Material& Material::Film() {
    // The lambda runs once, which lets a constant object be set up field by field.
    static const Material film = [] {
        Material material;
        material.lit = false;
        material.blending = Blending::Alpha;
        material.twoSided = true;
        return material;
    }();
    return film;
}

}  // namespace Engine
