// Where the counting pictures stand for each count, as the child sees them: which are
// shown, where, in front of which, at what size and facing which way.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/games/counting/ContaTestSupport.h"

namespace {

using namespace conta;

// Checks the picture layouts of the four counting scenes against tables written out by hand. A
// table row is text: Sparsi or AFile turns it into Atteso records, and these are compared with
// what the harness shows once the count has been forced through the controller's bag. Where a
// record has no order or scale, the expected value comes from the scene's own JSON, read by
// DallaScena. The first suite opens a new harness for every count, so nothing carries over between
// counts; the ContaSchemiRiporto tests play several rounds in one visit to see what does.
struct Atteso {
  int k = 0;
  float x = 0, y = 0;
  std::optional<int> ordine;
  std::optional<eng::Vec2> scala;
};

// "8 (0.51, -1.51) o2; 9 (-1.64, -1.36) o2 s(0.25, 0.25)": picture, position, then an
// order and a scale where the layout sets them.
std::vector<Atteso> Sparsi(const std::string& riga) {
  // The text is cut at semicolons and the punctuation is read into c and dropped. "8 (0.51, -1.51)
  // o2" gives k 8, x 0.51, y -1.51 and order 2, with scala left empty. An empty optional means
  // that the layout sets nothing, which is not the same as setting 0.
  std::vector<Atteso> out;
  std::stringstream voci(riga);
  std::string voce;
  while (std::getline(voci, voce, ';')) {
    Atteso a;
    char c = 0;
    std::stringstream in(voce);
    in >> a.k >> c >> a.x >> c >> a.y >> c;
    // The optional parts come in any number after the position. The loop ends when no character is
    // left to read, so a bare "5 (-0.97, -0.5)" leaves both optionals empty.
    while (in >> c) {
      if (c == 'o') {
        int o = 0;
        in >> o;
        a.ordine = o;
      } else if (c == 's') {
        eng::Vec2 s;
        in >> c >> s.x >> c >> s.y >> c;
        a.scala = s;
      }
    }
    out.push_back(a);
  }
  return out;
}

// "-4 (c), -1.3 (c), 1.3 (c)": x and row of pictures 1, 2, 3 ... in turn.
std::vector<Atteso> AFile(const std::string& riga) {
  std::vector<Atteso> out;
  std::stringstream voci(riga);
  std::string voce;
  while (std::getline(voci, voce, ',')) {
    Atteso a;
    // The picture number is not written in the row but follows from the place in it, so entries
    // must stay in picture order. In "-1 (a), 1 (a)" the second entry becomes picture 2 at x 1.
    a.k = static_cast<int>(out.size()) + 1;
    char c = 0, fila = 0;
    std::stringstream in(voce);
    in >> a.x >> c >> fila;
    // Any letter other than a or b falls to -4.2, so a mistyped row letter would be read as row c.
    // "-2.7 (b)" gives x -2.7 and y -3.2.
    a.y = fila == 'a' ? -3.7f : fila == 'b' ? -3.2f : -4.2f;
    out.push_back(a);
  }
  return out;
}

struct Schemi {
  const char* scena;
  std::vector<std::string> righe;  // N = 1 .. 10
  // Chooses the notation of righe: true for x and row letter, read by AFile, false for full
  // positions, read by Sparsi. The wrong choice would misread the whole table.
  bool aFile;
};

// This notation has no place for an order or a scale, so for the flowers both are compared with
// the scene's own values at every count.
const Schemi kFiori{"Mate1.0",
                    {"0 (a)", "-1 (a), 1 (a)", "-2.6 (a), 0 (a), 2.6 (a)", "-3.2 (a), -1 (a), 1 (a), 3.2 (a)",
                     "-4 (a), -2 (a), 0 (a), 2 (a), 4 (a)", "-4 (c), -1.3 (c), 1.3 (c), 4 (c), -2.7 (b), 2.7 (b)",
                     "-4 (c), -1.3 (c), 1.3 (c), 4 (c), -2.7 (b), 0 (b), 2.7 (b)",
                     "-5 (c), -3.5 (b), -2 (c), -0.7 (b), 0.7 (c), 2.1 (b), 3.5 (c), 5 (b)",
                     "-6.3 (c), -5 (b), -3.5 (c), -2 (b), -0.7 (c), 0.7 (b), 2.1 (c), 3.5 (b), 5 (c)",
                     "-6.3 (c), -5 (b), -3.5 (c), -2 (b), -0.7 (c), 0.7 (b), 2.1 (c), 3.5 (b), 5 (c), 6.3 (b)"},
                    true};

// From count 2 on, every entry sets an order, so no picture depends there on an earlier round. The
// single picture at count 1 has none and is expected with the scene's order.
const Schemi kPersone{
    "Mate1.3",
    {"2 (-0.19, -2)", "8 (0.51, -1.51) o2; 9 (-1.64, -1.36) o2",
     "1 (0.67, -2.71) o2; 7 (-1.37, -2.45) o5; 10 (-0.3, -1.16) o1",
     "2 (-1.72, -2.36) o5; 4 (-0.21, -3.73) o7; 6 (1.1, -1.77) o2; 8 (-0.65, -1.05) o2",
     "1 (2.16, -2.59) o2; 3 (-2.71, -3.03) o3; 5 (-1.4, -2.91) o3; 7 (0.58, -2.57) o5; 9 (-0.64, -0.9) o2",
     "5 (-3.37, -2.27) o3; 6 (1.53, -2.2) o7; 7 (-1.53, -2.2) o5; 8 (-4.33, -1.25) o2; 9 (3.38, -1.68) o7; "
     "10 (-0.09, -1.6) o1",
     "1 (-3.36, -3.1) o2; 2 (1.82, -2.38) o5; 3 (-1.52, -2.74) o3; 4 (0.96, -3.78) o7; 8 (-2.02, -1.06) o1; "
     "9 (-0.06, -1.18) o1; 10 (2.23, -1.23) o1",
     "1 (2.67, -2.05) o2; 2 (-3.07, -2.38) o5; 3 (-1.47, -1.51) o3; 4 (-3.02, -3.94) o7; 5 (1.65, -2.85) o3; "
     "6 (4.42, -3.18) o7; 7 (0.13, -3.15) o5; 10 (0.04, -1.32) o1",
     "1 (-2.76, -2.15) o5; 2 (1.33, -2.59) o5; 3 (4.26, -1.96) o3; 4 (2.08, -3.86) o7; 5 (2.68, -1.87) o3; "
     "6 (0, -2.97) o8; 7 (-1.73, -2.91) o6; 8 (-0.78, -1.36) o1; 9 (1.12, -1.54) o1",
     "1 (0.1, -2.74) o5; 2 (3.82, -2.74) o5; 3 (2.4, -2.08) o3; 4 (-1.76, -3.86) o7; 5 (-2.49, -1.96) o3; "
     "6 (5.35, -3.2) o5; 7 (-3.89, -2.38) o5; 8 (1.3, -1.22) o1; 9 (-1.24, -1.08) o1; 10 (4.51, -1.48) o1"},
    false};

// Orders are given to some entries and not to others. Picture 7 at 10 has an explicit o0, which
// resets the order it got at other counts, while picture 5 at 10 has none and keeps what it had.
// The difference shows only when several rounds are played in one visit.
const Schemi kCatena1{
    "Mate1.1",
    {"9 (-0.55, -2.02)", "4 (-2.35, -2.61); 8 (1.33, -2.23)", "5 (-2.91, -2.36) o1; 6 (-0.1, -2.64); 7 (2.56, -2.8) o1",
     "7 (-2.61, -3.19) o2; 8 (1.92, -1.18) o1; 9 (-2.41, -1.58); 10 (2.48, -3.08) o2",
     "1 (0.13, -3.4); 2 (-4.19, -3.64); 3 (2.85, -3.81); 4 (1.57, -1.96); 5 (-2.39, -1.84) o1",
     "1 (-1.73, -3.17); 2 (-4.46, -2.5); 3 (4.38, -3.46); 7 (-0.64, -1.67) o1; 9 (3.3, -1.6); 10 (1.51, -3.1) o2",
     "2 (4.68, -3.5); 4 (-5.92, -1.96); 5 (-3.63, -2.86) o1; 6 (-1.28, -3.25); 8 (-0.98, -1.67); 9 (4.39, -1.54); "
     "10 (1.51, -3.1) o2",
     "1 (-1.73, -1.88); 3 (0.53, -4.06); 4 (-4.62, -3.6); 5 (3.8, -3.37) o2; 6 (-1.77, -3.88); 7 (1.05, -1.84) o1; "
     "8 (-4.97, -1.67) o1; 10 (4.47, -2.04) o1",
     "1 (-1.14, -2.79) o2; 2 (-6.49, -2.99); 3 (4.05, -3.48); 4 (1.51, -3.6); 5 (6.38, -2.33) o1; 6 (-4.02, -2.89); "
     "7 (-6.07, -1.75) o1; 8 (-2.36, -1.67); 9 (2.43, -1.54) o1",
     "1 (6.93, -2.41); 2 (-6.49, -2.99); 3 (-4, -4.06); 4 (-1.51, -3.59); 5 (1.87, -3.34); 6 (4.53, -3.51); "
     "7 (1.39, -1.75) o0; 8 (4.28, -1.96); 9 (-5.43, -1.57); 10 (-1.94, -1.77) o1"},
    false};

// A negative x in a scale mirrors the picture left to right; y stays positive, with the same size
// as x. Picture 9 is turned with -0.12 at 5 and 8 and with 0.12 at 7 and 9, but has no scale at
// 10, so its facing there depends on the rounds before.
const Schemi kCatena2{
    "Mate1.2",
    {"5 (-0.97, -0.5)", "1 (-6.23, 0.1) s(-0.7, 0.7); 10 (-0.92, -0.7) s(0.3, 0.3)",
     "5 (5.75, 0.55) s(0.71, 0.71); 6 (0.13, -3.79) o2 s(0.25, 0.25); 8 (-6.7, 0.11)",
     "1 (-5.92, 0.01) s(0.7, 0.7); 2 (-0.87, -3.67); 4 (1.79, -2.53); 8 (5.06, -3.71)",
     "6 (1.82, -3.03) o2 s(0.25, 0.25); 7 (4.53, -3.66); 8 (5.34, 1.13); 9 (-5.78, 0.3) s(-0.12, 0.12); "
     "10 (-0.92, -0.7) s(0.3, 0.3)",
     "1 (-1.96, 0.04) s(0.7, 0.7); 2 (-0.97, -3.67); 3 (5.48, 1.06); 4 (4.65, -3.12); 5 (1.89, -4.01) s(0.71, 0.71); "
     "10 (-6.43, -0.73) s(-0.3, 0.3)",
     "1 (5.61, 1.14) s(0.7, 0.7); 2 (1.86, -3.07); 4 (-1.12, -3.39); 6 (-5.92, -3.78) o3 s(-0.25, 0.25); "
     "7 (-1.27, 0.24); 8 (5.28, -3.69); 9 (-6.09, 0.31) s(0.12, 0.12)",
     "3 (4.85, 1.08); 4 (6.19, -3.31); 5 (-6.37, -0.55) s(-0.71, 0.71); 6 (-1.51, 0.07) o1 s(0.25, 0.25); "
     "7 (2.19, -3.64); 8 (-1, -3.82); 9 (-5.97, -3.49) s(-0.12, 0.12); 10 (7.44, 0.48) s(0.3, 0.3)",
     "1 (-6.333, -3.71) s(-0.7, 0.7); 2 (1.88, -2.76) o1; 3 (1.68, -3.82); 4 (4.01, -3.17); "
     "5 (5.41, 0.52) s(0.71, 0.71); 6 (-6.29, 0.11) o2 s(0.25, 0.25); 7 (7.05, -3.68); 8 (-1, -3.82); "
     "9 (-1.53, 0.27) s(0.12, 0.12)",
     "1 (1.91, -3.02) s(0.7, 0.7); 2 (-6.22, 0.1); 3 (7.19, 1.09); 4 (-1.38, -3.41); 5 (4.23, 0.52) s(-0.71, 0.71); "
     "6 (-5.96, -3.81) o2 s(0.25, 0.25); 7 (1.49, -3.68); 8 (5.55, -3.82); 9 (4.16, -3.19); "
     "10 (-0.92, -0.7) s(0.3, 0.3)"},
    false};

/// A counting picture's sorting order and scale as the scene file gives them.
struct Iniziale {
  int ordine = 0;
  eng::Vec3 scala;
};

Iniziale DallaScena(nlohmann::json& doc, int k) {
  for (auto& o : doc["objects"])
    if (o["name"] == Fiore(k)) {
      Iniziale i;
      // A sprite without an "order" entry counts as order 0. The picture must have a sprite
      // object, since value() throws on anything else.
      i.ordine = o["sprite"].value("order", 0);
      if (o.contains("scale")) {
        i.scala.x = o["scale"][0];
        i.scala.y = o["scale"][1];
        // A scene scale may have two or three numbers. With two, z keeps the default of Vec3
        // instead of being read past the end of the array.
        if (o["scale"].size() > 2) i.scala.z = o["scale"][2];
      }
      return i;
    }
  // The failure is recorded but does not stop the test, so the default values returned here may
  // bring further mismatches after it.
  ADD_FAILURE() << "no " << Fiore(k);
  return {};
}

// Positions get a tolerance of 1e-4 on each axis, while orders and scales are compared exactly. It
// is tight enough to catch a rounded table value: -6.33 in place of -6.333 is 0.003 off and fails.
bool Vicino(eng::Vec2 a, float x, float y) { return std::fabs(a.x - x) < 1e-4f && std::fabs(a.y - y) < 1e-4f; }

// GoogleTest finds this overload through the namespace of Schemi. Without it a failing case would
// print the parameter as a bare address.
void PrintTo(const Schemi* s, std::ostream* os) { *os << s->scena; }

class ContaSchemi : public ::testing::TestWithParam<const Schemi*> {};

TEST_P(ContaSchemi, EachCountShowsExactlyItsPicturesWhereTheLayoutPutsThem) {
  const Schemi& s = *GetParam();
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(std::string(s.scena) + " N = " + std::to_string(n));
    nlohmann::json doc;
    const CopiaScena copia(s.scena, [&](nlohmann::json& d) {
      // Six equal counts satisfy the scene check and make the first draw certain: whichever entry
      // is taken, the round counts n.
      Campi(d)["nInt"] = std::vector<int>(6, n);
      // Kept after the change and outside the lambda, because the starting orders and scales are
      // looked up in it later.
      doc = d;
    });
    zbtest::Harness h(Opzioni(copia));
    ASSERT_TRUE(h.Open(s.scena));  // the first round is set up as the scene starts
    const auto atteso = s.aFile ? AFile(s.righe[static_cast<std::size_t>(n - 1)])
                                : Sparsi(s.righe[static_cast<std::size_t>(n - 1)]);
    // Guards the table itself: a row with an entry too few or too many stops here. With n
    // different pictures listed and found active below, a total of n on screen leaves no room for
    // an unlisted one.
    ASSERT_EQ(static_cast<int>(atteso.size()), n);
    EXPECT_EQ(Contati(h), n);
    for (const Atteso& a : atteso) {
      SCOPED_TRACE("picture " + std::to_string(a.k));
      const eng::Object& f = h.Get(Fiore(a.k));
      EXPECT_TRUE(f.ActiveInHierarchy());
      EXPECT_TRUE(Vicino(f.Position(), a.x, a.y)) << f.Position().x << ", " << f.Position().y;
      const Iniziale prima = DallaScena(doc, a.k);
      // Falling back to the scene's order holds because this is the first round of a new visit. In
      // a later round the fallback would be the order last set.
      EXPECT_EQ(f.GetSprite()->sortingOrder, a.ordine.value_or(prima.ordine));
      // A scale set by a layout is expected with z 0, whereas the scene's own scale is compared
      // with the z it has.
      const eng::Vec3 scala = a.scala ? eng::Vec3{a.scala->x, a.scala->y, 0} : prima.scala;
      EXPECT_EQ(f.LocalScale(), scala) << f.LocalScale().x << ", " << f.LocalScale().y << ", " << f.LocalScale().z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Conta, ContaSchemi, ::testing::Values(&kFiori, &kPersone, &kCatena1, &kCatena2),
                         [](const auto& info) {
                           // GoogleTest does not accept a dot in a parameter name, so "Mate1.0"
                           // becomes "Mate1_0".
                           std::string n = info.param->scena;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });

// --- what a layout leaves alone ------------------------------------------------------------

/// Plays rounds counting `conteggi` in turn (a right tap each), up to the set-up of the last.
void Conteggi(zbtest::Harness& h, const Controllo& di, const std::vector<int>& conteggi) {
  // Starts at 1 because the round for the first count is already on screen. A list of m counts
  // takes m - 1 right taps, so six counts fit before the sixth star would end the game.
  for (std::size_t i = 1; i < conteggi.size(); ++i) {
    AttendiNumeri(h);
    Tocca(h);
    // The bag is replaced within the second after the right tap, before Next draws from it. With
    // one entry left, the draw can give only that count.
    Prossimo(h, di, conteggi[i]);
    h.Advance(1.05);
    ASSERT_EQ(Contati(h), conteggi[i]);
  }
}

TEST(ContaSchemiRiporto, AnOrderOrScaleALayoutDoesNotSetIsTheOneLastSetInTheVisit) {
  struct Caso {
    const char* scena;
    Controllo di;
    std::vector<int> conteggi;
    int k;
    std::optional<float> scalaX;  // x of the picture's scale at the last count
    std::optional<int> ordine;
  };
  // The class numbers run one ahead of the scene numbers: Mate1.1 is driven by Mate12GameManager
  // and Mate1.2 by Mate13GameManager. The class must fit the scene, as Di looks the script up by
  // its type.
  const Controllo catena1 = Di<zb::Mate12GameManager>(), catena2 = Di<zb::Mate13GameManager>();
  // The last count of a case must be one whose layout leaves the tested value unset for picture k.
  // In {7, 5, 10} picture 9 gets 0.12 at 7, then -0.12 at 5, and 10 sets nothing, so -0.12 is
  // expected. A case with a single count expects the scene's value.
  const Caso casi[] = {
      // The second chained game's picture 9 at 10 faces the way its last layout turned it.
      {"Mate1.2", catena2, {10}, 9, 0.12f, {}},
      {"Mate1.2", catena2, {5, 10}, 9, -0.12f, {}},
      {"Mate1.2", catena2, {8, 10}, 9, -0.12f, {}},
      {"Mate1.2", catena2, {7, 10}, 9, 0.12f, {}},
      {"Mate1.2", catena2, {9, 10}, 9, 0.12f, {}},
      {"Mate1.2", catena2, {7, 5, 10}, 9, -0.12f, {}},
      {"Mate1.2", catena2, {5, 9, 10}, 9, 0.12f, {}},
      // Its picture 5 alone at 1 keeps its last scale.
      {"Mate1.2", catena2, {1}, 5, 0.71f, {}},
      {"Mate1.2", catena2, {8, 1}, 5, -0.71f, {}},
      {"Mate1.2", catena2, {3, 1}, 5, 0.71f, {}},
      {"Mate1.2", catena2, {10, 1}, 5, -0.71f, {}},
      // Its picture 2 is given an order only at 9.
      {"Mate1.2", catena2, {9, 4}, 2, {}, 1},
      // The first chained game's picture 5 at 10 keeps its last order.
      {"Mate1.1", catena1, {10}, 5, {}, 0},
      {"Mate1.1", catena1, {8, 10}, 5, {}, 2},
      {"Mate1.1", catena1, {3, 10}, 5, {}, 1},
      {"Mate1.1", catena1, {8, 9, 10}, 5, {}, 1},
  };
  for (const Caso& c : casi) {
    std::string nome = std::string(c.scena) + " counts";
    for (int n : c.conteggi) nome += " " + std::to_string(n);
    SCOPED_TRACE(nome);
    const CopiaScena copia = ConConteggi(c.scena, std::vector<int>(6, c.conteggi.front()));
    zbtest::Harness h(Opzioni(copia));
    ASSERT_TRUE(h.Open(c.scena));
    Conteggi(h, c.di, c.conteggi);
    const eng::Object& f = h.Get(Fiore(c.k));
    ASSERT_TRUE(f.ActiveInHierarchy());
    if (c.scalaX) {
      EXPECT_EQ(f.LocalScale().x, *c.scalaX);
      EXPECT_EQ(std::fabs(f.LocalScale().y), std::fabs(*c.scalaX)) << "never turned upside down";
    }
    if (c.ordine) {
      EXPECT_EQ(f.GetSprite()->sortingOrder, *c.ordine);
    }
  }
}

TEST(ContaSchemiRiporto, TheFlowersKeepTheirSceneOrderAndSizeThroughAVisit) {
  nlohmann::json doc;
  const CopiaScena copia("Mate1.0", [&](nlohmann::json& d) {
    Campi(d)["nInt"] = std::vector<int>(6, 10);
    doc = d;
  });
  zbtest::Harness h(Opzioni(copia));
  ASSERT_TRUE(h.Open("Mate1.0"));
  // The first entry must match the bag of tens written into the copy. Starting at 10 puts every
  // flower in place once before the smaller counts hide some of them.
  const std::vector<int> conteggi{10, 3, 8, 1, 6, 9};
  for (std::size_t i = 0; i < conteggi.size(); ++i) {
    SCOPED_TRACE("N = " + std::to_string(conteggi[i]));
    ASSERT_EQ(Contati(h), conteggi[i]);
    // Goes through all ten flowers, hidden ones too, so a change made to a picture while it is off
    // screen is also noticed.
    for (int k = 1; k <= 10; ++k) {
      const Iniziale prima = DallaScena(doc, k);
      EXPECT_EQ(h.Get(Fiore(k)).GetSprite()->sortingOrder, prima.ordine) << k;
      EXPECT_EQ(h.Get(Fiore(k)).LocalScale(), prima.scala) << k;
    }
    // Leaves before a sixth right tap, which would end the game instead of setting up another
    // round.
    if (i + 1 == conteggi.size()) break;
    AttendiNumeri(h);
    Tocca(h);
    Prossimo(h, Di<zb::Mate1GameManager>(), conteggi[i + 1]);
    h.Advance(1.05);
  }
}

}  // namespace
