in vec2 offCentre;
flat in vec4 coreColor;
out vec4 pixel;

void main() {
    float density = max(1.0 - dot(offCentre, offCentre), 0.0);
    pixel = coreColor * (density * density);
}
