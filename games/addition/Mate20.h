#pragma once
// "Mate2.0": an addition shown first as two groups of fish, then as numbers; the child
// taps the bubble that holds the sum. Station 1 of the addition path at easy.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"
#include "games/addition/Mate20Pesci.h"

namespace zb {

class Mate20 : public eng::Behaviour {
 public:
  eng::AudioClip win, plop, errato;
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> primoNumero, secondoNumero;
  eng::Ref<eng::Object> segno;
  // The fish, each at a fixed place; a group switches some of them on.
  eng::Ref<eng::Object> pesce1e1s, pesce1e1d;
  eng::Ref<eng::Object> pesce2e0s1, pesce2e0s2;
  eng::Ref<eng::Object> pesce0e2d1, pesce0e2d2;
  eng::Ref<eng::Object> pesce3e0s1, pesce3e0s2, pesce3e0s3;
  eng::Ref<eng::Object> pesce2e1s1, pesce2e1s2;
  eng::Ref<eng::Object> pesce1e2s1;
  eng::Ref<eng::Object> pesce0e3d1, pesce0e3d2, pesce0e3d3;
  eng::Ref<eng::Object> pesce4e0s1, pesce4e0s2, pesce4e0s3, pesce4e0s4;
  eng::Ref<eng::Object> pesce1e3d1, pesce1e3d2, pesce1e3d3;
  eng::Ref<eng::Object> pesce0e4d1, pesce0e4d2, pesce0e4d3, pesce0e4d4;
  eng::Ref<eng::Object> pesce5e0s1, pesce5e0s2, pesce5e0s3, pesce5e0s4, pesce5e0s5;
  eng::Ref<eng::Object> pesce0e5d1, pesce0e5d2, pesce0e5d3, pesce0e5d4, pesce0e5d5;
  eng::Ref<eng::Object> pesce6e0s1, pesce6e0s2, pesce6e0s3, pesce6e0s4, pesce6e0s5, pesce6e0s6;
  eng::Ref<eng::Object> pesce0e6d1, pesce0e6d2, pesce0e6d3, pesce0e6d4, pesce0e6d5, pesce0e6d6;
  eng::Ref<eng::Object> pesce7e0s1, pesce7e0s2, pesce7e0s3, pesce7e0s4, pesce7e0s5, pesce7e0s6, pesce7e0s7;
  eng::Ref<eng::Object> pesce0e7d7;
  eng::Ref<eng::Object> pesce8e0s1, pesce8e0s2, pesce8e0s3, pesce8e0s4, pesce8e0s5, pesce8e0s6, pesce8e0s7,
      pesce8e0s8;
  eng::Ref<eng::Object> pesce0e8d1, pesce0e8d2, pesce0e8d3, pesce0e8d4, pesce0e8d5, pesce0e8d6, pesce0e8d7,
      pesce0e8d8;
  eng::Ref<eng::Object> pesce10e0s1, pesce10e0s2, pesce10e0s3, pesce10e0s4, pesce10e0s5, pesce10e0s6,
      pesce10e0s7, pesce10e0s8, pesce10e0s9, pesce10e0s10;
  eng::Ref<eng::Object> pesce0e10d9, pesce0e10d10;
  eng::Ref<eng::Button> button1, button2, button3;
  eng::Ref<eng::Object> bolla1, bolla2, bolla3;
  eng::Ref<eng::Object> numeroBolla1, numeroBolla2, numeroBolla3;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  std::vector<eng::Picture> immagineNumeri;
  eng::Ref<eng::Object> oggetto;
  std::vector<int> elencoRisultati;
  std::vector<int> posizione;
  // The addend pairs of each sum N: first addends and second addends, (0, N) first.
  std::vector<int> operazione1PrimoNV, operazione1SeconNV;
  std::vector<int> operazione2PrimoNV, operazione2SeconNV;
  std::vector<int> operazione3PrimoNV, operazione3SeconNV;
  std::vector<int> operazione4PrimoNV, operazione4SeconNV;
  std::vector<int> operazione5PrimoNV, operazione5SeconNV;
  std::vector<int> operazione6PrimoNV, operazione6SeconNV;
  std::vector<int> operazione7PrimoNV, operazione7SeconNV;
  std::vector<int> operazione8PrimoNV, operazione8SeconNV;
  std::vector<int> operazione9PrimoNV, operazione9SeconNV;
  std::vector<int> operazione10PrimoNV, operazione10SeconNV;
  int v1 = 0, v2 = 0;
  int risultato = 0;
  int falso1 = 0, falso2 = 0;
  int p1 = 0, p2 = 0, p3 = 0;
  bool b1 = false, b2 = false, b3 = false;
  bool finito = false;
  int livelloFinito = 0;
  int contatoreStelle = 0;
  float intervallo1 = 2.5f, intervallo2 = 2.5f;
  bool test = false;
  int errori = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ControlloPresenzaOggetto();
  void TogliRisultati();
  void DisattivaPesci();
  void DisattivaStelle();
  void ScegliRisultato();
  void PosizionaRisultati();
  // reveal chain
  void PrimoNumero();
  void MostraPrimoNumero();
  void MostraSegno();
  void SecondoNumero();
  void MostraSecondoNumero();
  template <int K>
  void MostraRisultato();
  // answers
  void Button1();
  void Button2();
  void Button3();
  void Esatto();
  void Sbagliato();
  void Next();
  void Livello2();
  void NextLevel();
  void HomeButton();

  ServedPath Servito() const { return Serve(Station{2, 1}); }
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }

 private:
  /// The fish field bound to the object of that name, or nullptr for a name that is none.
  eng::Ref<eng::Object>* Pesce(std::string_view nome);
  /// The addend-pair lists of sum n (1..10): first addends, second addends.
  std::pair<std::vector<int>*, std::vector<int>*> Operazioni(int n);
  void Risposta(int k);
  void VerificaStelle();
  bool MostraGruppo(LatoPesci lato, int addendo);
};

}  // namespace zb
