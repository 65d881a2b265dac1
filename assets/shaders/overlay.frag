// Colours are premultiplied. PICTURE, GLYPHS and SHAPE are each 0 or 1.
in vec4 color;
in vec2 uv;
in vec2 inShape;

uniform sampler2D image;
uniform vec4 shape;  // The half size without the corners, their radius, and 1 / the edge's width.
uniform float borderWidth;
uniform vec4 borderColor;

out vec4 result;

void main() {
    result = color;
#if PICTURE
    // The bias takes the larger of two reductions, which is the sharper.
    result *= texture(image, uv, -0.5);
#endif
#if GLYPHS
    result *= texture(image, uv).r;
#endif
#if SHAPE
    vec2 beyond = abs(inShape) - shape.xy;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
    vec4 border = borderColor * clamp(outside + borderWidth + 0.5, 0.0, 1.0);
    result = (border + result * (1.0 - border.a)) * smoothstep(0.0, 1.0, 0.5 - outside * shape.w);
#endif
}
