/*
 * Names a template, with one shared empty string for an empty template.
 */
#include "engine/Template.h"

#include "engine/WorldImpl.h"

namespace eng {

const std::string& Template::Name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

}  // namespace eng
