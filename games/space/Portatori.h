#pragma once
// The operation carriers of the shooting games: DiscoVolante1 (saucer), Cometa1 (comet) and
// Mongolfiera (balloon). Each shows an operation that gives the controller's target number
// (a true carrier, 60 %) or misses it (false). A hit by a "Missile" explodes it and moves
// the star counter; "Distruggi" removes it silently; a "Player" trigger switches its
// collider object off for 11 s. A row of kMembriPortatore holds what differs.
#include <array>
#include <vector>

#include "common/FactorTable.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace zb {

struct MembroPortatore {
  const char* classe;
  eng::Vec2 velocita;       ///< start velocity
  const char* campoCollider; ///< the collider object's field name
  bool mongolfiera;          ///< shows a random balloon picture
};

inline constexpr std::array<MembroPortatore, 3> kMembriPortatore{{
    {"DiscoVolante1", {0, -0.5f}, "discoVolante", false},
    {"Cometa1", {0.2f, -0.7f}, "cometa", false},
    {"Mongolfiera", {0, -0.5f}, "mongolf", true},
}};

/// The factor table to 50: the shared rows to 30, then 32 to 50, with 7 x 7 fixed.
const FactorTable& TabellaFattori50();
/// The rows the table to 50 adds to the shared table to 30.
extern const std::array<FactorRow, 8> kRigheFattori50;

class Portatore : public eng::Behaviour {
 public:
  explicit Portatore(const MembroPortatore& membro) : membro_(membro) {}

  eng::Template explosion;
  eng::AudioClip esplosione;
  eng::Ref<eng::Object> PrimoNumero, SecondoNumero, Segno;
  std::vector<eng::Picture> numeri, segni;
  eng::Ref<eng::Object> collider;  ///< discoVolante / cometa / mongolf
  bool esatto = false;
  int primoNumero = 0, secondoNumero = 0;
  int segno = 0;
  int numero = 0;
  int nMax = 10;
  int nLivelloGioco = 0;
  std::vector<int> primoValore, secondoValore;
  eng::Ref<eng::Object> mongolfiera;           ///< balloon only
  std::vector<eng::Picture> listaMongolfiere;  ///< balloon only
  /// Counted once: later contacts of the same step are ignored.
  bool colpito = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(eng::Object& other) override;
  void OnTriggerEnter(eng::Object& other) override;

  void DeterminaVeroFalso();
  void DeterminaOperazioneVera();
  void DeterminaOperazioneFalsa();
  void AddizioneVera(int t);
  void SottrazioneVera(int t);
  void MoltiplicazioneVera(int t);
  void AddizioneFalsa(int t);
  void SottrazioneFalsa(int t);
  void MoltiplicazioneFalsa(int t);
  void MostraOperazione();
  void ScegliMongolfiera();
  void RiattivaCollider();

  const MembroPortatore& Membro() const { return membro_; }

 private:
  /// 0 addition, 1 subtraction, 2 multiplication, with the draw of the difficulty.
  int ScegliOperazione();
  int SpostaRisultato(int t);
  void Collider(bool on);
  const MembroPortatore& membro_;
};

}  // namespace zb
