#pragma once
// Handles that test as none once their object is gone. A slot index plus a generation,
// and the serial of the world that made it, so a stale handle never comes back to life
// when storage is reused, not even across two worlds in one test process.
#include <cstdint>
#include <string_view>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace eng {

#if defined(__cpp_lib_source_location)
/// Where a call was made: the function, file and line.
using CallSite = std::source_location;
#else
/// Clang before 15 cannot make std::source_location on GCC's library (the fuzz build uses
/// it): there a call through a dead handle is reported without its place.
struct CallSite {
  static constexpr CallSite current() { return {}; }
  constexpr const char* function_name() const { return "a function"; }
  constexpr const char* file_name() const { return "?"; }
  constexpr std::uint_least32_t line() const { return 0; }
};
#endif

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
/// One engine diagnostic for a call through a handle whose object is gone, naming that
/// object (while its world still knows it) and the call.
void ReportDeadCall(ObjectId id, std::string_view call);
/// The same, the call being the function and line at `where`.
void ReportDeadCall(ObjectId id, CallSite where);

/// A weak reference to an object, a component or a script. Tests as none once the
/// object that owns the target is destroyed. Compare by identity with ==.
///
/// Test the handle to ask whether its target is still there (`if (ref)`, silent); reach
/// the target with get(). A get() through a handle whose object is gone returns nullptr
/// and writes one engine diagnostic naming the object and the calling function, so a call
/// that does nothing never does so silently. An empty handle is silent.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(ObjectId id, T* target) : id_(id), ptr_(target) {}
  template <class U>
  Ref(const Ref<U>& other) : id_(other.Id()), ptr_(other.Raw()) {}

  /// The target, or nullptr when there is none or it is gone (then reported). Always
  /// check before use.
  T* get(CallSite where = CallSite::current()) const {
    if (!ptr_) return nullptr;
    if (IsAlive(id_)) return ptr_;
    ReportDeadCall(id_, where);
    return nullptr;
  }
  /// The target is there; never reports.
  explicit operator bool() const { return ptr_ && IsAlive(id_); }
  ObjectId Id() const { return id_; }
  T* Raw() const { return ptr_; }  ///< unchecked; for the engine's own bookkeeping
  friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_ && a.id_ == b.id_; }

 private:
  ObjectId id_{};
  T* ptr_ = nullptr;
};

}  // namespace eng
