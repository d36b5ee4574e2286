// Scene files: binding every field kind, templates, and validation before anything changes.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/engine/Probes.h"

using probes::Count;
using probes::Events;
using probes::IndexOf;

namespace {

// Loads scene files into a World and checks what comes out: script members bound from JSON, copies
// made from templates, and damaged files refused while the open scene stays. ZB_SCRIPT ties the
// keys in a file to the members of Kinds and Linked, so the objects in Fields.json can carry both
// classes, and many tests read that scene or a damaged copy of it. Tests that write files of their
// own pass the fixture's Options() to the harness, and the file must be written before it is
// validated. Refusal shows in two ways: ValidateScene returns a message, empty for a good file,
// and LoadScene followed by a Step leaves the old scene open.
class Kinds : public eng::Behaviour {
 public:
  // The defaults of count, speed, flag and numbers differ from the values the binding test expects
  // (1 against 7, for instance), so a field that was never bound cannot pass unnoticed.
  int count = 1;
  float speed = 1;
  bool flag = false;
  // Three members of one C++ type: the AsPicture and AsClip tags given at registration are what
  // make pic and clip names to be looked up, while label stays free text.
  std::string label, pic, clip;
  eng::Color tint;
  eng::Vec2 where;
  std::vector<int> numbers{1};
  std::vector<eng::Color> tints;
  eng::Ref<eng::Object> target;
  std::vector<eng::Ref<eng::Object>> targets;
  eng::Ref<eng::Animator> anim;
  std::vector<eng::Ref<eng::Text>> texts;
  eng::Ref<Probe> peer;
  eng::Template puff;
  std::vector<eng::Template> puffs;
  // Registered like the rest but left out of the file. A plain int may be absent and keeps its
  // initial value, whereas a missing "target" is refused as required.
  int untouched = 40;
};

/// A template child pointing back at its own root.
class Linked : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> root;
  // Records whether root was already bound when Awake ran, so "linked bound" proves that
  // references are resolved before Awake is called.
  void Awake() override { probes::Events().push_back(std::string("linked ") + (root ? "bound" : "none")); }
};

}  // namespace

ZB_SCRIPT(Kinds, c) {
  // The rules at the end of the chain refer to fields by their key. Length limits the number of
  // entries and Within the value of each: an empty list fails the first, [1, 11] the second.
  // Positive refuses 0 as well as negatives. Triggers looks into the bound animator, so renaming
  // the trigger in walker's transition is reported against "anim".
  c.Field("count", &Kinds::count)
      .Field("speed", &Kinds::speed)
      .Field("flag", &Kinds::flag)
      .Field("label", &Kinds::label)
      .Field("tint", &Kinds::tint)
      .Field("where", &Kinds::where)
      .Field("pic", &Kinds::pic, eng::AsPicture{})
      .Field("clip", &Kinds::clip, eng::AsClip{})
      .Field("numbers", &Kinds::numbers)
      .Field("tints", &Kinds::tints)
      .Field("target", &Kinds::target)
      .Field("targets", &Kinds::targets)
      .Field("anim", &Kinds::anim)
      .Field("texts", &Kinds::texts)
      .Field("peer", &Kinds::peer)
      .Field("puff", &Kinds::puff)
      .Field("puffs", &Kinds::puffs)
      .Field("untouched", &Kinds::untouched)
      .Length("numbers", 1, 5)
      .Within("numbers", 0, 10)
      .Positive("speed")
      .Triggers("anim", {"vai"});
}
ZB_SCRIPT(Linked, c) { c.Field("root", &Linked::root); }

