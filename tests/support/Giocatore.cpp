#include "tests/support/Giocatore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/PictureCatalogue.h"

namespace zbtest {

namespace {

const eng::PictureCatalogue& Catalogo() {
  static const eng::PictureCatalogue catalogo = [] {
    eng::PictureCatalogue c;
    c.LoadFolder(std::filesystem::path(ZB_SOURCE_DIR) / "assets" / "pictures");
    return c;
  }();
  return catalogo;
}

bool Mostrato(Harness& h, const std::string& name) {
  const eng::Object* o = h.Find(name);
  return o && o->ActiveInHierarchy();
}

// The signs as the pictures draw them.
const std::string kPiu = "+", kMeno = "\u2212", kPer = "\u00d7", kMinore = "<", kMaggiore = ">", kUguale = "=",
                  kDomanda = "?";

// The pictures of "true" and "false" answers: a tick and a cross, whatever the game.
bool DiceVero(const std::string& figura) {
  return figura == "m031_vero" || figura == "m201_vero" || figura == "m301_giusto";
}
bool DiceFalso(const std::string& figura) {
  return figura == "m031_falso" || figura == "m201_falso" || figura == "m301_sbagliato";
}

std::string N(const char* stem, int k) { return stem + std::to_string(k); }

std::string VedeSu(const eng::Object* o) {
  if (!o || !o->ActiveInHierarchy()) return "";
  eng::Picture figura;
  if (auto* s = o->GetSprite(); s && s->enabled && s->visible) figura = s->picture;
  else if (auto* i = o->GetImage(); i && i->enabled) figura = i->picture;
  else if (auto* b = o->GetButton(); b && b->enabled) figura = b->picture;
  const eng::PictureEntry* e = Catalogo().Find(figura);
  return e && !e->label.empty() ? e->label : figura;
}

int NumeroDi(const std::string& s) {
  if (s.empty() || s.size() > 4 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(s);
}

}  // namespace

std::string Vede(Harness& h, const std::string& name) { return VedeSu(h.Find(name)); }

int Numero(Harness& h, const std::string& name) { return NumeroDi(Vede(h, name)); }

bool Premibile(Harness& h, const std::string& name) {
  const eng::Object* o = h.Find(name);
  const eng::Button* b = o ? o->GetButton() : nullptr;
  return b && o->ActiveInHierarchy() && b->enabled && b->interactable;
}

// ---- the strategies -------------------------------------------------------------------

/// One way of playing one game. A fresh one plays each visit of its scene.
class Strategia {
 public:
  virtual ~Strategia() = default;
  /// One look at the screen: acts (a tap or a drag, which take frames of their own) and
  /// returns true, or returns false to let a frame pass.
  virtual bool Guarda(Giocatore& g) = 0;
  /// The game has ended on screen without loading another scene.
  virtual bool Finita(Harness&) { return false; }
};

namespace {

using Mossa = std::function<void()>;

/// The child's choice among what the screen allows now: a due mistake first, when one
/// can be made, else the right move, else nothing yet. True when it moved; `eraGiusta`,
/// when given, tells whether that was the right move.
bool Scegli(Giocatore& g, const Mossa& giusta, const std::vector<Mossa>& sbagliate, bool* eraGiusta = nullptr) {
  const bool sbaglia = g.DeveSbagliare() && !sbagliate.empty();
  if (eraGiusta) *eraGiusta = !sbaglia;
  if (sbaglia) {
    sbagliate.front()();
    g.HaSbagliato();
    return true;
  }
  if (!giusta) return false;
  giusta();
  return true;
}

/// Taps, among the usable buttons, the one `giusto` says is right.
bool TappaTra(Giocatore& g, const std::vector<std::string>& bottoni, const std::function<bool(const std::string&)>& giusto,
              bool* eraGiusta = nullptr) {
  Mossa giusta;
  std::vector<Mossa> sbagliate;
  for (const std::string& b : bottoni) {
    if (!Premibile(g.H(), b)) continue;
    Mossa m = [&g, b] { g.H().Tap(b); };
    if (giusto(b)) giusta = m;
    else sbagliate.push_back(m);
  }
  return Scegli(g, giusta, sbagliate, eraGiusta);
}

/// Can be picked up: shown, with its collider on.
bool Trascinabile(Harness& h, const std::string& name) {
  const eng::Object* o = h.Find(name);
  return o && o->ActiveInHierarchy() && o->GetCollider() && o->GetCollider()->enabled;
}

bool Vicini(eng::Vec2 a, eng::Vec2 b, float d = 0.3f) { return (a - b).Length() < d; }

// Counting games: count the pictures, tap the number that says how many.
class Conta : public Strategia {
  bool risposto_ = false;

 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const std::vector<std::string> bottoni = {"button1", "button2", "button3"};
    // After the right number the people game leaves the other two usable until the next
    // round switches all three off.
    if (std::none_of(bottoni.begin(), bottoni.end(), [&](const std::string& b) { return Premibile(h, b); }))
      risposto_ = false;
    if (risposto_) return false;
    int n = 0;
    for (int k = 1; k <= 10; ++k) n += Mostrato(h, N("fiore", k));
    bool giusto = false;
    const bool mosso =
        TappaTra(g, bottoni, [&](const std::string& b) { return Numero(h, "numero" + b.substr(6)) == n; }, &giusto);
    risposto_ = mosso && giusto;
    return mosso;
  }
};

// "Mate0.1": tap the child who carries the number missing from the row.
class NumeroMancante : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    int posto = 0, primo = -1;
    for (int k = 1; k <= 4; ++k) {
      const std::string v = Vede(h, N("numero", k));
      if (v.empty()) return false;
      if (v == kDomanda) posto = k;
      else if (primo < 0) primo = Numero(h, N("numero", k)) - (k - 1);
    }
    if (posto == 0) return false;
    const int mancante = primo + posto - 1;
    return TappaTra(g, {"button1", "button2", "button3"},
                    [&](const std::string& b) { return Numero(h, "numeroBambino" + b.substr(6)) == mancante; });
  }
};

