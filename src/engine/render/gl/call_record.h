#pragma once

#include <vector>

namespace Engine::Gl {

/// What the drawing asked of the driver's framebuffers, kept while a record exists. A software rasteriser and
/// a GPU are drawn on in different ways to the same picture, so only this tells which way was taken.
/// Without a record, noting a call costs one test of a pointer.
class CallRecord {
public:
    enum class Call { Clear, Invalidate, Copy, Draw, Flush };

    // The buffers of a framebuffer that a clear empties or an invalidate lets go of.
    static constexpr unsigned Color = 1;
    static constexpr unsigned Depth = 2;
    static constexpr unsigned Stencil = 4;

    struct Entry {
        Call call;
        unsigned target = 0;     ///< The framebuffer drawn into, cleared or let go of; 0 is the window.
        unsigned buffers = 0;    ///< Of a clear or an invalidate.
        unsigned source = 0;     ///< The framebuffer that a copy reads.
        bool scissored = false;  ///< A clear's, made with the scissor test on.

        bool operator==(const Entry&) const = default;
    };

    /// Records from now on, until it is destroyed. There is at most one.
    CallRecord();
    CallRecord(const CallRecord&) = delete;
    CallRecord& operator=(const CallRecord&) = delete;
    ~CallRecord();

    /// A run of draws into one framebuffer is one entry.
    static void NoteDraw();
    static void NoteFlush();
    static void NoteClear(unsigned target, unsigned buffers);
    static void NoteInvalidate(unsigned target, unsigned buffers);
    static void NoteCopy(unsigned source, unsigned target);

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    static void Add(const Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace Engine::Gl
