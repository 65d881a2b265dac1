// Every mesh. Light is worked out here, which for flat faces is exact, and leaves little for each pixel.
// Variants: SHADOWED, GLOSSY, TEXTURED, BLENDED.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 toWorld;
uniform mat4 normalToWorld;
uniform mat4 toClip;
uniform mat4 toShadowMap;
uniform float shadowOffset;  // Metres along the normal, so that thin things do not shade themselves.
uniform vec3 eye;
uniform vec4 fogPlane;  // A point's distance from it is 0 where the fog starts and 1 where it ends.

uniform vec3 towardsSun;
uniform vec3 sunLight;  // These three are linear; all other colours are sRGB.
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 sunGlow;
uniform vec3 zenithColor;
uniform vec3 skyColor;
uniform vec3 horizonColor;

uniform vec4 tint;
uniform bool lit;
uniform bool twoSided;
uniform float coverage;  // 0 for an additive surface, which hides nothing.

out vec4 sunlit;
out vec4 fog;  // Its colour and its distance, which unlike its density may be interpolated.
#ifdef SHADOWED
out vec3 shaded;
out vec3 shadowPoint;
#endif
#ifdef GLOSSY
out vec3 worldNormal;
out vec3 sight;
#endif
#ifdef TEXTURED
out vec2 picturePoint;
#endif

// Fog has the colour of the sky behind it, and the sky is a dome lost in fog, so the two always meet.
vec3 Sky(vec3 direction) {
    float haze = 1.0 - clamp(direction.y / 0.3, 0.0, 1.0);
    vec3 sky = mix(skyColor, horizonColor, haze * haze);
    sky = mix(sky, zenithColor, smoothstep(0.12, 0.8, direction.y));
    // The glow ends at the horizon: the ground's triangles are too large to follow it.
    float glow = pow(max(dot(direction, towardsSun), 0.0), 12.0) * smoothstep(0.0, 0.1, direction.y);
    return sky + (1.0 - sky) * sunGlow * glow;
}

void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    vec3 fromEye = world.xyz - eye;
    vec3 facing = normalize(mat3(normalToWorld) * normal);
    if (twoSided && dot(facing, fromEye) > 0.0) facing = -facing;

    vec4 base = color * tint;
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5);
    float sunward = dot(facing, towardsSun);
    // The sky is brighter on the sun's side, which tells the faces in the shade apart.
    ambient *= 1.0 + 0.3 * min(sunward, 0.0);
    sunlit = lit ? vec4(base.rgb * sqrt(ambient + sunLight * max(sunward, 0.0)), base.a) : base;
    fog = vec4(Sky(normalize(fromEye)) * coverage, dot(fogPlane, world));
    gl_Position = toClip * world;

#ifdef SHADOWED
    shaded = base.rgb * sqrt(ambient);
    shadowPoint = (toShadowMap * vec4(world.xyz + facing * shadowOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef GLOSSY
    worldNormal = facing;
    sight = fromEye;
#endif
#ifdef TEXTURED
    picturePoint = vec2(uv.x, 1.0 - uv.y);
#endif
}
