#pragma once
// Handles that test as none once their object is gone. A slot index plus a generation,
// and the serial of the world that made it, so a stale handle never comes back to life
// when storage is reused, not even across two worlds in one test process.
#include <cstdint>

namespace eng {

/// Identity of one object in one world.
struct ObjectId {
  std::uint32_t world = 0;  ///< serial of the owning World; 0 = none
  std::uint32_t index = 0;
  std::uint32_t gen = 0;
  friend bool operator==(ObjectId a, ObjectId b) { return a.world == b.world && a.index == b.index && a.gen == b.gen; }
};

/// True while the object the id names exists (destroy takes effect at the end of a phase).
bool IsAlive(ObjectId id);

/// Writes an engine diagnostic for a call made through a dead handle.
void ReportDeadHandle(const char* what);

/// A weak reference to an object, a component or a script. Tests as none once the
/// object that owns the target is destroyed. Compare by identity with ==.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(ObjectId id, T* target) : id_(id), ptr_(target) {}
  template <class U>
  Ref(const Ref<U>& other) : id_(other.Id()), ptr_(other.Raw()) {}

  /// The target, or nullptr when it is gone. Always check before use.
  T* get() const { return (ptr_ && IsAlive(id_)) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId Id() const { return id_; }
  T* Raw() const { return ptr_; }  ///< unchecked; for the engine's own bookkeeping
  friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_ && a.id_ == b.id_; }

 private:
  ObjectId id_{};
  T* ptr_ = nullptr;
};

}  // namespace eng