namespace {

// Parses the file again on each call, so the damage one case does to its document cannot reach the
// next.
nlohmann::json FieldsScene() {
  std::ifstream in(zbtest::TestScenes("engine/scenes/Fields.json"));
  return nlohmann::json::parse(in);
}

using Scenes = probes::SceneFolderTest;

TEST_F(Scenes, EveryFieldKindBindsFromTheFile) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Fields"));
  Kinds& k = h.Script<Kinds>("holder");
  EXPECT_EQ(k.count, 7);
  EXPECT_EQ(k.speed, 2.5f);
  EXPECT_TRUE(k.flag);
  EXPECT_EQ(k.label, "ciao  ");  // byte-exact
  // Compared with ==, so the alpha has to come out as the very float 128 / 255.0f gives, about
  // 0.502.
  EXPECT_EQ(k.tint, (eng::Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(k.where, (eng::Vec2{1, -2}));
  EXPECT_EQ(k.pic, "star");
  EXPECT_EQ(k.clip, "pop");
  EXPECT_EQ(k.numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(k.tints.size(), 2u);
  EXPECT_EQ(k.tints[1], (eng::Color{0, 0, 1, 1}));
  // Compares addresses: the reference must lead to the scene's own object, not to an equal one.
  EXPECT_EQ(k.target.get(), &h.Get("box"));
  ASSERT_EQ(k.targets.size(), 3u);
  // An entry that refers to nothing keeps its place in the list, which is why the size is 3 and
  // the hidden object sits at index 2.
  EXPECT_FALSE(k.targets[1]);
  EXPECT_EQ(k.targets[2].get(), h.Find("hidden"));  // hidden objects bind like any other
  // For a part or a script the file still gives an object's name, and the binder fetches the
  // component from that object. The "missing part" case below names "box", which has no animator,
  // and is refused.
  EXPECT_EQ(k.anim.get(), h.Get("walker").GetAnimator());
  ASSERT_EQ(k.texts.size(), 1u);
  EXPECT_EQ(k.texts[0].get()->text, "A");
  EXPECT_EQ(k.peer.get(), &h.Script<Probe>("peer"));
  EXPECT_EQ(k.puff.Name(), "Puff");
  EXPECT_EQ(k.puffs.size(), 2u);
  EXPECT_EQ(k.untouched, 40);  // left out: keeps the class default
  EXPECT_EQ(h.Get("box").GetSprite()->sortingOrder, 2);
  EXPECT_EQ(h.Find("Puff"), nullptr);  // templates are not objects of the scene
  // The streamed front() is evaluated only if the check fails, that is when the log holds a line,
  // so it never touches an empty list.
  EXPECT_TRUE(h.EngineLog().empty()) << h.EngineLog().front();
}

TEST_F(Scenes, AnInstanceIsCreatedInsideInstantiateAndStartsAtTheNextStartPoint) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Fields"));
  Kinds& k = h.Script<Kinds>("holder");
  h.World().GetTime().SetTimeScale(0);  // works while paused too
  // Drops what opening the scene recorded, so the counts below concern the instances alone.
  Events().clear();
  eng::Ref<eng::Object> a = k.Instantiate(k.puff, {2, 3});
  EXPECT_EQ(Count("awake puff"), 1);
  EXPECT_EQ(Count("linked bound"), 1);
  EXPECT_EQ(Count("start puff"), 0);
  ASSERT_TRUE(a);
  EXPECT_EQ(a.get()->Position(), (eng::Vec2{2, 3}));
  EXPECT_FLOAT_EQ(a.get()->Rotation(), 30);  // the template's own rotation when none is given
  eng::Ref<eng::Object> b = k.Instantiate(k.puff, {0, 0}, 90.0f);
  EXPECT_FLOAT_EQ(b.get()->Rotation(), 90);
  // Each copy's bindings point inside that copy.
  EXPECT_EQ(a.get()->FindChild("tip")->GetScript<Linked>()->root.get(), a.get());
  // A reference resolved once for the template, instead of once per copy, would make both tips
  // point at the same root and fail one of these two checks.
  EXPECT_EQ(b.get()->FindChild("tip")->GetScript<Linked>()->root.get(), b.get());
  // Both instances were made before this step, so their two Start calls fall due together, even at
  // time scale 0.
  h.Step();
  EXPECT_EQ(Count("start puff"), 2);
}

TEST_F(Scenes, BadDataIsRejectedWithFileObjectClassAndFieldAndTheSceneIsKept) {
  using nlohmann::json;
  struct Case {
    const char* what;
    std::string pointer;  // where to change the valid scene; "" = replace the whole text
    json value;           // null with erase = remove the key
    bool erase;
    // Fragments that must all occur in the message, in whatever order.
    std::vector<std::string> says;
  };
  // Each row spoils one place in a valid scene. The indexes follow the order of objects in
  // Fields.json (0 is holder, 1 box, 3 walker, 4 label1, 5 peer), so reordering that file breaks
  // the rows. Some values sit just past a limit: 4294967296 is 2^32, one more than 32 bits can
  // hold, and 1e39 exceeds the largest float, about 3.4e38. Renaming object 2 to "box" leaves the
  // name itself legal; the error arises because "target" refers to it.
  const std::vector<Case> cases = {
      {"unknown class", "/objects/5/scripts/0/class", "Nobody", false, {"\"peer\"", "\"Nobody\"", "unknown class"}},
      {"unknown field", "/objects/0/scripts/0/fields/cuont", 1, false, {"\"holder\"", "\"Kinds\"", "\"cuont\"", "unknown field"}},
      {"missing required", "/objects/0/scripts/0/fields/target", nullptr, true, {"\"holder\"", "\"Kinds\"", "\"target\"", "required"}},
      {"wrong type", "/objects/0/scripts/0/fields/count", "seven", false, {"\"count\"", "expected an integer", "seven"}},
      {"integer too big", "/objects/0/scripts/0/fields/count", 4294967296ull, false, {"\"count\"", "32-bit"}},
      {"number too big", "/objects/0/scripts/0/fields/speed", 1e300, false, {"\"speed\"", "expected a number"}},
      {"unknown object", "/objects/0/scripts/0/fields/target", "nobody", false, {"\"target\"", "\"nobody\""}},
      {"a name two objects use", "/objects/2/name", "box", false, {"\"target\"", "\"box\"", "several objects use"}},
      {"missing part", "/objects/0/scripts/0/fields/anim", "box", false, {"\"anim\"", "animator", "\"box\""}},
      {"missing script", "/objects/0/scripts/0/fields/peer", "box", false, {"\"peer\"", "\"box\""}},
      {"list too short", "/objects/0/scripts/0/fields/numbers", json::array(), false, {"\"numbers\"", "1 to 5", "found 0"}},
      {"out of range", "/objects/0/scripts/0/fields/numbers", json::array({1, 11}), false, {"\"numbers\"", "0 to 10", "11"}},
      {"not positive", "/objects/0/scripts/0/fields/speed", 0, false, {"\"speed\"", "above 0"}},
      {"unknown trigger", "/objects/3/animator/transitions/0/trigger", "via", false, {"\"anim\"", "\"vai\"", "\"walker\""}},
      {"unknown handler", "/objects/1/button", json({{"onClick", "Nope"}}), false, {"\"box\"", "onClick", "\"Nope\""}},
      {"unknown clip", "/objects/0/scripts/0/fields/clip", "boom", false, {"\"clip\"", "\"boom\""}},
      {"unknown template", "/objects/0/scripts/0/fields/puff", "Smoke", false, {"\"puff\"", "\"Smoke\""}},
      {"misspelt part", "/objects/1/spirte", json::object(), false, {"\"box\"", "\"spirte\""}},
      {"error in a template", "/templates/Puff/children/0/scripts/0/fields/root", "nowhere", false,
       {"template \"Puff\"", "\"tip\"", "\"Linked\"", "\"root\"", "\"nowhere\""}},
      {"bad colour", "/objects/1/sprite/color", json::array({2, 0, 0}), false, {"\"box\"", "sprite.color"}},
      // Values no screen can show, and sizes that leave nothing to touch or hit.
      {"zero collider", "/objects/1/collider", json({{"size", {0, 1}}}), false, {"\"box\"", "collider.size", "above 0"}},
      {"negative button", "/objects/1/button", json({{"size", {-2, 1}}}), false, {"\"box\"", "button.size", "above 0"}},
      {"flat panel", "/objects/1/panel", json({{"size", {3, 0}}}), false, {"\"box\"", "panel.size", "above 0"}},
      {"negative volume", "/objects/1/audio", json({{"volume", -0.5}}), false, {"\"box\"", "audio.volume", "0 to"}},
      {"font taller than the view", "/objects/4/text/fontSize", 11, false, {"\"label1\"", "text.fontSize", "0 to 10"}},
      {"far position", "/objects/1/position", json::array({1e7, 0}), false, {"\"box\"", "position", "1e6"}},
      {"far scale", "/objects/1/scale", json::array({1, -2e6}), false, {"\"box\"", "scale", "1e6"}},
      {"beyond a float", "/objects/1/sprite/size", json::array({1e39, 1}), false, {"\"box\"", "sprite.size"}},
      {"far field", "/objects/0/scripts/0/fields/where", json::array({0, -1e9}), false, {"\"where\"", "1e6"}},
      {"far animation key", "/objects/3/animator/clips",
       json({{"far", {{"tracks", {{{"property", "position"}, {"keys", {{0, 0, 0}, {1, 5e6, 0}}}}}}}}}), false,
       {"\"walker\"", "animator", "1e6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json doc = FieldsScene();
    // Removal goes through the parent: ".../fields/target" splits into the object ".../fields" and
    // the key "target". Assigning null instead would leave the key present and test something
    // else. In the other branch operator[] creates a key that is not there yet, which is how
    // "spirte" gets into the box.
    if (c.erase) doc.at(json::json_pointer(c.pointer).parent_pointer()).erase(json::json_pointer(c.pointer).back());
    else doc[json::json_pointer(c.pointer)] = c.value;
    Write("Broken", doc.dump(2));
    // A new harness for each row, so the engine log read at the end holds nothing from earlier
    // rows.
    zbtest::Harness h(Options());
    ASSERT_TRUE(h.Open("Lifecycle"));
    // Taken before validation and compared after both ValidateScene and the refused load, since
    // neither may leave half-built objects in the world.
    std::size_t objects = h.World().Objects().size();
    std::string err = h.World().ValidateScene("Broken");
    EXPECT_NE(err.find("Broken.json"), std::string::npos) << err;
    for (auto& s : c.says) EXPECT_NE(err.find(s), std::string::npos) << "missing " << s << " in: " << err;
    EXPECT_EQ(h.World().Objects().size(), objects);
    h.World().LoadScene("Broken");
    // The step gives a requested load its chance to run, so an unchanged scene name means it was
    // refused and not merely still waiting.
    h.Step();
    EXPECT_EQ(h.Scene(), "Lifecycle");
    EXPECT_EQ(h.World().Objects().size(), objects);
    // Fatal on purpose: back() on an empty log would be undefined behaviour.
    ASSERT_FALSE(h.EngineLog().empty());
    EXPECT_NE(h.EngineLog().back().find("\"Broken\""), std::string::npos);
  }
}

TEST_F(Scenes, ABrokenFileNamesItsLineAndAWrongShapeIsNamed) {
  struct Case { const char* what; const char* text; const char* says; };
  // Only the first text breaks JSON syntax, with its doubled comma. The other three parse and fail
  // on their shape.
  for (Case c : {Case{"not json", "{\"objects\": [ {\"name\": \"x\",, } ]}", "not valid JSON"},
                 Case{"no name", "{\"objects\": [ {\"position\": [0, 0]} ]}", "\"name\""},
                 Case{"objects not a list", "{\"objects\": {}}", "\"objects\""},
                 Case{"stray key", "{\"object\": []}", "\"object\""}}) {
    SCOPED_TRACE(c.what);
    Write("Broken", c.text);
    zbtest::Harness h(Options());
    // Validation needs no open scene; the world here is still empty.
    std::string err = h.World().ValidateScene("Broken");
    EXPECT_NE(err.find("Broken.json"), std::string::npos) << err;
    // The quotes inside the fragment matter: "object" with its closing quote is not found in a
    // message that merely mentions "objects".
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

// Values nested this deep once overflowed the stack of the loader's recursive walks.
TEST_F(Scenes, ValuesNestedTooDeepAreALoadErrorNotACrash) {
  // Repeats open and close n times around inner: nest(2, "[", "1", "]") gives [[1]].
  auto nest = [](int n, const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < n; ++i) s += open;
    s += inner;
    for (int i = 0; i < n; ++i) s += close;
    return s;
  };
  struct Case { const char* what; std::string text; };
  // Three places where depth can occur: child objects, the value of a field whose type is wrong
  // anyway, and a template that no object uses.
  const std::vector<Case> cases = {
      {"children chain", "{\"objects\": [" + nest(10000, "{\"name\": \"a\", \"children\": [", "", "]}") + "]}"},
      {"wrongly typed value", R"({"objects": [{"name": "holder", "scripts": [{"class": "Kinds", "fields": {"count": )" +
                                  nest(100000, "[", "1", "]") + "}}]}]}"},
      {"template", "{\"templates\": {\"T\": " + nest(20000, "{\"name\": \"t\", \"children\": [", "", "]}") + "}}"},
  };
  // One harness serves all the cases, so Lifecycle has to survive three refusals in a row, and the
  // rewritten Deep file has to be read anew each time.
  zbtest::Harness h(Options());
  ASSERT_TRUE(h.Open("Lifecycle"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("Deep", c.text);
    std::string err = h.World().ValidateScene("Deep");
    // Output is cut because the second case holds a value of 200,001 characters, which a message
    // quoting it whole would spill into the test log.
    EXPECT_NE(err.find("Deep.json"), std::string::npos) << err.substr(0, 300);
    EXPECT_NE(err.find("deeper than 64"), std::string::npos) << err.substr(0, 300);
    EXPECT_LT(err.size(), 300u) << "the message quotes no more than the start of a value";
    h.World().LoadScene("Deep");
    h.Step();
    EXPECT_EQ(h.Scene(), "Lifecycle");
  }
  // Nesting a real scene could use still loads.
  Write("Nested", "{\"objects\": [" + nest(30, "{\"name\": \"a\", \"children\": [", "", "]}") + "]}");
  // Each level opens an object and a list, so 30 levels plus the outer pair make 62 nested
  // brackets, just under 64. It also shows that objects may share the name "a" as long as nothing
  // refers to it.
  EXPECT_EQ(h.World().ValidateScene("Nested"), "");
}

TEST_F(Scenes, ABadValueIsQuotedByItsStartOnly) {
  std::string big = "[";
  // Nine characters 200,000 times: a value of about 1.8 million characters that the message has to
  // shorten.
  for (int i = 0; i < 200000; ++i) big += "12345678,";
  big += "0]";
  Write("Big", R"({"objects": [{"name": "box", "sprite": {"picture": )" + big + "}}]}");
  zbtest::Harness h(Options());
  std::string err = h.World().ValidateScene("Big");
  // The quotation starts at the value's first characters, so the reader can recognise it; the dots
  // checked next mark the cut.
  EXPECT_NE(err.find("sprite.picture: expected a string, found array [12345678,12345678,"), std::string::npos) << err;
  EXPECT_NE(err.find("..."), std::string::npos) << err;
  EXPECT_LT(err.size(), 300u);
}

TEST_F(Scenes, PictureNamesAreCheckedWhenTheWorldKnowsThePictures) {
  eng::WorldOptions o;
  o.scenesDir = zbtest::TestScenes("engine/scenes");
  // Accepting "star" alone is enough for Fields to pass, so the second world, which accepts
  // nothing, differs only in this answer.
  o.pictureExists = [](const std::string& p) { return p == "star"; };
  {
    eng::World w(std::move(o));
    EXPECT_EQ(w.ValidateScene("Fields"), "");
  }
  // Built from scratch because the first options were moved into their world.
  eng::WorldOptions o2;
  o2.scenesDir = zbtest::TestScenes("engine/scenes");
  o2.pictureExists = [](const std::string&) { return false; };
  eng::World w2(std::move(o2));
  std::string err = w2.ValidateScene("Fields");
  EXPECT_NE(err.find("\"box\", sprite.picture"), std::string::npos) << err;
  // Both the box's sprite and the script field appear in one message: validation goes on after the
  // first error and collects the rest.
  EXPECT_NE(err.find("\"pic\""), std::string::npos) << err;
}

TEST_F(Scenes, ClipNamesAreCheckedAgainstACatalogueGivenAlreadyRead) {
  // The catalogue is passed as pointer to const, so a world can read the shared one but has to
  // change a copy.
  auto make = [](std::shared_ptr<const eng::SoundCatalogue> sounds) {
    eng::WorldOptions o;
    o.scenesDir = zbtest::TestScenes("engine/scenes");
    o.sounds = std::move(sounds);
    return std::make_unique<eng::World>(std::move(o));
  };
  auto with = std::make_shared<eng::SoundCatalogue>();
  with->Add("pop", 0.2);
  auto w = make(with);
  EXPECT_EQ(w->ValidateScene("Fields"), "");
  EXPECT_DOUBLE_EQ(w->Sounds().Length("pop"), 0.2);
  w->Sounds().Add("extra", 1);  // the world's own copy
  EXPECT_FALSE(with->Has("extra"));

  auto without = std::make_shared<eng::SoundCatalogue>();
  // Not left empty, so the refusal below comes from the missing name and not from a catalogue
  // without clips.
  without->Add("other", 1);
  // The world is a temporary that ends with this statement; err is a string of its own and
  // outlives it.
  std::string err = make(without)->ValidateScene("Fields");
  EXPECT_NE(err.find("unknown clip \"pop\""), std::string::npos) << err;
}

TEST_F(Scenes, AHandlerNamedByTwoScriptsNeedsItsTarget) {
  // Both p and q offer Ping, and b has no parent to prefer, so the choice is ambiguous and the
  // file is refused.
  Write("Twice", R"({"objects": [
    {"name": "p", "scripts": [{"class": "Probe"}]},
    {"name": "q", "scripts": [{"class": "Probe"}]},
    {"name": "b", "button": {"onClick": "Ping"}}]})");
  // Again two scripts offer the handler, but one sits on the button's parent, which settles it.
  // The ids show in the event log which of them answered.
  Write("Near", R"({"objects": [
    {"name": "p", "scripts": [{"class": "Probe", "fields": {"id": "far"}}]},
    {"name": "panel", "scripts": [{"class": "Probe", "fields": {"id": "near"}}],
     "children": [{"name": "b", "button": {"onClick": "Pong"}}]}]})");
  zbtest::Harness h(Options());
  std::string err = h.World().ValidateScene("Twice");
  EXPECT_NE(err.find("several"), std::string::npos) << err;
  ASSERT_TRUE(h.Open("Near"));
  h.Tap("b");
  EXPECT_EQ(Count("pong near"), 1);  // the ancestor's script wins
  EXPECT_EQ(Count("pong far"), 0);
}

}  // namespace