// "Mate0.1.1": compare two numbers with <, = or >; at hard, pick the bubble with the product.
class ConfrontoEProdotto : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const std::vector<std::string> bottoni = {"button1", "button2", "button3"};
    if (Mostrato(h, "bolla1")) {
      const int p = Numero(h, "moltiplicazionePrimoNumero") * Numero(h, "moltiplicazioneSecondoNumero");
      return TappaTra(g, bottoni, [&](const std::string& b) { return Numero(h, "numero" + b.substr(6)) == p; });
    }
    const int a = Numero(h, "primoNumero"), b = Numero(h, "secondoNumero");
    if (a < 0 || b < 0) return false;
    const std::string segno = a < b ? kMinore : a == b ? kUguale : kMaggiore;
    return TappaTra(g, bottoni, [&](const std::string& t) { return Vede(h, t) == segno; });
  }
};

/// Drags, among the shown tiles that lie on no slot, the one `giusta` says is right onto
/// `casella`; a mistake goes there too.
bool TrascinaTra(Giocatore& g, const std::vector<std::string>& tessere, const std::function<bool(int)>& giusta,
                 eng::Vec2 casella, const std::vector<eng::Vec2>& caselle) {
  Harness& h = g.H();
  Mossa giusto;
  std::vector<Mossa> sbagliate;
  for (const std::string& t : tessere) {
    if (!Trascinabile(h, t)) continue;
    const eng::Vec2 p = h.Get(t).Position();
    if (std::any_of(caselle.begin(), caselle.end(), [&](eng::Vec2 c) { return Vicini(p, c); })) continue;
    Mossa m = [&g, t, casella] { g.Trascina(t, casella); };
    if (giusta(Numero(h, t))) giusto = m;
    else sbagliate.push_back(m);
  }
  return Scegli(g, giusto, sbagliate);
}

const std::vector<std::string> kCinqueTessere = {"risultato1", "risultato2", "risultato3", "risultato4", "risultato5"};

// "Mate0.2": drag both neighbours of n onto their slots; at hard, press the frame whose
// multiplication gives the product.
class ViciniEProdotti : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const int n = Numero(h, "numero");
    if (n < 0) return false;
    if (Mostrato(h, "cornice1") && Mostrato(h, "cornice2")) {
      const int p1 = Numero(h, "moltiplicando1") * Numero(h, "moltiplicatore2");
      return TappaTra(g, {"button1", "button2"}, [&](const std::string& b) { return (b == "button1") == (p1 == n); });
    }
    const bool prima = Vede(h, "numeroPrecedente") == kDomanda, dopo = Vede(h, "numeroSuccessivo") == kDomanda;
    if (!prima && !dopo) return false;
    const eng::Vec2 sinistra = h.Get("numeroPrecedente").Position(), destra = h.Get("numeroSuccessivo").Position();
    // The number before first, while its slot is empty; then the number after.
    const int cercato = prima ? n - 1 : n + 1;
    return TrascinaTra(
        g, kCinqueTessere, [&](int v) { return v == cercato; }, prima ? sinistra : destra, {sinistra, destra});
  }
};

// "Mate0.2.1": drag the tile that makes n > ? or n < ? true onto the question mark.
class MaggioreMinore : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const int n = Numero(h, "primoNumero");
    const std::string segno = Vede(h, "segno");
    if (n < 0 || Vede(h, "secondoNumero") != kDomanda || (segno != kMaggiore && segno != kMinore)) return false;
    const eng::Vec2 casella = h.Get("secondoNumero").Position();
    return TrascinaTra(
        g, kCinqueTessere, [&](int v) { return segno == kMaggiore ? n > v : n < v; }, casella, {casella});
  }
};

