#pragma once
// A scene object: name, tag, active flag, transform, optional built-in parts and scripts.
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Components.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {

class Behaviour;
class World;

class Object {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  World& GetWorld() const { return *world_; }
  ObjectId Id() const { return id_; }
  Ref<Object> Self() { return {id_, this}; }

  /// Own active flag.
  bool ActiveSelf() const { return active_; }
  /// Own flag and every ancestor's flag set: the object is "shown".
  bool ActiveInHierarchy() const;
  /// Showing an object does not run its start at once; it waits for the next start point.
  void SetActive(bool active);

  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  /// A direct child by name, or a path "a/b"; nullptr if absent.
  Object* FindChild(const std::string& path) const;
  /// Re-parents keeping the local transform.
  void SetParent(Object* parent);

  // Transform. Rotation is degrees about z. World values compose parent position,
  // rotation and scale; a zero scale component is never inverted (setters keep z 0 safe).
  Vec2 LocalPosition() const { return localPos_; }
  void SetLocalPosition(Vec2 p) { localPos_ = p; }
  Vec2 Position() const;
  void SetPosition(Vec2 worldPos);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  /// Product of the x/y scales up to the root (signs kept).
  Vec2 WorldScale() const;
  float LocalRotation() const { return localRot_; }
  void SetLocalRotation(float degrees) { localRot_ = degrees; }
  float Rotation() const;
  void SetRotation(float worldDegrees);
  /// World up direction (unit). Down is its negation.
  Vec2 Up() const;
  /// Sets the rotation so that up points along v; a zero vector keeps the old rotation.
  void SetUp(Vec2 v);
  /// Maps a point from this object's local space to world space.
  Vec2 LocalToWorld(Vec2 local) const;
  /// Inverse of LocalToWorld; axes with zero scale map to 0.
  Vec2 WorldToLocal(Vec2 world) const;

  // Built-in parts (nullptr when the object has none).
  SpriteRenderer* GetSprite() const { return sprite_.get(); }
  BoxCollider* GetCollider() const { return collider_.get(); }
  Body* GetBody() const { return body_.get(); }
  Animator* GetAnimator() const { return animator_.get(); }
  AudioSource* GetAudio() const { return audio_.get(); }
  Button* GetButton() const { return button_.get(); }
  Image* GetImage() const { return image_.get(); }
  Text* GetText() const { return text_.get(); }
  Panel* GetPanel() const { return panel_.get(); }

  SpriteRenderer& AddSprite();
  BoxCollider& AddCollider();
  Body& AddBody();
  Animator& AddAnimator();
  AudioSource& AddAudio();
  Button& AddButton();
  Image& AddImage();
  Text& AddText();
  Panel& AddPanel();

  /// Scripts in file order.
  const std::vector<std::unique_ptr<Behaviour>>& Scripts() const { return scripts_; }
  template <class T>
  T* GetScript() const {
    for (auto& s : scripts_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  Behaviour& AddScript(std::unique_ptr<Behaviour> script);

  /// Marked to survive scene loads (applies to a root and its subtree).
  bool IsPersistent() const;
  void MarkPersistent() { persistent_ = true; }
  /// Destroy has been asked; the object goes at the end of the current phase.
  bool IsDestroying() const { return destroying_; }
  /// Creation serial: orders draws and queries on a tie.
  std::uint64_t Serial() const { return serial_; }

 private:
  friend class World;
  friend struct ObjectAccess;
  template <class C>
  C& Attach(std::unique_ptr<C>& slot);

  World* world_;
  ObjectId id_{};
  std::uint64_t serial_ = 0;
  std::string name_, tag_;
  bool active_ = true, persistent_ = false, destroying_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Vec2 localPos_{};
  Vec3 localScale_{};
  float localRot_ = 0;
  std::unique_ptr<SpriteRenderer> sprite_;
  std::unique_ptr<BoxCollider> collider_;
  std::unique_ptr<Body> body_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<AudioSource> audio_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Text> text_;
  std::unique_ptr<Panel> panel_;
  std::vector<std::unique_ptr<Behaviour>> scripts_;
};

/// A handle to a built-in part of an object (bound from scene data by object name).
template <class C>
Ref<C> RefTo(Object& o, C* part) { return {o.Id(), part}; }

}  // namespace eng
