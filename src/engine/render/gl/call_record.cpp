/*
 * Keeps one pointer to the living record, to which the static Note functions append; while it is
 * null they return at once, so drawing code can report unconditionally. Whoever wants the list
 * constructs a record before the drawing and reads its entries before destroying it.
 */
#include "engine/render/gl/call_record.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

CallRecord* recording = nullptr;

unsigned Bound(GLenum binding) {
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return static_cast<unsigned>(name);
}

}  // namespace

CallRecord::CallRecord() {
    // Throwing here leaves the first record in force, since no destructor runs for an object whose
    // constructor threw.
    if (recording) throw std::logic_error("the driver's calls are recorded already");
    recording = this;
}

CallRecord::~CallRecord() {
    recording = nullptr;
}

void CallRecord::NoteDraw() {
    if (!recording) return;
    const Entry draw{.call = Call::Draw, .target = Bound(GL_DRAW_FRAMEBUFFER_BINDING)};
    // Only the last entry is compared: draws into 3, 3 and 5 give two entries, while a flush
    // between two draws into 3 keeps them apart.
    if (recording->entries_.empty() || recording->entries_.back() != draw) Add(draw);
}

void CallRecord::NoteFlush() {
    if (recording) Add({.call = Call::Flush});
}

void CallRecord::NoteClear(unsigned target, unsigned buffers) {
    if (recording)
        Add({.call = Call::Clear,
             .target = target,
             .buffers = buffers,
             .scissored = glIsEnabled(GL_SCISSOR_TEST) != 0});
}

void CallRecord::NoteInvalidate(unsigned target, unsigned buffers) {
    if (recording) Add({.call = Call::Invalidate, .target = target, .buffers = buffers});
}

void CallRecord::NoteCopy(unsigned source, unsigned target) {
    if (recording) Add({.call = Call::Copy, .target = target, .source = source});
}

void CallRecord::Add(const Entry& entry) {
    recording->entries_.push_back(entry);
}

}  // namespace Engine::Gl
