#pragma once
// The star row as the games' scenes name it: six objects "stella1" .. "stella6".
#include "engine/Registry.h"

namespace zb {

/// Binds the six star objects "stella1" .. "stella6" of game class T (declared on T or on a
/// frame it derives from), in order; the description goes on from the returned builder.
template <class T>
eng::ClassDef<T>& BindStarRow(eng::ClassDef<T>& c) {
  using Stella = eng::Ref<eng::Object> T::*;
  return c.Field("stella1", Stella{&T::stella1})
      .Field("stella2", Stella{&T::stella2})
      .Field("stella3", Stella{&T::stella3})
      .Field("stella4", Stella{&T::stella4})
      .Field("stella5", Stella{&T::stella5})
      .Field("stella6", Stella{&T::stella6});
}

}  // namespace zb