// "Mate0.3.1": tap the child whose mark makes a ? b = r true; at hard, the child who says
// whether a × b = c is true.
class SegnoOVerita : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const int a = Numero(h, "primoNumero"), b = Numero(h, "secondoNumero"), r = Numero(h, "risultato");
    const std::string segno = Vede(h, "segno");
    if (a < 0 || b < 0 || r < 0) return false;
    std::function<bool(const std::string&)> giusto;
    if (segno == kDomanda) {
      const std::string serve = a + b == r ? kPiu : kMeno;
      giusto = [&h, serve](const std::string& t) { return Vede(h, "segnoBambino" + t.substr(6)) == serve; };
    } else if (segno == kPer) {
      const bool vero = a * b == r;
      giusto = [&h, vero](const std::string& t) {
        const std::string m = Vede(h, "segnoBambino" + t.substr(6));
        return vero ? DiceVero(m) : DiceFalso(m);
      };
    } else {
      return false;
    }
    return TappaTra(g, {"button1", "button2"}, giusto);
  }
};

// "Mate1.1.0" and "Mate1.1.1": press the sign that belongs in the empty bubble.
class SegnoMancante : public Strategia {
  const int bottoni_;

 public:
  explicit SegnoMancante(int bottoni) : bottoni_(bottoni) {}
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const int a = Numero(h, "primoNumero"), b = Numero(h, "secondoNumero");
    if (a < 0 || b < 0) return false;
    const int r = Numero(h, "risultato");
    std::vector<std::string> bottoni;
    for (int k = 1; k <= bottoni_; ++k) bottoni.push_back(N("button", k));
    return TappaTra(g, bottoni, [&](const std::string& t) {
      const std::string s = Vede(h, t);
      if (r < 0) return s == (a < b ? kMinore : kMaggiore);  // a comparison
      return (s == kPiu && a + b == r) || (s == kMeno && a - b == r) || (s == kPer && a * b == r);
    });
  }
};

// "Mate2.0": tap the bubble that holds the sum.
class Pesci : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const int a = Numero(h, "primoNumero"), b = Numero(h, "secondoNumero");
    if (a < 0 || b < 0) return false;
    return TappaTra(g, {"button1", "button2", "button3"},
                    [&](const std::string& t) { return Numero(h, "numeroBolla" + t.substr(6)) == a + b; });
  }
};

// "Mate2.0.1", "Mate3.0.1": say whether the whole sum or difference is true.
class VeroOFalso : public Strategia {
  const std::string risultato_;

 public:
  explicit VeroOFalso(std::string risultato) : risultato_(std::move(risultato)) {}
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const int a = Numero(h, "primoNumero"), b = Numero(h, "secondoNumero"), r = Numero(h, risultato_);
    const std::string segno = Vede(h, "segno");
    if (a < 0 || b < 0 || r < 0 || (segno != kPiu && segno != kMeno)) return false;
    const bool vero = (segno == kPiu ? a + b : a - b) == r;
    return TappaTra(g, {"giustoButton", "sbagliatoButton"}, [&](const std::string& t) {
      const std::string f = Vede(h, t);
      return vero ? DiceVero(f) : DiceFalso(f);
    });
  }
};

// "Mate2.1": drag each bubble onto the truck whose subtraction it answers.
class Camion : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    int differenza[4] = {-1, -1, -1, -1};
    for (int t = 1; t <= 3; ++t) {
      const int a = Numero(h, N("number", 2 * t - 1)), b = Numero(h, N("number", 2 * t));
      if (a >= 0 && b >= 0) differenza[t] = a - b;
    }
    Mossa giusta;
    std::vector<Mossa> sbagliate;
    for (int k = 1; k <= 3; ++k) {
      const std::string bolla = N("risultato", k);
      if (!Trascinabile(h, bolla)) continue;
      const int v = Numero(h, bolla);
      for (int t = 1; t <= 3; ++t) {
        if (differenza[t] < 0) continue;
        const eng::Vec2 camion = h.Get(N("camion", t)).Position();
        Mossa m = [&g, bolla, camion] { g.Trascina(bolla, camion); };
        if (differenza[t] == v) giusta = m;
        else sbagliate.push_back(m);
      }
    }
    return Scegli(g, giusta, sbagliate);
  }
};

// "Mate2.2": drag the frog's ball that carries the sum into the result slot.
class Rane : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const int a = Numero(h, "primoNumero"), b = Numero(h, "secondoNumero");
    if (a < 0 || b < 0 || !Mostrato(h, "risultato")) return false;
    const eng::Vec2 casella = h.Get("risultato").Position();
    Mossa giusta;
    std::vector<Mossa> sbagliate;
    for (int k = 1; k <= 3; ++k) {
      const std::string palla = N("bolla", k);
      if (!Trascinabile(h, palla)) continue;
      if (Vicini(h.Get(palla).Position(), casella, 0.5f)) return false;  // the slot is filled
      Mossa m = [&g, palla, casella] { g.Trascina(palla, casella); };
      if (Numero(h, N("risultato", k)) == a + b) giusta = m;
      else sbagliate.push_back(m);
    }
    return Scegli(g, giusta, sbagliate);
  }
};

