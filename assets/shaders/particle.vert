layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;  // Premultiplied.

uniform mat4 toClip;

out vec2 offCentre;
flat out vec4 coreColor;

void main() {
    offCentre = corner;
    coreColor = color;
    gl_Position = toClip * vec4(position, 1.0);
}
