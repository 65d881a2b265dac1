/*
 * Draws models with shader variants that are compiled on first use and kept under a number made of
 * feature bits. Begin stores the setup and marks it as unknown to the variants; a draw then
 * selects its variant, hands over the setup if that is still due, and then the model's own values
 * and GL state. So Begin must come before any draw, and further pieces of one model with the same
 * features skip the selecting.
 */
#include "engine/render/drawing/surface_painter.h"

#include <string>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

void SetBlending(bool blended) {
    (blended ? glEnable : glDisable)(GL_BLEND);
    // Blended surfaces are tested against depth but do not write it, so they cannot hide what is
    // drawn behind them later.
    glDepthMask(!blended);
    // Lifts tyre marks and the like clear of the surface they lie on, however far off it is.
    (blended ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
}

Gl::Texture TilingTexture(const Picture& picture) {
    Gl::Texture texture(picture);
    texture.MakeTiling();
    return texture;
}

}  // namespace

SurfacePainter::SurfacePainter(const QualityPreset& preset, const ShadowMap& shadows)
    : softShadows_(preset.softShadows), shadows_(shadows) {
    // Three times the same vertex: a draw call that covers no pixel.
    speck_.UploadWhole({.vertices = {{}}, .triangles = {{0, 0, 0}}}, {});
}

void SurfacePainter::Begin(const ViewSetup& setup) {
    setup_ = setup;
    // Forces the next draw to select afresh, as a stale match would skip handing over the new
    // setup.
    selected_ = {};
    pictures_.DropOrphans();
    for (auto& variant : variants_) {
        if (variant) variant->knowsSetup = false;
    }
}

void SurfacePainter::Draw(const Piece& piece) {
    Select(*piece.model, FeaturesOf(*piece.model, shadows_.Reaches(piece.bounds)));
    piece.model->mesh->Draw(*piece.chunk);
}

void SurfacePainter::Draw(const Model& model) {
    // Models are told apart by address, and a caller may pass a temporary that reuses the last
    // one's.
    selected_ = {};
    Select(model, FeaturesOf(model, false));
    for (const GpuMesh::Chunk& chunk : model.mesh->Chunks()) model.mesh->Draw(chunk);
}

void SurfacePainter::Prepare(const Model& model) {
    for (const bool nearShadows : {false, true}) {
        const unsigned features = FeaturesOf(model, nearShadows);
        if (variants_[features]) continue;
        Select(model, features);
        // A driver may put off compiling until the first draw, so one is made with the variant's
        // state in place.
        speck_.Draw(speck_.Chunks().front());
    }
}

// Sums the bits into an index: a lit, glossy, textured, opaque model that receives nearby shadows
// gives 1 + 2 + 4 = 7. Shadowed and Blended exclude each other.
unsigned SurfacePainter::FeaturesOf(const Model& model, bool nearShadows) {
    const Material& material = *model.material;
    unsigned features = 0;
    if (nearShadows && model.receivesShadows && material.lit && model.IsOpaque()) features |= Shadowed;
    if (material.gloss > 0.0f && material.lit) features |= Glossy;
    if (material.picture) features |= Textured;
    if (!model.IsOpaque()) features |= Blended;
    return features;
}

void SurfacePainter::Select(const Model& model, unsigned features) {
    if (selected_ == std::pair(&model, features)) return;
    selected_ = {&model, features};

    Variant& variant = VariantWith(features);
    variant.program.Use();
    // Uniforms stay with their program, so the setup is supplied once to each variant after a
    // Begin, not with each model.
    if (!std::exchange(variant.knowsSetup, true)) SupplySetup(variant.program);
    SupplyModel(variant.program, model);
    CullFacesOf(model);
    SetBlending(features & Blended);
}

SurfacePainter::Variant& SurfacePainter::VariantWith(unsigned features) {
    std::optional<Variant>& variant = variants_[features];
    if (variant) return *variant;

    std::string definitions = softShadows_ ? "#define SOFT_SHADOWS\n" : "";
    if (features & Shadowed) definitions += "#define SHADOWED\n";
    if (features & Glossy) definitions += "#define GLOSSY\n";
    if (features & Textured) definitions += "#define TEXTURED\n";
    if (features & Blended) definitions += "#define BLENDED\n";
    return variant.emplace(Variant{Gl::Program("surface", definitions)});
}

void SurfacePainter::SupplySetup(const Gl::Program& program) const {
    const Atmosphere& air = setup_->air;
    program.Set("toClip", setup_->toClip);
    program.Set("eye", setup_->view.position);
    program.Set("fogPlane", setup_->fogPlane);
    program.Set("towardsSun", air.TowardsSun());
    program.Set("sunLight", setup_->sunLight);
    program.Set("skyLight", setup_->skyLight);
    program.Set("groundLight", setup_->groundLight);
    program.Set("sunGlow", Rgb(air.sunColor) * air.sunGlow);
    program.Set("zenithColor", Rgb(air.zenithColor));
    program.Set("skyColor", Rgb(air.skyColor));
    program.Set("horizonColor", Rgb(air.horizonColor));
    shadows_.Supply(program);
}

void SurfacePainter::SupplyModel(const Gl::Program& program, const Model& model) {
    const Material& material = *model.material;
    program.Set("toWorld", model.pose.Matrix());
    program.Set("normalToWorld", Mat4(NormalMatrix(model.pose)));
    program.Set("tint", Vec4(Rgb(material.color), material.color.a));
    program.Set("lit", int{material.lit});
    program.Set("twoSided", int{material.twoSided});
    program.Set("gloss", Clamp01(material.gloss));
    program.Set("coverage", material.blending == Blending::Additive ? 0.0f : 1.0f);
    if (material.picture)
        pictures_.Get(material.picture, [&] { return TilingTexture(*material.picture); }).Bind();
}

}  // namespace Engine
