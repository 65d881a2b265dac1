#include <cstdlib>

// Where the graphics driver finds a program in its shader cache on disk, LeakSanitizer has been seen to crash
// at exit on the dynamic thread-local storage that this leaves behind, and whether it does depends on what
// earlier runs left in the cache. So the test programs compile their shaders afresh each time.
namespace {

[[gnu::constructor]] void LeaveTheShaderCacheAlone() {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

}  // namespace
