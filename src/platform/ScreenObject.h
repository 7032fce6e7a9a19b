#pragma once
// A retained screen object: a node of the scene tree with its own active flag (kept apart from its
// parents'), children in sibling order (later ones drawn on top), a transform and at most one of
// each widget. The tree owns its children and widgets; components are owned by the engine and
// only point at the object that carries them. The engine creates the root of its tree and every
// child knows the engine of its parent, so a widget's tween runs on that engine's frames; a tree
// made apart from any engine (a test's) has no engine and its tweens never move.
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class Component;
class Engine;
class Text;
class Image;
class Button;
class Toggle;
class Slider;
class ScrollRect;
class Animator;

class ScreenObject {
public:
    explicit ScreenObject(std::string name = "", Engine* engine = nullptr);
    ~ScreenObject();
    ScreenObject(const ScreenObject&) = delete;
    ScreenObject& operator=(const ScreenObject&) = delete;

    std::string name;

    // The engine whose tree this object belongs to (null for a tree made apart from any engine).
    Engine* engine() const { return engine_; }

    // Active flags: SetActive sets this object's own flag; it shows only when every ancestor is active.
    bool activeSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool on);

    // Tree.
    ScreenObject* AddChild(const std::string& childName);
    ScreenObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<ScreenObject>>& children() const { return children_; }
    ScreenObject* Find(const std::string& path);  // "a/b/c" below this object, or null
    void SetAsLastSibling();                      // bring to front
    int SiblingIndex() const;

    // Transform (design units, y up, relative to the parent's centre).
    Vec3 localPosition;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    Vec3 localEulerAngles;
    Vec2 size{100.0f, 100.0f};
    Vec2 anchoredPosition() const { return {localPosition.x, localPosition.y}; }
    void SetAnchoredPosition(Vec2 p) {
        localPosition.x = p.x;
        localPosition.y = p.y;
    }

    // Widgets: created once by the scene, null when absent.
    Text* AddText();
    Image* AddImage();
    Button* AddButton();
    Toggle* AddToggle();
    Slider* AddSlider();
    ScrollRect* AddScrollRect();
    Animator* AddAnimator();
    Text* text() const { return text_.get(); }
    Image* image() const { return image_.get(); }
    Button* button() const { return button_.get(); }
    Toggle* toggle() const { return toggle_.get(); }
    Slider* slider() const { return slider_.get(); }
    ScrollRect* scrollRect() const { return scrollRect_.get(); }
    Animator* animator() const { return animator_.get(); }

    // Components carried by this object (set by the engine when a component is attached).
    const std::vector<Component*>& components() const { return components_; }
    void Attach(Component* c);

    std::size_t CountInTree() const;  // this object and every descendant

private:
    void NotifyActiveChange(bool wasActive);
    void CollectComponents(std::vector<Component*>& out);

    Engine* engine_ = nullptr;
    bool activeSelf_ = true;
    ScreenObject* parent_ = nullptr;
    std::vector<std::unique_ptr<ScreenObject>> children_;
    std::vector<Component*> components_;
    std::unique_ptr<Text> text_;
    std::unique_ptr<Image> image_;
    std::unique_ptr<Button> button_;
    std::unique_ptr<Toggle> toggle_;
    std::unique_ptr<Slider> slider_;
    std::unique_ptr<ScrollRect> scrollRect_;
    std::unique_ptr<Animator> animator_;
};

}  // namespace platform
