/*
 * Finds registered script classes and their members by name, and makes the checks that bound data
 * must pass. Registration fills one shared ClassRegistry, and lookups are linear scans that return
 * pointers into its storage, or null when nothing matches. The check makers in `detail` return
 * closures that keep the ClassInfo's address and look their field up only when run, so that object
 * must outlive its checks and stay where it is.
 */
#include "engine/Registry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace eng {

// The first match wins if a name was declared twice. The pointer goes into the vector, so
// declaring more fields can invalidate it.
const FieldSpec* ClassInfo::FindField(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const RoutineSpec* ClassInfo::FindRoutine(const std::string& n) const {
  for (auto& r : routines)
    if (r.name == n) return &r;
  return nullptr;
}

const std::function<void(Behaviour&)>* ClassInfo::FindHandler(const std::string& n) const {
  for (auto& h : handlers)
    if (h.first == n) return &h.second;
  return nullptr;
}

const std::function<void(Behaviour&)>* ClassInfo::FindMethod(const std::string& n) const {
  for (auto& m : methods)
    if (m.first == n) return &m.second;
  return nullptr;
}

ClassRegistry& ClassRegistry::Global() {
  // Function-local so registrations from static initialisers in any order find it built.
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::Add(std::unique_ptr<ClassInfo> info) {
  // Two classes under one name would make scenes bind the wrong one: say so loudly.
  for (auto& c : classes_)
    if (c->name == info->name) {
      // Printed before the move below, which leaves `info` null.
      std::fprintf(stderr, "engine: script class \"%s\" is registered twice; the later registration is used\n",
                   info->name.c_str());
      // This destroys the earlier ClassInfo, so pointers to it from Find end here. The new one
      // takes over its slot.
      c = std::move(info);
      return;
    }
  classes_.push_back(std::move(info));
}

// Each ClassInfo is its own heap object, so the pointer survives growth of the vector.
const ClassInfo* ClassRegistry::Find(const std::string& name) const {
  for (auto& c : classes_)
    if (c->name == name) return c.get();
  return nullptr;
}

// Registration order depends on static initialisation, so the names are sorted to give a steady
// list.
std::vector<std::string> ClassRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& c : classes_) out.push_back(c->name);
  std::sort(out.begin(), out.end());
  return out;
}

namespace detail {
namespace {

// Stream formatting keeps messages short: 0.5 prints as "0.5", where `std::to_string` would give
// "0.500000".
std::string Num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Numeric values of an int/float field or list, for the range checks.
bool Numbers(const FieldSpec& f, const Behaviour& b, std::vector<double>& out) {
  // `address` takes a mutable Behaviour, hence the cast; the values are only read. Reference
  // fields set no `address` and so return false.
  void* p = f.address ? f.address(const_cast<Behaviour&>(b)) : nullptr;
  if (!p) return false;
  // `kind` and `list` together tell the real type behind the void pointer, so each cast must match
  // what ClassDef::Field stored.
  if (f.kind == FieldKind::Int) {
    if (f.list)
      for (int v : *static_cast<std::vector<int>*>(p)) out.push_back(v);
    else
      out.push_back(*static_cast<int*>(p));
    return true;
  }
  if (f.kind == FieldKind::Float) {
    if (f.list)
      for (float v : *static_cast<std::vector<float>*>(p)) out.push_back(v);
    else
      out.push_back(*static_cast<float*>(p));
    return true;
  }
  return false;
}

}  // namespace

FieldCheck LengthCheck(const ClassInfo& info, std::string field, std::size_t min, std::size_t max) {
  // A pointer is captured instead of a copy, so fields declared after the check are still found.
  const ClassInfo* ci = &info;
  return {field, [ci, field, min, max](const Behaviour& b) -> std::string {
            const FieldSpec* f = ci->FindField(field);
            if (!f || !f->list || !f->length) return "a list field (the class declares no list by this name)";
            std::size_t n = f->length(b);
            if (n >= min && n <= max) return "";
            // SIZE_MAX is the default for "no upper limit". A range of 3 to 3 reads "exactly 3",
            // and 2 to 4 reads "2 to 4".
            std::string want = max == SIZE_MAX ? "at least " + std::to_string(min)
                               : min == max   ? "exactly " + std::to_string(min)
                                              : std::to_string(min) + " to " + std::to_string(max);
            return "expected " + want + " entries, found " + std::to_string(n);
          }};
}

FieldCheck WithinCheck(const ClassInfo& info, std::string field, double lo, double hi) {
  const ClassInfo* ci = &info;
  return {field, [ci, field, lo, hi](const Behaviour& b) -> std::string {
            const FieldSpec* f = ci->FindField(field);
            std::vector<double> vs;
            if (!f || !Numbers(*f, b, vs)) return "a number field (the class declares no number by this name)";
            // Stops at the first bad value: limits 0 and 10 with the list {3, 12} report "found 12
            // at index 1". An empty list passes, and the negated test also catches NaN.
            for (std::size_t i = 0; i < vs.size(); ++i)
              if (!(vs[i] >= lo && vs[i] <= hi))
                return "expected values within " + Num(lo) + " to " + Num(hi) + ", found " + Num(vs[i]) +
                       (f->list ? " at index " + std::to_string(i) : "");
            return "";
          }};
}

// Zero fails, as does NaN; an empty list passes, so a list that must have entries needs a length
// check too.
FieldCheck PositiveCheck(const ClassInfo& info, std::string field) {
  const ClassInfo* ci = &info;
  return {field, [ci, field](const Behaviour& b) -> std::string {
            const FieldSpec* f = ci->FindField(field);
            std::vector<double> vs;
            if (!f || !Numbers(*f, b, vs)) return "a number field (the class declares no number by this name)";
            for (std::size_t i = 0; i < vs.size(); ++i)
              if (!(vs[i] > 0))
                return "expected a value above 0, found " + Num(vs[i]) + (f->list ? " at index " + std::to_string(i) : "");
            return "";
          }};
}

}  // namespace detail
}  // namespace eng
