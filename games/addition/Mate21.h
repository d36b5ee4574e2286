#pragma once
// "Mate2.1": three trucks drive in, each with a subtraction; the child drags each result
// bubble onto the truck whose difference it carries. Three deliveries win a round.
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"

namespace zb {

class Mate21 : public eng::Behaviour {
 public:
  static eng::Ref<Mate21> current;
  eng::AudioClip blop, win, esatto;
  eng::Ref<eng::Object> bolla1, bolla2, bolla3;
  std::vector<eng::Picture> immagineNumeri;
  std::vector<int> numeroImmagineCamion;
  std::vector<eng::Picture> immagineCamion;
  eng::Ref<eng::Object> number1, number2, number3, number4, number5, number6;
  eng::Ref<eng::Object> segno1, segno2, segno3;
  eng::Ref<eng::Object> effettoStella;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  int contatoreStelle = 0;
  std::vector<int> posizione;
  eng::Picture primoNumeroCamion1, secondoNumeroCamion1, primoNumeroCamion2, secondoNumeroCamion2,
      primoNumeroCamion3, secondoNumeroCamion3;
  eng::Ref<eng::Object> camion1, camion2, camion3;
  eng::Ref<eng::Object> camion01, camion02, camion03;
  eng::Ref<eng::Object> camion001, camion002, camion003;
  int v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0, v6 = 0;
  int r1 = 0, r2 = 0, r3 = 0;
  int p1 = 0, p2 = 0, p3 = 0;
  bool campanello1 = false, campanello2 = false, campanello3 = false;
  int vMax = 0;
  bool finito = false;
  eng::Ref<eng::Animator> Camion1, Camion2, Camion3;
  std::vector<int> elencoRisultati;
  std::vector<int> primoValore, secondoValore;
  int nLivelloGioco = 0;
  int livelloFinito = 0;
  eng::Ref<eng::Object> astronaveCorpo;
  eng::Ref<eng::Object> casco;
  int errori = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void CalcoloErrori();
  void ControlloLivelloFinito();
  void ControlloPresenzaOggetto();
  void DisattivaBolle();
  void IngressoCamion();
  void DeterminaRisultati();
  void DeterminaValoriRisultati();
  void ScegliOperazionePrimoCamion();
  void ScegliOperazioneSecondoCamion();
  void ScegliOperazioneTerzoCamion();
  void PosizionaRisultati();
  void AggiungiStella();
  void Gioca();
  // timed routines
  void VisualizzaBolla1();
  void VisualizzaBolla2();
  void VisualizzaBolla3();
  void CamionFuori();
  void Ricomincia();
  void FineLivello();
  void RitornaAlMenu();
  void HomeButton();

  /// The path this visit serves (from the difficulty read at scene start).
  ServedPath Servito() const;
  /// Where the bubbles rest: the same points as each member's home.
  static constexpr std::array<eng::Vec2, 3> kCaseBolle{{{-4.5f, -3.0f}, {0.0f, -3.0f}, {4.5f, -3.0f}}};
  /// Where every truck starts its drive-in, off the left edge.
  static constexpr eng::Vec2 kPartenzaCamion{-13.56f, 0.5f};

  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  std::array<eng::Ref<eng::Object>, 3> Bolle() const { return {bolla1, bolla2, bolla3}; }
  std::array<eng::Ref<eng::Object>, 3> Camion() const { return {camion1, camion2, camion3}; }
  std::array<eng::Ref<eng::Animator>, 3> Animazioni() const { return {Camion1, Camion2, Camion3}; }

 private:
  void MostraStelle();
  /// The round's loads: the flags cleared, the trucks' pictures, the differences and their
  /// subtractions, then the bubbles' reveal.
  void CaricaCamion();
  /// One truck's subtraction with difference `d`: minuend and subtrahend, and their pictures.
  void ScegliOperazione(int d, int& minuendo, int& sottraendo, eng::Picture& primo, eng::Picture& secondo,
                        const eng::Ref<eng::Object>& numeroPrimo, const eng::Ref<eng::Object>& numeroSecondo);
};

}  // namespace zb
