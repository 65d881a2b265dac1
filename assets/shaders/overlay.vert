layout(location = 0) in vec2 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexInShape;

uniform vec2 pixelSize;

out vec4 color;
out vec2 uv;
out vec2 inShape;

void main() {
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
    color = vertexColor;
    uv = vertexUv;
    inShape = vertexInShape;
}
