layout(location = 0) in vec3 position;

uniform mat4 toShadowMap;

void main() {
    gl_Position = toShadowMap * vec4(position, 1.0);
}