// "Mate3.1": drag the train's bubble that carries a − b onto the empty result slot.
class Treno : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    const int a = Numero(h, "primoNumero"), b = Numero(h, "secondoNumero");
    if (a < 0 || b < 0 || !Mostrato(h, "risultato") || !Vede(h, "risultato").empty()) return false;
    const eng::Vec2 casella = h.Get("risultato").Position();
    Mossa giusta;
    std::vector<Mossa> sbagliate;
    for (int k = 1; k <= 3; ++k) {
      const std::string bolla = N("bolla", k);
      if (!Trascinabile(h, bolla)) continue;
      Mossa m = [&g, bolla, casella] { g.Trascina(bolla, casella); };
      if (Numero(h, N("risultato", k)) == a - b) giusta = m;
      else sbagliate.push_back(m);
    }
    return Scegli(g, giusta, sbagliate);
  }
};

// The countdown games, "Mate2.4" (vases, a + b = c) and "Mate3.4" (diamonds, a − b = c):
// drag an answer with the missing number onto the term that shows none.
class TermineMancante : public Strategia {
  const std::string cosa_;  // "Vaso" or "Diamante"
  const bool somma_;

 public:
  TermineMancante(std::string cosa, bool somma) : cosa_(std::move(cosa)), somma_(somma) {}
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    if (Premibile(h, "ricomincia")) {  // the time ran out: start again
      h.Tap("ricomincia");
      return true;
    }
    const char* const termini[] = {"primo", "secondo", "terzo"};
    int v[3], manca = -1;
    for (int i = 0; i < 3; ++i) {
      if (!Mostrato(h, termini[i] + cosa_)) return false;
      v[i] = Numero(h, std::string(termini[i]) + "Numero");
      if (v[i] < 0) manca = i;
    }
    // The answers can be moved once the last of them is shown.
    if (manca < 0 || !Mostrato(h, "ottavo" + cosa_)) return false;
    int cercato;
    if (somma_) cercato = manca == 0 ? v[2] - v[1] : manca == 1 ? v[2] - v[0] : v[0] + v[1];
    else cercato = manca == 0 ? v[2] + v[1] : manca == 1 ? v[0] - v[2] : v[0] - v[1];
    const eng::Vec2 posto = h.Get(termini[manca] + cosa_).Position();
    Mossa giusta;
    std::vector<Mossa> sbagliate;
    for (const char* r : {"quarto", "quinto", "sesto", "settimo", "ottavo"}) {
      const std::string risposta = r + cosa_;
      if (!Trascinabile(h, risposta)) continue;
      Mossa m = [&g, risposta, posto] { g.Trascina(risposta, posto); };
      if (Numero(h, std::string(r) + "Numero") == cercato) giusta = m;
      else sbagliate.push_back(m);
    }
    return Scegli(g, giusta, sbagliate);
  }
};

// The crosswords: work out which tile belongs on which empty cell from the sums the grid
// reads, then drag the tiles there. A tile that comes back from a cell whose number it
// shows too (two cells can want the same number, but each tile has one cell) is tried on
// the other such cell.
class Cruciverba : public Strategia {
  struct Cella {
    std::string nome;
    eng::Vec2 posto;
    int valore;  // -1: empty
  };
  std::vector<std::string> celle_, segni_, tessere_;
  std::set<std::pair<std::string, std::string>> provate_;  // (tile, cell) that sent the tile back

  // a + b = c, as cell indexes.
  using Somma = std::array<int, 3>;

  static int Cerca(const std::vector<Cella>& celle, eng::Vec2 p) {
    for (std::size_t i = 0; i < celle.size(); ++i)
      if (Vicini(celle[i].posto, p, 0.3f)) return static_cast<int>(i);
    return -1;
  }

  std::vector<Somma> Somme(Harness& h, const std::vector<Cella>& celle) {
    std::vector<Somma> out;
    bool conSegni = false;
    for (const std::string& sgn : segni_) {
      if (Vede(h, sgn) != kPiu) continue;
      conSegni = true;
      // A sum reads left to right or top to bottom: a + b = c, a box apart each.
      const eng::Vec2 p = h.Get(sgn).Position();
      for (eng::Vec2 verso : {eng::Vec2{1, 0}, eng::Vec2{0, -1}}) {
        float passo = 0;
        for (const Cella& c : celle) {
          const eng::Vec2 d = c.posto - p;
          const float lungo = d.x * verso.x + d.y * verso.y, largo = std::fabs(d.x * verso.y - d.y * verso.x);
          if (largo < 0.3f && lungo > 0.3f && (passo == 0 || lungo < passo)) passo = lungo;
        }
        if (passo == 0) continue;
        const int a = Cerca(celle, p - verso * passo), b = Cerca(celle, p + verso * passo),
                  c = Cerca(celle, p + verso * (3 * passo));
        if (a >= 0 && b >= 0 && c >= 0) out.push_back({a, b, c});
      }
    }
    if (conSegni) return out;
    // The big grid: each row reads left + middle = right, each column top + middle = bottom.
    auto linee = [&](bool righe) {
      std::map<int, std::vector<int>> per;
      for (std::size_t i = 0; i < celle.size(); ++i)
        per[static_cast<int>(std::lround((righe ? celle[i].posto.y : celle[i].posto.x) * 10))].push_back(static_cast<int>(i));
      for (auto& [chiave, l] : per) {
        if (l.size() != 3) continue;
        std::sort(l.begin(), l.end(), [&](int x, int y) {
          return righe ? celle[x].posto.x < celle[y].posto.x : celle[x].posto.y > celle[y].posto.y;
        });
        out.push_back({l[0], l[1], l[2]});
      }
    };
    linee(true);
    linee(false);
    return out;
  }

