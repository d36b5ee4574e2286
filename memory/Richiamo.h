#pragma once
// The recall game that ends each memory level: Manager12 ("Memory1.1", 6 cards, 3 picture
// cards from 20 fixed layouts), Manager22 ("Memory2.1") and GameManager32 ("Memory3.1"),
// 12 cards with 4 picture cards from a shuffled slot list. One implementation; a row of
// kMembriRichiamo holds what differs. Cards are numbered 1..N in the scene ("immagine1",
// "sfondo1", "carta1", "button1", handler "Button1", routine "MostraCarta1").
#include <array>
#include <vector>

#include "engine/Registry.h"

namespace zb {

struct MembroRichiamo {
  const char* classe;
  int carte;       ///< N
  int figure;      ///< picture cards per round, and the found count that wins
  bool schemi;     ///< picture cards from the layout bag (else from the slot list)
  std::array<const char*, 2> sfondi;  ///< puzzle objects shown at every stage
  std::array<const char*, 5> pezzi;   ///< in stage order
};

inline constexpr std::array<MembroRichiamo, 3> kMembriRichiamo{{
    {"Manager12", 6, 3, true, {"sfondo", "barca"}, {"faro", "bambino", "sdraio", "palla", "stella"}},
    {"Manager22", 12, 4, false, {"sfondo", "mongolfiereMobili"},
     {"mongolfiera1", "casa", "arcobaleno", "alberi", "mongolfiera2"}},
    {"GameManager32", 12, 4, false, {"sfondo", "mongolfiereMobili"},
     {"mongolfiera1", "casa", "arcobaleno", "alberi", "mongolfiera2"}},
}};

/// The 20 ways of choosing 3 of 6 cards, in their fixed order: layout v + 1 is row v,
/// and element k - 1 set makes card k a picture card.
inline constexpr std::array<std::array<bool, 6>, 20> kSchemi{{
    {1, 1, 1, 0, 0, 0},  // 1: 1 2 3
    {1, 1, 0, 1, 0, 0},  // 2: 1 2 4
    {1, 1, 0, 0, 1, 0},  // 3: 1 2 5
    {1, 1, 0, 0, 0, 1},  // 4: 1 2 6
    {1, 0, 1, 1, 0, 0},  // 5: 1 3 4
    {1, 0, 1, 0, 1, 0},  // 6: 1 3 5
    {1, 0, 1, 0, 0, 1},  // 7: 1 3 6
    {1, 0, 0, 0, 1, 1},  // 8: 1 5 6
    {1, 0, 0, 1, 0, 1},  // 9: 1 4 6
    {1, 0, 0, 1, 1, 0},  // 10: 1 4 5
    {0, 1, 1, 1, 0, 0},  // 11: 2 3 4
    {0, 1, 1, 0, 1, 0},  // 12: 2 3 5
    {0, 1, 1, 0, 0, 1},  // 13: 2 3 6
    {0, 1, 0, 0, 1, 1},  // 14: 2 5 6
    {0, 1, 0, 1, 0, 1},  // 15: 2 4 6
    {0, 1, 0, 1, 1, 0},  // 16: 2 4 5
    {0, 0, 0, 1, 1, 1},  // 17: 4 5 6
    {0, 0, 1, 0, 1, 1},  // 18: 3 5 6
    {0, 0, 1, 1, 0, 1},  // 19: 3 4 6
    {0, 0, 1, 1, 1, 0},  // 20: 3 4 5
}};

class RichiamoManager : public eng::Behaviour {
 public:
  static constexpr int kMaxCarte = 12;
  static constexpr int kImmagini = 54;
  explicit RichiamoManager(const MembroRichiamo& membro);

  // Scene data.
  eng::AudioClip clic, coppiaOk, perso, vittoria, livelloBonus, livelloCompleto;
  std::vector<eng::Picture> allImages;
  float tempoEsposizione = 3;
  eng::Ref<eng::Object> effettoStelle, livelloCompletato;
  std::array<eng::Ref<eng::Object>, kMaxCarte> immagine;  ///< faces
  std::array<eng::Ref<eng::Object>, kMaxCarte> sfondo;    ///< covers
  std::array<eng::Ref<eng::Object>, kMaxCarte> carta;     ///< backs
  std::array<eng::Ref<eng::Button>, kMaxCarte> button;
  std::array<eng::Ref<eng::Object>, 2> sfondiPuzzle;
  std::array<eng::Ref<eng::Object>, 5> pezzi;
  eng::Ref<eng::Button> ritorna, home;

  // Game state.
  std::vector<int> nImmagie;
  eng::Picture sprite;
  int rand = 0;
  std::vector<int> n;        ///< slot list (12-card members)
  std::vector<int> numeri;   ///< layout bag (Manager12)
  std::array<bool, 6> schemaX{};
  int nSchema = 0;
  std::array<bool, kMaxCarte> figura{};  ///< card k + 1 is a picture card this round
  int variabile = 0;
  int contatore = 0;
  bool finito = false;
  /// The return button has been pressed at this stage; re-armed when the next stage opens.
  bool ritornoPremuto = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void DeterminaSchema();
  void SistemaCarte();
  void MostraCarta(int k);
  void ScopriCarte();
  void CopriCarte();
  void RiscopriCarte();
  void PremiCarta(int k);
  void Sbagliato();
  void Ricomincia();
  void Gioca();
  void Ritorna();
  void RitornaDopo();
  void HomeButton();
  void AbbassaLayer();
  void AlzaLayer();
  void AbilitaButtons();
  void DisabilitaButtons();
  void DisabilitaCarte();
  void DisattivaElementiPuzzle();

  const MembroRichiamo& Membro() const { return membro_; }
  int N() const { return membro_.carte; }

 private:
  void PescaImmagine();
  void TappaPremio(int tappa);
  void Strati(std::size_t k, int ordine);
  const MembroRichiamo& membro_;
};

}  // namespace zb
