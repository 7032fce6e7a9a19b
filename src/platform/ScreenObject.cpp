/*
 * Keeps the scene tree, in which a parent owns its children and their list order serves drawing,
 * lookup and sibling index alike. Whether an object shows is worked out by walking up its
 * ancestors and is not stored, so SetActive compares the answer before and after the change and
 * tells the components below only if it flipped. Widgets are made on first request.
 */
#include "platform/ScreenObject.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace platform {

ScreenObject::ScreenObject(std::string n, Engine* engine) : name(std::move(n)), engine_(engine) {}
// Defined here because the header only declares the widget types, and destroying their owning
// pointers needs the full ones.
ScreenObject::~ScreenObject() = default;

bool ScreenObject::ActiveInHierarchy() const {
    for (const ScreenObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void ScreenObject::SetActive(bool on) {
    if (on == activeSelf_) return;
    // Read before the flag changes. Under a hidden parent both answers are false, so the flag is
    // kept but no component is told.
    bool was = ActiveInHierarchy();
    activeSelf_ = on;
    NotifyActiveChange(was);
}

void ScreenObject::NotifyActiveChange(bool wasActive) {
    bool now = ActiveInHierarchy();
    if (now == wasActive) return;
    // Every component below whose shown state changed hears of it (once its enable step has run).
    std::vector<Component*> all;
    // Gathered into a separate list first, so a callback may add children or attach components
    // without upsetting the loop.
    CollectComponents(all);
    for (Component* c : all) {
        if (!c->enableStepDone() || !c->enabled()) continue;
        // Asked again for each component, as an earlier OnEnable in this loop may have switched
        // something off.
        if (now && c->IsActiveAndEnabled()) c->OnEnable();
        if (!now) c->OnDisable();
    }
}

// An object's own components come before its children's, so a parent's are told first.
void ScreenObject::CollectComponents(std::vector<Component*>& out) {
    // children switched off by their own flag stay hidden whatever this object does
    out.insert(out.end(), components_.begin(), components_.end());
    for (auto& child : children_) {
        if (child->activeSelf_) child->CollectComponents(out);
    }
}

ScreenObject* ScreenObject::AddChild(const std::string& childName) {
    children_.push_back(std::make_unique<ScreenObject>(childName, engine_));
    children_.back()->parent_ = this;
    return children_.back().get();
}

// Goes down one level per part: "a/b" takes the direct child a, then its child b. Hidden objects
// are found too, the first of several equal names wins, and a trailing slash looks for a child
// with an empty name.
ScreenObject* ScreenObject::Find(const std::string& path) {
    ScreenObject* at = this;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        ScreenObject* next = nullptr;
        for (auto& c : at->children_) {
            if (c->name == part) {
                next = c.get();
                break;
            }
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

void ScreenObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& sibs = parent_->children_;
    auto it = std::find_if(sibs.begin(), sibs.end(), [this](const auto& p) { return p.get() == this; });
    if (it == sibs.end()) return;
    // Ownership is moved out before the erase, which would otherwise destroy this very object.
    std::unique_ptr<ScreenObject> self = std::move(*it);
    sibs.erase(it);
    sibs.push_back(std::move(self));
}

// A root answers 0, just as a first child does.
int ScreenObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& sibs = parent_->children_;
    for (std::size_t i = 0; i < sibs.size(); ++i) {
        if (sibs[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// A second call returns the existing widget, so pointers taken earlier stay valid; the Add methods
// below work the same way.
Text* ScreenObject::AddText() {
    if (!text_) text_ = std::make_unique<Text>(this);
    return text_.get();
}
Image* ScreenObject::AddImage() {
    if (!image_) image_ = std::make_unique<Image>(this);
    return image_.get();
}
Button* ScreenObject::AddButton() {
    if (!button_) button_ = std::make_unique<Button>(this);
    return button_.get();
}
Toggle* ScreenObject::AddToggle() {
    if (!toggle_) toggle_ = std::make_unique<Toggle>(this);
    return toggle_.get();
}
Slider* ScreenObject::AddSlider() {
    if (!slider_) slider_ = std::make_unique<Slider>(this);
    return slider_.get();
}
ScrollRect* ScreenObject::AddScrollRect() {
    if (!scrollRect_) scrollRect_ = std::make_unique<ScrollRect>(this);
    return scrollRect_.get();
}
Animator* ScreenObject::AddAnimator() {
    if (!animator_) animator_ = std::make_unique<Animator>(this);
    return animator_.get();
}

// Attach a component once: the list keeps repeats, and each repeat brings a further OnEnable or
// OnDisable.
void ScreenObject::Attach(Component* c) { components_.push_back(c); }

std::size_t ScreenObject::CountInTree() const {
    std::size_t n = 1;
    for (const auto& c : children_) n += c->CountInTree();
    return n;
}

}  // namespace platform