  // Fills in every empty cell that the sums decide: a sum with one number missing gives it.
  static void Deduci(std::vector<Cella>& celle, const std::vector<Somma>& somme) {
    for (bool ancora = true; ancora;) {
      ancora = false;
      for (const Somma& s : somme) {
        int& a = celle[s[0]].valore;
        int& b = celle[s[1]].valore;
        int& c = celle[s[2]].valore;
        const int vuote = (a < 0) + (b < 0) + (c < 0);
        if (vuote != 1) continue;
        if (a < 0) a = c - b;
        else if (b < 0) b = c - a;
        else c = a + b;
        ancora = true;
      }
    }
  }

 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    if (!Mostrato(h, "riquadro")) {
      provate_.clear();
      return false;
    }
    if (celle_.empty())
      for (eng::Object* o : h.World().Objects()) {
        const std::string& n = o->Name();
        auto numerato = [&](const char* stem, std::size_t len) {
          return n.rfind(stem, 0) == 0 && n.size() > len && std::isdigit(static_cast<unsigned char>(n[len]));
        };
        if (numerato("numero", 6) && n[6] != '0') celle_.push_back(n);
        else if (numerato("riquadro", 8) && !o->FindChild("numero" + n.substr(8))) segni_.push_back(n);
        else if (numerato("quadrato", 8)) tessere_.push_back(n);
      }
    std::vector<Cella> celle;
    for (const std::string& c : celle_)
      if (Mostrato(h, c)) celle.push_back({c, h.Get(c).Position(), Numero(h, c)});
    // What the grid asks: the number each empty cell wants, from the sums.
    std::vector<Cella> soluzione = celle;
    Deduci(soluzione, Somme(h, celle));
    std::vector<std::string> libere;
    for (const std::string& t : tessere_) {
      if (!Mostrato(h, t)) continue;
      const int su = Cerca(celle, h.Get(t).Position());
      if (su < 0 && Trascinabile(h, t)) libere.push_back(t);
    }
    Mossa giusta;
    std::vector<Mossa> sbagliate;
    for (const std::string& t : libere) {
      const int v = Numero(h, "NQuadrato" + t.substr(8));
      for (std::size_t j = 0; j < celle.size(); ++j) {
        if (celle[j].valore >= 0 || soluzione[j].valore < 0) continue;
        bool coperta = false;  // a tile already lies on it
        for (const std::string& altra : tessere_)
          coperta = coperta || (Mostrato(h, altra) && Vicini(h.Get(altra).Position(), celle[j].posto));
        if (coperta) continue;
        const Cella meta = celle[j];
        if (soluzione[j].valore != v) {
          sbagliate.push_back([&g, t, meta] { g.Trascina(t, meta.posto); });
        } else if (!giusta && !provate_.count({t, meta.nome})) {
          giusta = [&g, &h, this, t, meta] {
            g.Trascina(t, meta.posto);
            if (!Vicini(h.Get(t).Position(), meta.posto, 0.05f)) {
              provate_.insert({t, meta.nome});
              g.HaSbagliato(false);
            }
          };
        }
      }
    }
    return Scegli(g, giusta, sbagliate);
  }
};

// The shooting games: read the target and the falling carriers' operations, slide the
// ship (or the cannon) to meet a true carrier with nothing in the way, press fire, and
// watch the shot to see what it took away.
class Tiro : public Strategia {
  struct Portatore {
    eng::ObjectId id;
    eng::Vec2 dove, velocita;
    bool vero, colpibile;
  };
  bool cannone_ = false;
  std::string tiratore_, proiettile_;

  std::vector<Portatore> Cielo(Harness& h) {
    std::vector<Portatore> out;
    const int bersaglio = Numero(h, "numero");
    if (bersaglio < 0) return out;
    for (eng::Object* o : h.World().Objects()) {
      if (o->Parent() || o->Tag() != "Disco" || !o->ActiveInHierarchy() || o->IsDestroying()) continue;
      if (o->Position().y > 4.5f) continue;  // not in the sky yet
      const eng::Object *pa = o->FindChild("primo"), *pb = o->FindChild("secondo"), *ps = o->FindChild("segno");
      const int a = NumeroDi(VedeSu(pa)), b = NumeroDi(VedeSu(pb));
      const std::string segno = VedeSu(ps);
      if (a < 0 || b < 0) continue;
      const int r = segno == kPiu ? a + b : segno == kMeno ? a - b : segno == kPer ? a * b : -1;
      bool colpibile = false;  // it has not met the shooter yet
      for (const eng::Object* c : o->Children())
        if (c->GetCollider()) colpibile = colpibile || c->GetCollider()->enabled;
      const eng::Vec2 v = o->GetBody() ? o->GetBody()->Velocity() : eng::Vec2{};
      out.push_back({o->Id(), o->Position(), v, r == bersaglio, colpibile});
    }
    return out;
  }

