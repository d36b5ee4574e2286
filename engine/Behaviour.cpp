/*
 * Forwards a script's calls to the world of the object it is attached to, passing the script along
 * where a routine or method must be found on it; object_ is dereferenced unchecked, so apart from
 * ClassName nothing here may be called before attachment, which rules out constructors.
 */
#include "engine/Behaviour.h"

#include "engine/Registry.h"
#include "engine/World.h"

namespace eng {

World& Behaviour::GetWorld() const { return object_->GetWorld(); }

const std::string& Behaviour::ClassName() const {
  // Gives the returned reference something that outlives the call while info_ is still null.
  static const std::string none;
  return info_ ? info_->name : none;
}

const Time& Behaviour::GetTime() const { return GetWorld().GetTime(); }
Input& Behaviour::GetInput() const { return GetWorld().GetInput(); }
Camera& Behaviour::GetCamera() const { return GetWorld().GetCamera(); }
SettingsStore& Behaviour::Prefs() const { return GetWorld().Settings(); }
Random& Behaviour::Rand() const { return GetWorld().Rand(); }
void Behaviour::Log(std::string_view line) const { GetWorld().GetLog().Game(line); }
void Behaviour::LoadScene(std::string_view name) const { GetWorld().LoadScene(name); }
void Behaviour::StartRoutine(std::string_view name) { GetWorld().StartRoutine(*this, name); }
void Behaviour::Repeat(std::string_view method, double delay, double period) {
  GetWorld().Repeat(*this, method, delay, period);
}
Ref<Object> Behaviour::Instantiate(const Template& t, Vec2 position, std::optional<float> rotation) const {
  return GetWorld().Instantiate(t, position, rotation);
}
void Behaviour::Destroy(Object& o, double delay) const { GetWorld().Destroy(o, delay); }
void Behaviour::Quit() const { GetWorld().Quit(); }

}  // namespace eng
