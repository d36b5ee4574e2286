#pragma once
// The countdown game frame: a game to be won within 60 s that keep running through every
// round, bonus clocks worth 5 or 10 s on some answers, a correct banner for each right
// answer, a lose panel whose restart plays the game again in the same scene, and a split
// error tally, so a lost attempt costs nothing. A controller derives from CountdownGame,
// binds the frame's fields with DescriviCountdown and supplies its rounds through the
// hooks at the bottom (Mate24 is the model):
//   creation  `current`; the answers' round-start positions, recorded once
//   Start     the scene start: keys, texts, story object, Resetta, 60 s
//   Update    the countdown, the right answer counted, the star row
//   round     Resetta -> Gioca -> RitardaPartenza (SetUpRound) -> VisualizzaVaso4..8
//   right     AvviaAnimazione: ShowRightAnswer, the banner, TogliAggiungiSecondi, AvviaReset
//   time-out  HaiPerso; then Ricomincia or HomeButton
// The answers are GatedAnswer members numbered 4 to 8, as their classes are. A round played
// on an operation with a missing term comes ready in TermineMancante.h.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/ServedPath.h"
#include "common/StarRowFields.h"
#include "common/countdown/AttemptSteps.h"
#include "engine/Registry.h"

namespace zb {

class GatedAnswer;

/// The answer number k (4..8) of the vase a single bonus clock lands on, for the second draw
/// e (0..99): 20 in 100 each.
int VasoUnCronometro(int e);
/// The two answer numbers that two bonus clocks land on, for the second draw e (0..99):
/// each of the ten pairs 10 in 100.
std::array<int, 2> VasiDueCronometri(int e);
/// The countdown label for `seconds` left: rounded to the nearest whole second, halves away
/// from zero, written from the integer (so a time just below 0 reads "0", never "-0").
/// Writes into `out` (a label's text, set on every frame).
void TestoCountdown(float seconds, std::string& out);

/// Where two countdown games differ in the frame itself.
struct VariantiCountdown {
  /// The scene start (and so each restart) hides the lose panel, the banner, the bonus
  /// label and the star effect; otherwise the game hides them once, at creation
  /// (NascondiPannelli).
  bool nascondeAllaPartenza = true;
  /// A countdown that compares with nothing (not a number) writes "Errore".
  bool rigaErrore = true;
};

class CountdownGame : public eng::Behaviour {
 public:
  static constexpr int kPrimaRisposta = 4, kUltimaRisposta = 8;
  static constexpr float kTempoPartita = 60;
  static constexpr eng::Color kRosso{1, 0, 0, 1};

  explicit CountdownGame(const FrameAudio& audio, VariantiCountdown varianti = {})
      : audio_(audio), varianti_(varianti) {}

  eng::Ref<eng::Text> aggiungiSecondi;
  eng::Ref<eng::Text> giustoText;
  eng::Ref<eng::Text> haiPersoText, ricominciaText;
  eng::AudioClip haiPerso, win, youWin;
  eng::AudioClip tassello;
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> quartoOrologio, quintoOrologio, sestoOrologio, settimoOrologio, ottavoOrologio;
  eng::Ref<eng::Object> quartoNumeroOrologio, quintoNumeroOrologio, sestoNumeroOrologio, settimoNumeroOrologio,
      ottavoNumeroOrologio;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  std::vector<eng::Picture> elencoNumeriColorati;
  eng::Ref<eng::Object> pannello;
  int livelloFinito = 0;
  int pippo = 1;
  bool giusto = false;
  int contatore = 0;
  float tempoCorrente = kTempoPartita;
  eng::Ref<eng::Text> countDownText;
  bool gameOver = false;
  bool haiVinto = false;
  eng::Ref<eng::Animator> orologio;
  eng::Ref<eng::Animator> dondolamentoOrologio;
  eng::Ref<eng::Object> _orologio;
  eng::Color coloreNumeroOrologio;
  int linguaGioco = 0;
  int nLivelloGioco = 0;
  int erroriP = 0;
  int errori = 0;
  /// Raised by each restart: the timed steps started in an earlier attempt do nothing.
  int tentativo = 0;

