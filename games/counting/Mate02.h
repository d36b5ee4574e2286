/*
 * Declares a script whose two kinds of round share one set of fields. Some fields therefore change
 * meaning with the difficulty, and a change made for one kind must be checked against the other.
 * The public methods are mostly steps that the source file chains together by name.
 */
#pragma once
// "Mate0.2": drag a number's two neighbours onto their slots below hard; at hard press the
// frame whose multiplication gives the shown product.
#include <array>
#include <initializer_list>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"

namespace zb {

class Mate02 : public eng::Behaviour {
 public:
  // The first instance to wake, through which other objects can reach the running game.
  static eng::Ref<Mate02> current;
  int contatore = 0;
  bool fine = false;
  // Neighbours found in this round; 2 ends it.
  int dueGiuste = 0;
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> cornice1, cornice2;
  std::vector<eng::Picture> elencoCornici;
  std::vector<eng::Color> elencoColori;
  std::vector<int> num;
  std::vector<int> listaPosizioni;
  eng::Ref<eng::Object> moltiplicando1, moltiplicatore2;
  eng::Ref<eng::Object> moltiplicando3, moltiplicatore4;
  eng::Ref<eng::Object> segno1, segno2;
  eng::Ref<eng::Button> button1, button2;
  eng::Ref<eng::Object> numero;
  eng::Ref<eng::Object> numeroPrecedente, numeroSuccessivo;
  std::vector<eng::Picture> elencoNumeri;
  std::vector<int> listaNumeri;
  std::vector<int> numeri;
  eng::Picture puntoInterrogativo;
  eng::AudioClip coppiaOk, sbagliato, blop, win;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3, risultato4, risultato5;
  // Products not yet asked in this visit; one leaves the bag per product round.
  std::vector<int> risultati;
  // The factor table is the shared constant one (TabellaFattori30), not per-visit lists.
  int n = 0;
  // The number after n in a neighbours round, the wrong product in a product round.
  int nS = 0;
  int nP = 0;
  int r3 = 0, r4 = 0, r5 = 0;
  // Tile codes 0 to 4 in a neighbours round. In a product round p1 and p2 are the factors of the
  // right product, p3 and p4 those of the wrong one, and p5 is not used.
  int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
  bool test1 = false, test2 = false;
  // Tag per tile: 1 for the previous number, 2 for the next one, 0 for a wrong one.
  int mate001 = 0, mate002 = 0, mate003 = 0, mate004 = 0, mate005 = 0;
  int errori = 0;
  int livelloFinito = 0;
  int nLivelloGioco = 0;
  // The frame with the right multiplication, 1 or 2; 0 until a product round has been set up.
  int moltiplicazione = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void DeterminaFinito();
  void DeterminaErrori();
  void Gioca();
  // neighbours round
  void Partenza();
  void DeterminaNumero();
  void DeterminaRisultati();
  void DeterminaPosizioneRisultati();
  void MostraNumeri();
  // Defined in the source file, so it can be used there for K from 1 to 5; another source file
  // could not instantiate it for a new K.
  template <int K>
  void MostraRisultato();
  // product round
  void Partenza2();
  void SceltaCornice();
  void DeterminaRisultato();
  void DeterminaRisultatoErrato();
  void DeterminaOperazioniGiusta();
  void DeterminaOperazioniSbagliata();
  void AssegnaValori();
  void MostraNumero();
  void MostraCornice1();
  void MostraCornice2();
  // answers
  void ScopriNumeroPrecedente();
  void ScopriNumeroSuccessivo();
  void Errore();
  void Button1();
  void Button2();
  void ProssimaOperazione();
  void AvviaEffettoStelle();
  void Next();
  void ControlloStelle();
  void TogliNumeri();
  void FineGioco();
  void HomeButton();

  ServedPath Servito() const;
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  // Tile k is element k - 1, the same order the tags and codes follow.
  std::array<eng::Ref<eng::Object>, 5> Tessere() const {
    return {risultato1, risultato2, risultato3, risultato4, risultato5};
  }

 private:
  bool Difficile() const;
  int& TagTessera(int k);
  void Stile(const eng::Ref<eng::Object>& cornice, std::initializer_list<const eng::Ref<eng::Object>*> parti, int stile);
};

}  // namespace zb