  // Where the shooter must stand for its shot to meet the carrier: under it and ahead of
  // its drift for the ship; for the cannon, where the barrel points a little above it.
  float Mira(Harness& h, const Portatore& p) {
    if (!cannone_) {
      const float naso = h.Get("puntoSparo").Position().y;
      return p.dove.x + p.velocita.x * (p.dove.y - naso) / 8.0f;
    }
    const float y0 = h.Get("Cannone").Position().y, perno = h.Get("cannone").Position().y;
    const eng::Vec2 b{p.dove.x, p.dove.y + 0.8f};
    return -y0 * b.x / (b.y - perno - y0);
  }

  // Another carrier lower down that the shot would meet first: for the ship, one that will
  // be over the missile's line when the missile climbs past it; for the cannon's curve,
  // one near the balloon's column.
  bool Coperto(Harness& h, const std::vector<Portatore>& cielo, const Portatore& p, float x) {
    const float naso = h.Get(cannone_ ? "puntoDiSparo" : "puntoSparo").Position().y;
    for (const auto& q : cielo) {
      // Only what is still above the muzzle can be met on the way up.
      if (q.id == p.id || !q.colpibile || q.dove.y >= p.dove.y || q.dove.y + 0.6f < naso) continue;
      if (cannone_ ? std::fabs(q.dove.x - p.dove.x) < 2.6f
                   : std::fabs(q.dove.x + q.velocita.x * (q.dove.y - naso) / 8.0f - x) < 1.6f)
        return true;
    }
    return false;
  }

  // A finger on the shooter's middle slides it, in small steps so that it stays on it, to x.
  void Sposta(Harness& h, float x) {
    const eng::Vec2 p = h.Get(tiratore_).Position();
    float tx = p.x;
    h.TouchDown(p);
    while (std::fabs(tx - x) > 1e-4f) {
      tx += std::clamp(x - tx, -0.25f, 0.25f);
      h.TouchMove({tx, p.y});
    }
    h.TouchUp({tx, p.y});
  }

  int Proiettili(Harness& h, eng::Vec2* ultimo) {
    int n = 0;
    for (eng::Object* o : h.World().Objects())
      if (o->Name() == proiettile_ && !o->IsDestroying()) {
        ++n;
        if (ultimo) *ultimo = o->Position();
      }
    return n;
  }

 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    if (tiratore_.empty()) {
      cannone_ = h.Find("Cannone") != nullptr;
      tiratore_ = cannone_ ? "Cannone" : "astronave";
      proiettile_ = cannone_ ? "Palla" : "Missile";
    }
    if (!Mostrato(h, "numero") || !Premibile(h, "spara") || Proiettili(h, nullptr) > 0) return false;
    const float sinistra = cannone_ ? -8.4f : -5.6f, destra = cannone_ ? 8.4f : 8.0f;  // within reach
    const std::vector<Portatore> cielo = Cielo(h);
    const bool sbaglia = g.DeveSbagliare();
    for (const Portatore& p : cielo) {
      if (!p.colpibile || p.vero == sbaglia || p.dove.y > 4.0f || p.dove.y < (cannone_ ? -0.5f : -1.5f)) continue;
      const float x = Mira(h, p);
      if (x < sinistra || x > destra || Coperto(h, cielo, p, x)) continue;
      Sposta(h, x);
      h.Tap("spara");
      // Follow the shot: the carrier that goes with it is the one it hit.
      std::vector<Portatore> prima;
      eng::Vec2 ultimo = h.Get(tiratore_).Position();
      for (int i = 0; i < 240; ++i) {
        prima = Cielo(h);
        if (Proiettili(h, &ultimo) == 0) break;
        h.Step();
        if (Proiettili(h, nullptr) > 0) continue;
        const Portatore* preso = nullptr;
        for (const Portatore& q : prima)
          if (!h.World().Resolve(q.id) && (!preso || (q.dove - ultimo).Length() < (preso->dove - ultimo).Length()))
            preso = &q;
                if (preso && (preso->dove - ultimo).Length() < 2.5f && !preso->vero) g.HaSbagliato(sbaglia);
        break;
      }
      return true;
    }
    return false;
  }
};

// "Mate3.0": put as many bees into the hive as the subtrahend, then tap the difference.
class Api : public Strategia {
 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    if (!Mostrato(h, "corniceOperazioni")) return false;
    const int a = Numero(h, "primoNumero"), b = Numero(h, "secondoNumero");
    if (a < 0 || b < 0) return false;
    const std::vector<std::string> bottoni = {"button1", "button2", "button3"};
    if (std::any_of(bottoni.begin(), bottoni.end(), [&](const std::string& t) { return Premibile(h, t); }))
      return TappaTra(g, bottoni, [&](const std::string& t) { return Numero(h, "Risultat" + t.substr(6)) == a - b; });
    // The buttons wait for the bees: one more into the hive, as long as one can be held.
    const eng::Vec2 alveare = h.Get("alveare").Position();
    for (int k = 1; k <= 10; ++k) {
      const std::string ape = N("ape", k);
      if (!Trascinabile(h, ape)) continue;
      g.Trascina(ape, alveare);
      return true;
    }
    return false;
  }
};

