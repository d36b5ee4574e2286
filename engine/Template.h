#pragma once
// A template: an object subtree a scene file describes under "templates", which a script
// instantiates by code (Behaviour::Instantiate) and binds by name in its fields.
#include <memory>
#include <string>

namespace eng {

struct TemplateData;

/// An object subtree from scene data, ready to be instantiated. Empty = none.
class Template {
 public:
  Template() = default;
  explicit Template(std::shared_ptr<const TemplateData> d) : data_(std::move(d)) {}
  explicit operator bool() const { return data_ != nullptr; }
  const TemplateData* Data() const { return data_.get(); }
  const std::string& Name() const;

 private:
  std::shared_ptr<const TemplateData> data_;
};

}  // namespace eng
