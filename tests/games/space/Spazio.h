#pragma once
// What the shooting-game tests share: a visit of a real scene with the music playing, and
// a child who reads the carriers' operations off the screen, slides the ship or the cannon
// with a finger and presses fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/audio/AudioPlayers.h"
#include "games/space/Sparo.h"
#include "tests/support/Harness.h"

namespace spazio {

using eng::Vec2;
using zbtest::Harness;

inline zbtest::HarnessOptions Opzioni(std::uint64_t seed = 7) {
  zbtest::HarnessOptions o;
  o.seed = seed;
  return o;
}

/// The arithmetic music player, brought by the first scene of the game and started.
inline void AvviaMusica(Harness& h) {
  h.Open("Logo");
  h.Step();
  if (auto* m = zb::BGSoundScript3::Instance().get()) m->Source()->Play();
}

inline eng::AudioSource& Musica() { return *zb::BGSoundScript3::Instance().get()->Source(); }
inline eng::AudioSource& Effetti(Harness& h) { return *h.Get("effetti").GetAudio(); }

/// How many objects of this name are alive (missiles, balls, explosions).
inline int Quanti(Harness& h, const std::string& nome) {
  int n = 0;
  for (const auto* o : h.World().Objects()) n += o->Name() == nome;
  return n;
}

/// One visit of a shooting scene, opened after the start-up has left the music playing.
struct Visita {
  Harness h;
  explicit Visita(const std::string& scena, int livello = 1, std::uint64_t seed = 7, int fine = 0, int errori = 0)
      : h(Opzioni(seed)) {
    h.SetPref("livelloGioco", livello);
    h.SetPref("fineLivello3", fine);
    h.SetPref("errori4", errori);
    AvviaMusica(h);
    h.ClearWrites();
    EXPECT_TRUE(h.Open(scena));
    h.Step();
  }
  zb::SparoManager& Gioco() { return h.Script<zb::SparoManager>("gioco"); }
  int Stelle() {
    int n = 0;
    for (int i = 1; i <= 8; ++i) n += h.Shown("stella" + std::to_string(i));
    return n;
  }
  int Quanti(const std::string& nome) { return spazio::Quanti(h, nome); }
  eng::Object* Primo(const std::string& nome) {
    for (auto* o : h.World().Objects())
      if (o->Name() == nome) return o;
    return nullptr;
  }
};

/// The number a badge shows, read off its picture ("num12" is 12); -1 for anything else.
inline int Numero(const eng::Object& o) {
  const std::string& p = o.GetSprite()->picture;
  return p.rfind("num", 0) == 0 ? std::stoi(p.substr(3)) : -1;
}

/// A carrier as the child sees it.
struct Portatore {
  eng::Object* o;
  Vec2 dove;
  bool vero;       ///< its operation gives the target shown
  bool colpibile;  ///< it has not reached the shooter yet (its collider is on)
};

/// The carriers in the sky, with their operations read against the target on screen.
inline std::vector<Portatore> Cielo(Harness& h) {
  const int bersaglio = Numero(h.Get("numero"));
  std::vector<Portatore> out;
  for (auto* o : h.World().Objects()) {
    if (o->Parent() || o->Tag() != "Disco" || !o->ActiveInHierarchy() || o->IsDestroying()) continue;
    if (!o->Scripts().front()->Started()) continue;  // its operation is set when it starts
    const int a = Numero(*o->FindChild("primo")), b = Numero(*o->FindChild("secondo"));
    const std::string& s = o->FindChild("segno")->GetSprite()->picture;
    const int risultato = s == "sign_plus" ? a + b : s == "sign_minus" ? a - b : a * b;
    bool colpibile = false;
    for (auto* c : o->Children())
      if (c->GetCollider()) colpibile = c->GetCollider()->enabled;
    out.push_back({o, o->Position(), risultato == bersaglio, colpibile});
  }
  return out;
}

/// A finger on the shooter's middle slides it, in small steps so that it stays on it, to x.
inline void Sposta(Harness& h, const std::string& tiratore, float x) {
  const Vec2 p = h.Get(tiratore).Position();
  float tx = p.x;
  h.TouchDown(p);
  while (std::fabs(tx - x) > 1e-4f) {
    tx += std::clamp(x - tx, -0.25f, 0.25f);
    h.TouchMove({tx, p.y});
  }
  h.TouchUp({tx, p.y});
}

/// Where the ship must be for a missile to meet this carrier: under it, ahead of a comet's
/// rightward drift.
inline float MiraNave(Harness& h, const Portatore& p) {
  const float naso = h.Get("puntoSparo").Position().y;
  const float volo = (p.dove.y - naso) / 8.0f;
  return p.dove.x + p.o->GetBody()->Velocity().x * volo;
}

/// Where the cannon must stand for its barrel to point a little above this balloon, which
/// falls while the ball climbs and the ball drops a little on the way.
inline float MiraCannone(Harness& h, const Portatore& p) {
  const float y0 = h.Get("Cannone").Position().y, perno = h.Get("cannone").Position().y;
  const Vec2 b{p.dove.x, p.dove.y + 0.8f};
  // The barrel's down is along (x, -y0): the line from the pivot through b.
  return -y0 * b.x / (b.y - perno - y0);
}

/// Another live carrier in the way of a shot at `p` (lower, overlapping it).
inline bool Coperto(const std::vector<Portatore>& cielo, const Portatore& p, float x) {
  for (const auto& q : cielo)
    if (q.o != p.o && q.colpibile && q.dove.y < p.dove.y && std::fabs(q.dove.x - x) < 2.6f) return true;
  return false;
}

/// What became of a shot.
struct Colpo {
  bool vero;   ///< the carrier aimed at was a true one
  bool preso;  ///< and the shot took it away
};

/// One shot at the first carrier that `voluto` accepts, as the child takes it: slide the
/// shooter under or towards it, press fire, watch the projectile. Nothing when no such
/// carrier is within reach now.
inline std::optional<Colpo> Spara(Harness& h, const std::function<bool(const Portatore&)>& voluto) {
  const bool cannone = h.Find("Cannone") != nullptr;
  const std::string tiratore = cannone ? "Cannone" : "astronave";
  const float sinistra = cannone ? -8.4f : -5.6f, destra = cannone ? 8.4f : 8.0f;  // within reach
  const auto cielo = Cielo(h);
  for (const auto& p : cielo) {
    if (!p.colpibile || !voluto(p) || p.dove.y > 4.0f || p.dove.y < (cannone ? -0.5f : -1.5f)) continue;
    const float x = cannone ? MiraCannone(h, p) : MiraNave(h, p);
    if (x < sinistra || x > destra || Coperto(cielo, p, cannone ? p.dove.x : x)) continue;
    const eng::ObjectId bersaglio = p.o->Id();
    Sposta(h, tiratore, x);
    h.Tap("spara");
    const std::string proiettile = cannone ? "Palla" : "Missile";
    for (int i = 0; i < 240 && Quanti(h, proiettile) > 0; ++i) h.Step();
    return Colpo{p.vero, h.World().Resolve(bersaglio) == nullptr};
  }
  return std::nullopt;
}

/// Shoots until one false carrier has been taken away; false if none came in `secondi`.
inline bool ColpisciUnFalso(Harness& h, double secondi = 90) {
  for (int i = 0; i < int(secondi * 60); ++i) {
    const auto c = Spara(h, [](const Portatore& p) { return !p.vero; });
    if (c && c->preso) return true;
    if (!c) h.Step();
  }
  return false;
}

}  // namespace spazio
