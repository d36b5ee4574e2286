#pragma once
// The pairs game of each memory level: Memory2Manager ("Memory1.0", 6 cards),
// Memory1Manager ("Memory2.0", 12) and GameManagerMemory ("Memory3.0", 18). One
// implementation; what differs between the three is one row of kMembriCoppie. Cards are
// numbered 1..N in the scene ("immagine01", "sfondo01", "button1", handler "Pulsante1",
// routine "Gira1") and held here in arrays indexed from 0.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Registry.h"

namespace zb {

/// How a member refills its picture pool at the round set-up.
enum class Rabbocco {
  QuandoVuoto,    ///< only an empty pool, with 0..pool-1
  SottoUnaMano,   ///< fewer than one round's pictures left: emptied, then 0..pool-1
};

/// One member of the family.
struct MembroCoppie {
  const char* classe;
  int carte;                  ///< N
  int immagini;               ///< pool size and the least length of `allImages`
  Rabbocco rabbocco;
  double attesa;              ///< IniziaDopo
  std::array<const char*, 2> sfondi;  ///< puzzle objects shown at every stage (nullptr: none)
  std::array<const char*, 5> pezzi;   ///< in stage order
  const char* scenaSuccessiva;
};

inline constexpr std::array<MembroCoppie, 3> kMembriCoppie{{
    {"Memory2Manager", 6, 54, Rabbocco::QuandoVuoto, 0.5, {"sfondoPuzzle", nullptr},
     {"orso", "alberi", "cervo", "casa", "pupazzo"}, "Memory1.1"},
    {"Memory1Manager", 12, 50, Rabbocco::SottoUnaMano, 0.5, {"sfondo", nullptr},
     {"bimbo", "mammut", "mamma", "neonato", "babbo"}, "Memory2.1"},
    {"GameManagerMemory", 18, 54, Rabbocco::QuandoVuoto, 1.0, {"sfondo", "elementiMare"},
     {"pesce", "pesce1", "pesce2", "pesce3", "granchio"}, "Memory3.1"},
}};

class CoppieManager : public eng::Behaviour {
 public:
  static constexpr int kMaxCarte = 18;
  explicit CoppieManager(const MembroCoppie& membro);

  // Scene data.
  float tempo = 0.3f;
  eng::AudioClip click, coppiaOk, vittoria, livelloBonus;
  std::vector<eng::Picture> allImages;
  std::array<eng::Ref<eng::Object>, kMaxCarte> immagine;  ///< faces
  std::array<eng::Ref<eng::Object>, kMaxCarte> sfondo;    ///< covers
  std::array<eng::Ref<eng::Button>, kMaxCarte> button;
  eng::Ref<eng::Button> home, ritorna;
  eng::Ref<eng::Object> effettoSteffa;
  std::array<eng::Ref<eng::Object>, 2> sfondiPuzzle;
  std::array<eng::Ref<eng::Object>, 5> pezzi;

  // Game state.
  std::vector<int> nImages;
  std::vector<int> numeri;
  std::vector<int> valore;
  std::vector<eng::Picture> lista1, array1, listaFinale;
  std::array<int, kMaxCarte> v{};
  std::array<bool, kMaxCarte> tasto{};
  bool primaCarta = false;
  int valore1 = 0, valore2 = 0;
  eng::Ref<eng::Object> elemento, pippo, elemento2, pippo2;
  eng::Ref<eng::Button> pluto1, pluto2;
  int contatore = 0;
  int npartite = 3;
  int cambioGioco = 5;
  bool finito = false;
  /// The return button has been pressed at this stage; re-armed when the next stage opens.
  bool ritornoPremuto = false;

  void Awake() override;
  void Start() override;

  void NuovoTurno();
  void Inizia();
  void Gira(int k);
  void Pulsante(int k);
  void VerificaCarteUguali();
  void GiraLeCarte();
  void TogliLeCarte();
  void RiprendiBaseMusica();
  void FinePartita();
  void Ritorna();
  void ChiudiPuzzle();
  void HomeButton();
  void ControlloTastiAttivi();
  void disabilitaCarte();
  void AbilitaCarte();
  void DisabilitaImmagini();
  void DisattivaOggettiPuzzle();

  const MembroCoppie& Membro() const { return membro_; }
  int N() const { return membro_.carte; }
  int P() const { return membro_.carte / 2; }

 private:
  void Rabbocca();
  void TappaPremio();
  const MembroCoppie& membro_;
};

}  // namespace zb
