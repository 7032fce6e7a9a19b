/*
 * Writes the shown part of an object tree into a byte string and compares it with the string of
 * the call before. Record appends one object's fields and then calls itself for each active child,
 * so sibling order is part of the result. Optional fields follow a byte that tells which widgets
 * are present, which keeps records of different shapes apart.
 */
#include "platform/VisibleState.h"

#include <cstdint>
#include <type_traits>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace platform {

namespace {
// Which widgets an object carries, and their flags, in one byte each.
enum Carries : std::uint8_t { kText = 1, kImage = 2, kButton = 4, kToggle = 8, kSlider = 16, kScroll = 32, kAnimator = 64 };
// Without this mark, A holding B and A followed by its sibling B would differ in nothing but their
// fields.
constexpr std::uint8_t kEndOfChildren = 0xff;
}  // namespace

template <class T>
void VisibleState::Put(const T& value) {
    // Raw bytes stand for a value only when it owns no storage elsewhere; a std::string is refused
    // here and goes through PutString.
    static_assert(std::is_trivially_copyable_v<T>);
    now_.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void VisibleState::PutString(const std::string& s) {
    // The length comes first so that "ab" then "c" cannot read the same as "a" then "bc".
    Put(s.size());
    now_ += s;
}

bool VisibleState::Changed(const ScreenObject& root) {
    now_.clear();
    // A hidden root leaves the record empty, so hiding it counts as one change and staying hidden
    // as none.
    if (root.activeSelf()) Record(root);
    const bool changed = !known_ || now_ != last_;
    last_.swap(now_);
    known_ = true;
    return changed;
}

void VisibleState::Record(const ScreenObject& o) {
    Put(&o);
    Put(o.localPosition);
    Put(o.localScale);
    Put(o.localEulerAngles);
    Put(o.size);
    const std::uint8_t carries = (o.text() ? kText : 0) | (o.image() ? kImage : 0) | (o.button() ? kButton : 0) |
                                 (o.toggle() ? kToggle : 0) | (o.slider() ? kSlider : 0) |
                                 (o.scrollRect() ? kScroll : 0) | (o.animator() ? kAnimator : 0);
    Put(carries);
    if (const Animator* a = o.animator()) {
        const AnimatorController* c = a->controller();
        Put(c);
        Put(a->enabled);
        Put(a->progress());
        if (c) {
            Put(c->kind);
            Put(c->hiddenOffset);
            Put(c->swayDegrees);
        }
        Put(a->LoopOffset());
        Put(a->LoopDegrees());
    }
    if (const ScrollRect* s = o.scrollRect()) {
        Put(s->content);
        // Reading the offset also clamps it, so content that has shrunk shows its corrected offset
        // in this same record.
        Put(s->offset());
    }
    if (const Button* b = o.button()) Put(b->interactable);
    if (const Toggle* t = o.toggle()) {
        Put(t->interactable);
        Put(t->isOn());
    }
    if (const Slider* s = o.slider()) {
        Put(s->interactable);
        Put(s->value());
        Put(s->minValue);
        Put(s->maxValue);
    }
    if (const Image* i = o.image()) {
        Put(i->enabled);
        Put(i->color());
        PutString(i->sprite);
    }
    if (const Text* t = o.text()) {
        Put(t->color);
        Put(t->fontSize);
        Put(t->align);
        PutString(t->text);
    }
    for (const auto& child : o.children()) {
        if (child->activeSelf()) Record(*child);
    }
    Put(kEndOfChildren);
}

}  // namespace platform
