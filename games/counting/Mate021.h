#pragma once
// "Mate0.2.1": a statement n > ? or n < ?, and five tiles; the child drags the one tile
// whose number makes the statement true onto the question mark.
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"

namespace zb {

class Mate021 : public eng::Behaviour {
 public:
  static eng::Ref<Mate021> current;
  int contatore = 0;
  bool fine = false;
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> segno;
  eng::Ref<eng::Object> primoNumero;
  eng::Ref<eng::Object> secondoNumero;
  std::vector<eng::Picture> elencoNumeri;
  std::vector<eng::Picture> elencoSegni;
  std::vector<eng::Color> elencoColori;
  std::vector<int> risultatiErrati;
  std::vector<int> listaNumeriMaggiore;
  std::vector<int> listaNumeriMinore;
  eng::Picture puntoInterrogativo;
  eng::AudioClip coppiaOk, sbagliato, blop, win;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3, risultato4, risultato5;
  std::vector<int> maggMin;
  int n = 0;
  int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
  int ne = 0;
  int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
  int errori = 0;
  int livelloFinito = 0;
  bool test = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Gioca();
  void TogliNumeri();
  void Partenza();
  /// The round kind from the bag; false when the round could not be drawn (logged).
  bool DeterminaSegno();
  bool Maggiore();
  bool Minore();
  void DeterminaColoreRisultati();
  void DeterminaPosizioneRisultati();
  void MostraNumeri();
  template <int K>
  void MostraRisultato();
  /// A right drop (or the debug switch): the question place shows the right number.
  void ScopriSecondoNumero();
  /// A wrong drop: one error and the wrong sound.
  void Errore();
  void AvviaEffettoStelle();
  void Next();
  void FineGioco();
  void HomeButton();

  static ServedPath Servito();
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  std::array<eng::Ref<eng::Object>, 5> Tessere() const {
    return {risultato1, risultato2, risultato3, risultato4, risultato5};
  }

 private:
  bool Confronto(bool maggiore);
};

}  // namespace zb