// The reward puzzle of the memory games: the new piece onto its faint spot, then back.
bool Puzzle(Giocatore& g, std::vector<std::pair<std::string, std::string>>& pezzi) {
  Harness& h = g.H();
  if (pezzi.empty())
    for (eng::Object* o : h.World().Objects())
      if (o->Name().rfind("posto_", 0) == 0) pezzi.emplace_back(o->Name().substr(6), o->Name());
  for (const auto& [pezzo, posto] : pezzi) {
    if (!Mostrato(h, posto) || !Trascinabile(h, pezzo)) continue;
    const eng::Vec2 meta = h.Get(posto).Position();
    if (Vicini(h.Get(pezzo).Position(), meta, 0.01f)) continue;
    g.Trascina(pezzo, meta);
    return true;
  }
  if (Premibile(h, "ritorna")) {
    h.Tap("ritorna");
    return true;
  }
  return false;
}

// Pairs games: open two cards; remember what each card showed, and open the pair once both
// of its cards have been seen.
class Coppie : public Strategia {
  std::vector<std::pair<std::string, std::string>> pezzi_;
  std::map<int, std::string> visti_;
  int carte_ = 0;

  static std::string Due(const char* stem, int k) { return stem + std::string(k < 10 ? "0" : "") + std::to_string(k); }

 public:
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    if (Puzzle(g, pezzi_)) return true;
    if (carte_ == 0)
      while (h.Find(Due("immagine", carte_ + 1))) ++carte_;
    std::vector<int> aperte, chiuse;
    for (int k = 1; k <= carte_; ++k) {
      if (!Mostrato(h, Due("immagine", k))) continue;
      if (Mostrato(h, Due("sfondo", k))) {
        chiuse.push_back(k);
      } else {
        aperte.push_back(k);
        visti_[k] = Vede(h, Due("immagine", k));
      }
    }
    if (aperte.empty() && chiuse.empty()) visti_.clear();  // between rounds: a new deal comes
    if (aperte.size() >= 2 || chiuse.empty()) return false;
    if (!std::all_of(chiuse.begin(), chiuse.end(), [&](int k) { return Premibile(h, N("button", k)); })) return false;
    auto noto = [&](int k) { return visti_.count(k) != 0; };
    // A card to open: the one that completes a pair seen before, unless a mistake is due;
    // else one not seen yet.
    auto cerca = [&](const std::function<bool(int)>& buona) {
      for (int k : chiuse)
        if (buona(k)) return k;
      return 0;
    };
    int scelta = 0;
    if (aperte.size() == 1) {
      const std::string figura = visti_[aperte[0]];
      if (!g.DeveSbagliare()) scelta = cerca([&](int k) { return noto(k) && visti_[k] == figura; });
      else scelta = cerca([&](int k) { return noto(k) && visti_[k] != figura; });
      if (!scelta) scelta = cerca([&](int k) { return !noto(k); });
      if (!scelta) scelta = chiuse.front();
      h.Tap(N("button", scelta));
      if (Vede(h, Due("immagine", scelta)) != figura) g.HaSbagliato();  // two cards that differ
      return true;
    }
    auto inCoppia = [&](int k) {
      return noto(k) && std::count_if(chiuse.begin(), chiuse.end(), [&](int j) { return noto(j) && visti_[j] == visti_[k]; }) == 2;
    };
    if (!g.DeveSbagliare()) scelta = cerca(inCoppia);
    if (!scelta) scelta = cerca([&](int k) { return !noto(k); });
    if (!scelta) scelta = chiuse.front();
    h.Tap(N("button", scelta));
    return true;
  }
};

// Recall games: watch which cards show the picture, then tap those cards once they close.
class Richiamo : public Strategia {
  std::vector<std::pair<std::string, std::string>> pezzi_;
  std::set<int> figure_;
  int carte_ = 0;

 public:
  bool Finita(Harness& h) override { return Mostrato(h, "livelloCompletato"); }
  bool Guarda(Giocatore& g) override {
    Harness& h = g.H();
    if (Puzzle(g, pezzi_)) return true;
    if (carte_ == 0)
      while (h.Find(N("immagine", carte_ + 1))) ++carte_;
    std::vector<int> tasti;
    bool carteInVista = false;
    for (int k = 1; k <= carte_; ++k) {
      if (Premibile(h, N("button", k))) tasti.push_back(k);
      const std::string faccia = N("immagine", k);
      if (!Mostrato(h, faccia)) continue;
      carteInVista = true;
      // The picture shows while the cover is off and the back lies behind the face.
      const bool scoperta = !Mostrato(h, N("sfondo", k)) && h.Get(N("carta", k)).GetSprite()->sortingOrder <
                                                                   h.Get(faccia).GetSprite()->sortingOrder;
      if (scoperta && !Vede(h, faccia).empty()) figure_.insert(k);
    }
    if (!carteInVista) figure_.clear();
    if (tasti.empty()) return false;
    Mossa giusta;
    std::vector<Mossa> sbagliate;
    for (int k : tasti) {
      Mossa m = [&h, k] { h.Tap(N("button", k)); };
      if (figure_.count(k)) {
        if (!giusta) giusta = m;
      } else {
        sbagliate.push_back(m);
      }
    }
    return Scegli(g, giusta, sbagliate);
  }
};

