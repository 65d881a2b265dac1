in vec4 sunlit;
in vec4 fog;
out vec4 pixel;  // Premultiplied.

uniform float coverage;

#ifdef SHADOWED
in vec3 shaded;
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;

float Sunshine() {
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.8, 0.3, 0.0) * shadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float sunshine = 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                             texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
#else
    float sunshine = texture(shadowMap, shadowPoint);
#endif
    // Shadows fade out towards the rim of the map.
    vec2 offCentre = shadowPoint.xy - 0.5;
    return min(sunshine + max(dot(offCentre, offCentre) * 10.0 - 1.5, 0.0), 1.0);
}
#endif

#ifdef GLOSSY
in vec3 worldNormal;
in vec3 sight;
uniform float gloss;
uniform vec3 towardsSun;
uniform vec3 sunLight;
uniform vec3 groundLight;
uniform vec3 zenithColor;
uniform vec3 horizonColor;

vec3 WithReflections(vec3 color, float sunshine) {
    vec3 facing = normalize(worldNormal);
    vec3 ray = normalize(sight);
    vec3 mirrored = reflect(ray, facing);
    vec3 above = mix(horizonColor, zenithColor, clamp(mirrored.y * 1.4, 0.0, 1.0));
    vec3 seen = mix(groundLight, above, clamp(mirrored.y * 8.0 + 0.5, 0.0, 1.0));
    float grazing = 1.0 - abs(dot(ray, facing));
    float glint = pow(max(dot(mirrored, towardsSun), 0.0), 40.0) * sunshine;
    return mix(color, seen, gloss * (0.1 + 0.55 * grazing * grazing * grazing)) + sunLight * glint * gloss;
}
#endif

#ifdef TEXTURED
in vec2 picturePoint;
uniform sampler2D picture;
#endif

void main() {
    vec4 color = sunlit;
    float sunshine = 1.0;
#ifdef SHADOWED
    sunshine = Sunshine();
    color.rgb = mix(shaded, color.rgb, sunshine);
#endif
#ifdef TEXTURED
    color *= texture(picture, picturePoint);
#endif
#ifdef GLOSSY
    color.rgb = WithReflections(color.rgb, sunshine);
#endif

    float clearness = 1.0 - clamp(fog.a, 0.0, 1.0);
    color.rgb = mix(fog.rgb, color.rgb, clearness * clearness);
#ifdef BLENDED
    pixel = vec4(color.rgb, coverage) * color.a;
#else
    pixel = vec4(color.rgb, 1.0);
#endif
}
