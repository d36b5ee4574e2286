#pragma once
// The spawners of the shooting games: GeneratoreUfo1 (saucers), GeneratoreComete (comets)
// and GeneratoreAlieni (balloons). Each draws a first delay and a period once, then makes a
// carrier from a template of its list at its own place, again and again, in game time (a
// pause holds it). A row of kMembriGeneratore holds what differs. Also the explosion a hit
// carrier leaves behind, gone 2 s after it starts.
#include <array>
#include <vector>

#include "engine/Registry.h"
#include "engine/World.h"

namespace zb {

struct MembroGeneratore {
  const char* classe;
  const char* lista;       ///< the template list field
  const char* scelto;      ///< the field that holds the latest choice
  int scelte;              ///< templates drawn from entries 0..scelte-1; 0 = the whole list
  int ritardoDa, ritardoA; ///< first delay: engine range [da, a)
  int periodoDa, periodoA; ///< period: engine range [da, a)
  const char* avvio;       ///< start step
  const char* genera;      ///< spawn step
  const char* scegli;      ///< choice step
};

inline constexpr std::array<MembroGeneratore, 3> kMembriGeneratore{{
    {"GeneratoreUfo1", "dischi", "discoVolante", 7, 1, 20, 15, 25, "IniziaGenerareAerei", "GeneraDiscoVolante", "scegliDiscoVolante"},
    {"GeneratoreComete", "comete", "cometa", 8, 1, 7, 4, 10, "IniziaGenerareAerei", "GeneraDiscoVolante", "scegliDiscoVolante"},
    {"GeneratoreAlieni", "listaAlieni", "alieno", 0, 1, 20, 15, 35, "IniziaGenerareAlieni", "GeneraAlieni", "ScegliAlieni"},
}};

class Generatore : public eng::Behaviour {
 public:
  explicit Generatore(const MembroGeneratore& membro) : membro_(membro) {}

  float initialTime = 0;
  float spawTime = 0;
  std::vector<eng::Template> modelli;  ///< dischi / comete / listaAlieni
  eng::Template scelto;                ///< discoVolante / cometa / alieno

  void Awake() override;
  void Start() override;
  /// Start step: draws the timing and starts the repeated spawns.
  void IniziaGenerare();
  /// Spawn step: a carrier from the chosen template at the spawner's place.
  void Genera();
  /// Choice step: the template for this spawn, also kept in `scelto`.
  const eng::Template& Scegli();

  const MembroGeneratore& Membro() const { return membro_; }

 private:
  const MembroGeneratore& membro_;
};

/// The balloon spawner's static, filled by the first one made (nothing reads it).
struct GeneratoreAlieni {
  static inline eng::Ref<Generatore> current;
};

/// The explosion effect: removes itself 2 s of game time after it starts.
class Explosion : public eng::Behaviour {
 public:
  void Start() override;
};

}  // namespace zb