using Fabbrica = std::function<std::unique_ptr<Strategia>()>;

template <class S, class... A>
Fabbrica Di(A... a) {
  return [=] { return std::unique_ptr<Strategia>(new S(a...)); };
}

const std::map<std::string, Fabbrica>& Strategie() {
  static const std::map<std::string, Fabbrica> tutte = {
      {"Mate1.0", Di<Conta>()},
      {"Mate1.1", Di<Conta>()},
      {"Mate1.2", Di<Conta>()},
      {"Mate1.3", Di<Conta>()},
      {"Mate0.1", Di<NumeroMancante>()},
      {"Mate0.1.1", Di<ConfrontoEProdotto>()},
      {"Mate0.2", Di<ViciniEProdotti>()},
      {"Mate0.2.1", Di<MaggioreMinore>()},
      {"Mate0.3.1", Di<SegnoOVerita>()},
      {"Mate1.1.0", Di<SegnoMancante>(2)},
      {"Mate1.1.1", Di<SegnoMancante>(3)},
      {"Mate2.0", Di<Pesci>()},
      {"Mate2.0.1", Di<VeroOFalso>(std::string("RisultatoNumero"))},
      {"Mate2.1", Di<Camion>()},
      {"Mate2.2", Di<Rane>()},
      {"Mate3.0", Di<Api>()},
      {"Mate3.0.1", Di<VeroOFalso>(std::string("risultato"))},
      {"Mate3.1", Di<Treno>()},
      {"Mate3.2", Di<Cruciverba>()},
      {"Mate3.2.0", Di<Cruciverba>()},
      {"Mate2.4", Di<TermineMancante>(std::string("Vaso"), true)},
      {"Mate3.4", Di<TermineMancante>(std::string("Diamante"), false)},
      {"Mate4.0", Di<Tiro>()},
      {"Mate4.1", Di<Tiro>()},
      {"Mate4.2", Di<Tiro>()},
      {"Memory1.0", Di<Coppie>()},
      {"Memory2.0", Di<Coppie>()},
      {"Memory3.0", Di<Coppie>()},
      {"Memory1.1", Di<Richiamo>()},
      {"Memory2.1", Di<Richiamo>()},
      {"Memory3.1", Di<Richiamo>()},
  };
  return tutte;
}

}  // namespace

// ---- the player ------------------------------------------------------------------------

Giocatore::Giocatore(Harness& h, int sbagliPerPartita) : h_(h), sbagliPerPartita_(sbagliPerPartita) {}
Giocatore::~Giocatore() = default;

bool Giocatore::Conosce(const std::string& scene) { return Strategie().count(scene) != 0; }

void Giocatore::HaSbagliato(bool voluto) {
  ++sbagli_;
  if (!voluto) return;
  ++voluti_;
  if (daSbagliare_ > 0) --daSbagliare_;
}

bool Giocatore::GiocaPartita(double maxSeconds) {
  const std::string scena = h_.Scene();
  auto it = Strategie().find(scena);
  if (it == Strategie().end()) {
    ADD_FAILURE() << "the player knows no game in scene \"" << scena << "\"";
    return false;
  }
  std::unique_ptr<Strategia> s = it->second();
  daSbagliare_ = sbagliPerPartita_;
  const std::size_t visite = h_.Visits().size();
  const long long frames = std::llround(maxSeconds * 60);
  for (long long i = 0; i < frames; ++i) {
    if (h_.Visits().size() != visite || s->Finita(h_)) return true;
    if (!s->Guarda(*this)) h_.Step();
  }
  ADD_FAILURE() << "\"" << scena << "\" was still being played after " << maxSeconds << " s";
  return false;
}

bool Giocatore::Premi(const std::string& name, double maxSeconds) {
  const long long frames = std::llround(maxSeconds * 60);
  for (long long i = 0; i <= frames; ++i) {
    if (Premibile(h_, name)) {
      h_.Tap(name);
      return true;
    }
    if (i < frames) h_.Step();
  }
  ADD_FAILURE() << "\"" << name << "\" could not be pressed in \"" << h_.Scene() << "\" within " << maxSeconds << " s";
  return false;
}

void Giocatore::Trascina(eng::Vec2 da, eng::Vec2 a) {
  const float passo = 0.3f;
  h_.Drag(da, a, std::max(1, static_cast<int>(std::ceil((a - da).Length() / passo))));
}

void Giocatore::Trascina(const std::string& oggetto, eng::Vec2 a) { Trascina(h_.Get(oggetto).Position(), a); }

}  // namespace zbtest
