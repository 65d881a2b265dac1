#pragma once

#include <vector>

#include "engine/ui/interaction/arrow_keys.h"
#include "engine/ui/layout/element_list.h"

namespace Engine {

/// Keeps track of the control that keys and the gamepad work. The arrows move it to the nearest
/// control, Tab to the next in file order.
///
/// A control is within reach while it is focusable, visible, in interactable groups and not covered. The
/// focus stays on one that is merely disabled, so that Enter never presses something the player did not
/// choose. From one that goes out of reach it returns to the one within reach that had it last.
class Focus {
public:
    void Add(Widget& widget);
    void Remove(Widget& widget);
    bool HasCandidates() const;

    Ref<Widget> Holder() const { return holder_; }

    bool IsPressing(const Widget& widget) const;

    /// Settles who has the focus, then carries out this frame's keys.
    void Update(const ElementList& elements);

    void FollowPointer(Widget* pressed);

private:
    struct Candidate {
        Ref<Widget> widget;
        bool wasPresent = false;
        bool wasInteractable = false;
        bool claimsFocus = false;  ///< Holds until nothing covers it.
        int lastTurn = 0;          ///< When it last had the focus; 0 for never.
    };

    void Survey(const ElementList& elements);
    void Settle();
    void Give(Widget* widget);
    void Steer(glm::ivec2 direction, const ElementList& elements);
    /// Tab goes round the controls in file order, and Shift+Tab the other way.
    void Tab();
    Widget* NextInOrder(int step) const;
    Widget* NearestTowards(Vec2 direction) const;
    Candidate& CandidateFor(const Widget& widget);
    std::vector<const Element*>::const_iterator HolderPlace() const;

    std::vector<Candidate> candidates_;
    std::vector<const Element*> withinReach_;  ///< In drawing order; good during Update.
    Ref<Widget> holder_;
    ArrowKeys arrows_;
    int turn_ = 0;
};

}  // namespace Engine