  /// The scene start.
  void Start() override;
  /// The frame step: countdown, right answer, hidden clock once won, star row.
  void Update() override;

  // scene start
  void ControlloLivelloFinito();
  void CalcoloErrori();
  void DeterminaLinguaGioco();
  void ResettaStelle();
  // buttons
  void Ricomincia();
  void HomeButton();
  // time-out
  void HaiPerso();
  void RiprendiAudio();
  // right answer
  void AvviaAnimazione();
  void TogliAggiungiSecondi();
  void AvviaReset();
  /// The game's end once won, else the next round's set-up.
  void Gioca();
  void RitardaPartenza();
  template <int K>
  void VisualizzaVaso();
  // game's end
  void FinePartita();
  void AttesaPostVittoria();
  void RitornaAlSentiero();
  /// One wrong answer in this attempt.
  void SommaErrori() { errori = SaturatingAdd(errori, 1); }

  // round helpers the games call from their set-up and reset
  void DeterminaNumeroRisultatiCorretti();
  void DeterminaCronometriAttivi();
  void AttivoUnCronometro(int e);
  void AttivoDueCronometri(int e);
  /// Hides the five bonus clocks.
  void DisattivaCronometri();
  /// Clears the five answers' clock flags.
  void AzzeraCronometri();
  /// Closes (Disattiva) or opens (Riattiva) the five answers' input gates.
  void DisattivaCollider();
  void RiattivaCollider();
  /// Switches the colliders of the five answers' objects on.
  void AccendiCollider();
  /// Hides the lose panel, the banner, the bonus label and the star effect.
  void NascondiPannelli();

  const FrameAudio& Audio() const { return audio_; }
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  eng::Ref<eng::Object> Orologio(int k) const;
  eng::Ref<eng::Object> NumeroOrologio(int k) const;

  // --- what each game supplies ----------------------------------------------------------
  /// The path this visit serves, from `nLivelloGioco`.
  virtual ServedPath Servito() const = 0;
  /// Shows or hides the story object(s) (scene start).
  virtual void ControlloPresenzaOggetto() = 0;
  /// The round reset: hides the round, answers home, clocks off, gates closed; ends with Gioca.
  virtual void Resetta() = 0;
  /// The set-up after RitardaPartenza's wait (the answers' colliders are already on); it
  /// calls DeterminaNumeroRisultatiCorretti and DeterminaCronometriAttivi at its points and
  /// ends by showing the operation and starting "VisualizzaVaso4".
  virtual void SetUpRound() = 0;
  /// The round's right-answer display, before the banner.
  virtual void ShowRightAnswer() = 0;
  /// What the time-out hides.
  virtual void HideRound() = 0;
  /// Answer k (4..8), through its class's `current`; nullptr when it is gone.
  virtual GatedAnswer* Answer(int k) const = 0;
  /// The object of answer k (4..8), shown by its reveal step.
  virtual eng::Ref<eng::Object> AnswerObject(int k) const = 0;

 protected:
  /// Starts a timed step of the current attempt.
  void Avvia(std::string_view routine);
  /// The step now due was started in the current attempt.
  bool DiQuestoTentativo(std::string_view routine) { return steps_.Current(routine, tentativo); }

 private:
  void SceneStart();
  void Countdown();
  void ValoreBonus(int k);
  void AttivaCronometro(int k);

