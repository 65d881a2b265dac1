// The depth is all that a shadow map keeps.
void main() {}