  const FrameAudio& audio_;
  VariantiCountdown varianti_;
  AttemptSteps steps_;
};

/// The routine names of the reveal steps of answers 4..8.
inline constexpr std::array<const char*, 5> kVisualizzaVaso{"VisualizzaVaso4", "VisualizzaVaso5", "VisualizzaVaso6",
                                                            "VisualizzaVaso7", "VisualizzaVaso8"};

/// Binds the frame's scene fields and declares its handlers, timed steps and triggers on a
/// game class T derived from CountdownGame.
template <class T>
void DescriviCountdown(eng::ClassDef<T>& c) {
  using B = CountdownGame;
  using ZbSelf = B;  // the frame's members, bound on T
  auto campo = [&c]<class M>(const char* name, M B::* m) -> eng::ClassDef<T>& {
    return c.Field(name, static_cast<M T::*>(m));
  };
  auto figure = [&c]<class M>(const char* name, M B::* m) -> eng::ClassDef<T>& {
    return c.Field(name, static_cast<M T::*>(m), eng::AsPicture{}, eng::Required);
  };
  auto suono = [&c]<class M>(const char* name, M B::* m) -> eng::ClassDef<T>& {
    return c.Field(name, static_cast<M T::*>(m), eng::AsClip{}, eng::Required);
  };
  campo(ZB_MEMBER(aggiungiSecondi));
  campo(ZB_MEMBER(giustoText));
  campo(ZB_MEMBER(haiPersoText));
  campo(ZB_MEMBER(ricominciaText));
  suono(ZB_MEMBER(haiPerso));
  suono(ZB_MEMBER(win));
  suono(ZB_MEMBER(youWin));
  suono(ZB_MEMBER(tassello));
  campo(ZB_MEMBER(effettoStelle));
  campo(ZB_MEMBER(quartoOrologio));
  campo(ZB_MEMBER(quintoOrologio));
  campo(ZB_MEMBER(sestoOrologio));
  campo(ZB_MEMBER(settimoOrologio));
  campo(ZB_MEMBER(ottavoOrologio));
  campo(ZB_MEMBER(quartoNumeroOrologio));
  campo(ZB_MEMBER(quintoNumeroOrologio));
  campo(ZB_MEMBER(sestoNumeroOrologio));
  campo(ZB_MEMBER(settimoNumeroOrologio));
  campo(ZB_MEMBER(ottavoNumeroOrologio));
  BindStarRow(c);
  figure(ZB_MEMBER(elencoNumeriColorati));
  campo(ZB_MEMBER(pannello));
  campo(ZB_MEMBER(countDownText));
  campo(ZB_MEMBER(orologio));
  campo(ZB_MEMBER(dondolamentoOrologio));
  campo(ZB_MEMBER(_orologio));
  campo(ZB_MEMBER(coloreNumeroOrologio));
  // Element 0 shows 5 s, element 1 shows 10 s.
  c.Length("elencoNumeriColorati", 2);
  c.Triggers("orologio", {"ingrandimento"});
  c.Handler("Ricomincia", &T::Ricomincia);
  c.Handler("HomeButton", &T::HomeButton);
  c.Routine("RiprendiAudio", 2.6, &T::RiprendiAudio);
  c.Routine("TogliAggiungiSecondi", 1.5, &T::TogliAggiungiSecondi);
  c.Routine("AvviaReset", 2.3, &T::AvviaReset);
  c.Routine("RitardaPartenza", 0.8, &T::RitardaPartenza);
  c.Routine(kVisualizzaVaso[0], 0.4, &T::template VisualizzaVaso<4>);
  c.Routine(kVisualizzaVaso[1], 0.4, &T::template VisualizzaVaso<5>);
  c.Routine(kVisualizzaVaso[2], 0.4, &T::template VisualizzaVaso<6>);
  c.Routine(kVisualizzaVaso[3], 0.4, &T::template VisualizzaVaso<7>);
  c.Routine(kVisualizzaVaso[4], 0.4, &T::template VisualizzaVaso<8>);
  c.Routine("FinePartita", 0.8, &T::FinePartita);
  c.Routine("AttesaPostVittoria", 2.5, &T::AttesaPostVittoria);
}

}  // namespace zb
