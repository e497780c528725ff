// build_ropes ASSETS [LEVEL...]: writes the links and joints of every rope laid out by a RopeMaker
// into the level file that holds it. Each maker's link children are replaced by a fresh chain built
// from its control points and link templates, so a second run writes the same file again and leaves
// it untouched. Levels without a maker are never opened for writing. LEVEL is a key under
// ASSETS/levels ("Level_31"); without any, every level there is built.
// Exits 0 when every level was built or needed nothing, 1 on the first bad level, 2 on bad usage.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/Game.h"
#include "data/Constant.h"
#include "pieces/RopeMaker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Application.h"

namespace fs = std::filesystem;

namespace {

// Not derived from std::exception, so BuildLevel catches it on its own. The text starts with the
// object path, and BuildLevel puts the file in front.
struct BuildError {
  std::string what;
};

// Written numbers keep five decimals, so a rebuild writes exactly the same text.
double Tidy(float v) {
  // The work is done in double: 0.1f widens to about 0.1000000015, which rounds back to 0.1 and is
  // written that short.
  const double d = std::round(static_cast<double>(v) * 1e5) / 1e5;
  // A small negative such as -0.000001 rounds to minus zero, which equals 0.0 and is replaced, so
  // no "-0.0" gets into the file.
  return d == 0.0 ? 0.0 : d;
}

json::Document Vec(std::initializer_list<float> values) {
  json::Document a = json::Document::array();
  for (float v : values) a.push_back(Tidy(v));
  return a;
}

std::string JoinPath(const std::string& base, const std::string& name) { return base.empty() ? name : base + "/" + name; }

bool HasComponent(const engine::TemplateNode& n, std::string_view type) {
  return std::any_of(n.components.begin(), n.components.end(),
                     [type](const engine::TemplateComponent& c) { return c.type && c.type->Name() == type; });
}

bool SubtreeHas(const engine::TemplateNode& n, std::string_view type) {
  if (HasComponent(n, type)) return true;
  return std::any_of(n.children.begin(), n.children.end(), [type](const auto& c) { return SubtreeHas(c, type); });
}

// The pointer leads into the document, so writing through it edits the level. It holds only until
// the components array changes.
json::Document* ComponentJson(json::Document& object, std::string_view type) {
  if (!object.contains("components") || !object["components"].is_array()) return nullptr;
  for (json::Document& c : object["components"])
    if (c.is_object() && c.value("type", std::string()) == type) return &c;
  return nullptr;
}

// References in a template are relative to its root; inside the level they start at the link.
void Rebase(json::Document& j, const std::string& prefix) {
  // With the prefix "Rig/Link2", a ref of "" becomes "Rig/Link2" and "Hook" becomes
  // "Rig/Link2/Hook".
  if (j.is_object()) {
    if (j.contains("ref") && j["ref"].is_string()) {
      const std::string p = j["ref"].get<std::string>();
      j["ref"] = p.empty() ? prefix : prefix + "/" + p;
    }
    // The ref just rewritten is visited too, but a string is neither object nor array, so it is
    // not prefixed twice.
    for (auto& [key, value] : j.items()) Rebase(value, prefix);
  } else if (j.is_array()) {
    for (json::Document& v : j) Rebase(v, prefix);
  }
}

// Walks two views of one level in step: the JSON, which is edited and written, and the loaded
// template tree, which tells the component types and names. The same index in a children array
// must mean the same object in both.
class LevelBuilder {
 public:
  LevelBuilder(engine::AssetDatabase& db, std::string file) : db_(db), file_(std::move(file)) {}

  // Builds every maker under the object; returns how many links were written.
  int Walk(json::Document& j, const engine::TemplateNode& n, const std::string& path) {
    // A nested template's contents live in another file, so links for a maker inside it would have
    // no place here.
    if (j.contains("template")) {
      if (SubtreeHas(n, "RopeMaker"))
        throw BuildError{path + ": a RopeMaker inside a nested template cannot be written; place it in the level"};
      return 0;
    }
    int links = 0;
    if (j.contains("children")) {
      json::Document& children = j["children"];
      if (!children.is_array() || children.size() != n.children.size())
        throw BuildError{path + ": children do not match the loaded level"};
      // Children go before this object's own maker, because Build erases and appends entries in
      // the same array and the pairing by index would then be lost.
      for (std::size_t i = 0; i < n.children.size(); ++i)
        links += Walk(children[i], n.children[i], JoinPath(path, n.children[i].name));
    }
    for (const engine::TemplateComponent& c : n.components)
      if (c.type && c.type->Name() == "RopeMaker") links += Build(j, n, c, path);
    return links;
  }

 private:
  // Turns one maker into links in four steps: fill a RopeMaker from the level's fields, check and
  // read its link templates, remove the old links, then write one link per entry of Plan. The
  // checks throw before the children are touched.
  int Build(json::Document& j, const engine::TemplateNode& n, const engine::TemplateComponent& tc,
            const std::string& path) {
    const std::string where = (path.empty() ? "(root)" : path) + ": RopeMaker";
    auto made = tc.type->Create();
    auto* maker = dynamic_cast<RopeMaker*>(made.get());
    engine::ReadContext ctx;
    ctx.registry = &db_.Registry();
    for (const engine::TemplateField& f : tc.fields) {
      try {
        ctx.refBase = f.refBase;
        tc.type->ReadField(f.key, f.value, *maker, ctx);
      } catch (const engine::FieldError& e) {
        throw BuildError{where + ": " + e.key + ": " + e.what};
      }
    }
    json::Document* makerJson = ComponentJson(j, "RopeMaker");
    // The loaded maker holds template objects, while the text of each has to be read by name, so
    // the names come from the JSON. An entry that is no string becomes an empty name and keeps the
    // indexes aligned.
    std::vector<std::string> names;
    if (makerJson && makerJson->contains("ropeNodePrefabs"))
      for (const json::Document& name : (*makerJson)["ropeNodePrefabs"])
        names.push_back(name.is_string() ? name.get<std::string>() : std::string());
    if (names.size() != maker->ropeNodePrefabs.size()) throw BuildError{where + ": ropeNodePrefabs: expected template names"};

    std::vector<float> lengths;
    std::vector<json::Document> linkTemplates;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto& t = maker->ropeNodePrefabs[i];
      // RopeNode at the root is also the mark by which the next run finds the links to remove.
      if (!t || !HasComponent(t->Root(), "RopeNode"))
        throw BuildError{where + ": ropeNodePrefabs[" + std::to_string(i) + "]: '" + names[i] + "' has no RopeNode at its root"};
      // The hinge of the following link names this body as its connectedBody.
      if (!HasComponent(t->Root(), "Rigidbody2D"))
        throw BuildError{where + ": ropeNodePrefabs[" + std::to_string(i) + "]: '" + names[i] + "' has no Rigidbody2D at its root"};
      std::string text;
      if (!db_.ReadText("templates/" + names[i] + ".json", text))
        throw BuildError{where + ": ropeNodePrefabs[" + std::to_string(i) + "]: cannot read '" + names[i] + "'"};
      json::Document root = json::Document::parse(text);
      if (root.contains("template"))
        throw BuildError{where + ": ropeNodePrefabs[" + std::to_string(i) + "]: '" + names[i] +
                         "' only nests another template; a link template must list its own components"};
      root.erase("comment");
      linkTemplates.push_back(std::move(root));
      lengths.push_back(RopeMaker::NodeLengthOf(*t));
    }

    // The chain made before goes first.
    if (j.contains("children")) {
      json::Document& children = j["children"];
      // Backwards, so that an erased entry does not shift the ones still to be checked: with links
      // at 1 and 3, 3 goes first and 1 keeps its index. Children without a RopeNode stay.
      for (std::size_t i = n.children.size(); i-- > 0;)
        if (HasComponent(n.children[i], "RopeNode")) children.erase(i);
    }
    if (!j.contains("children")) j["children"] = json::Document::array();

    const std::vector<RopeMaker::LinkPlan> plan = maker->Plan(lengths);
    const float s = maker->scale;
    std::vector<std::string> linkPaths;
    for (std::size_t k = 0; k < plan.size(); ++k) {
      const RopeMaker::LinkPlan& p = plan[k];
      // The plan's prefab is an index into linkTemplates, which was filled in the same order as
      // lengths. The copy lets one template serve several links.
      json::Document link = linkTemplates[static_cast<std::size_t>(p.prefab)];
      const std::string name = "Link" + std::to_string(k);
      const std::string linkPath = JoinPath(path, name);
      // Done on the template's content before the hinge is added, as the hinge's ref is already a
      // full path in the level.
      Rebase(link, linkPath);
      json::Document out = json::Document::object();
      out["name"] = name;
      for (auto& [key, value] : link.items())
        if (key != "name" && key != "transform") out[key] = value;
      json::Document transform = json::Document::object();
      transform["position"] = Vec({p.localPosition.x, p.localPosition.y, p.localPosition.z});
      transform["rotation"] = Vec({0.0f, 0.0f, p.degrees});
      transform["scale"] = Vec({s, s, s});
      out["transform"] = transform;
      if (!out.contains("components")) out["components"] = json::Document::array();
      json::Document& components = out["components"];
      if (k > 0) {
        json::Document hinge = json::Document::object();
        hinge["type"] = "HingeJoint2D";
        // The back of linkPaths is still the previous link, since this link's path is pushed at
        // the end of the loop body.
        hinge["connectedBody"] = json::Document{{"ref", linkPaths.back()}, {"component", "Rigidbody2D"}};
        hinge["autoConfigureConnectedAnchor"] = false;
        hinge["anchor"] = Vec({p.anchor.x, p.anchor.y});
        hinge["connectedAnchor"] = Vec({p.connectedAnchor.x, p.connectedAnchor.y});
        hinge["useLimits"] = true;
        hinge["limits"] = json::Document{{"min", Tidy(maker->jointAngleLimits.x)}, {"max", Tidy(maker->jointAngleLimits.y)}};
        components.push_back(hinge);
      }
      // Adds an end joint at x along the link, with no connectedBody entry. For a link 0.6 long
      // the first end is at -0.3 and the last at 0.3.
      const auto hold = [&](RopeMaker::FixEndType type, float x) {
        if (type == RopeMaker::FixEndType::Free) return;
        json::Document joint = json::Document::object();
        joint["type"] = type == RopeMaker::FixEndType::Fixed ? "FixedJoint2D" : "HingeJoint2D";
        joint["autoConfigureConnectedAnchor"] = true;
        joint["anchor"] = Vec({x, 0.0f});
        components.push_back(joint);
      };
      if (k == 0) hold(maker->fixEnd1, -p.nodeLength / 2.0f);
      // A chain of one link gets the joint of the first end alone.
      if (k + 1 == plan.size() && plan.size() >= 2) hold(maker->fixEnd2, p.nodeLength / 2.0f);
      j["children"].push_back(out);
      linkPaths.push_back(linkPath);
    }

    if (json::Document* rope = ComponentJson(j, "Rope")) {
      (*rope)["nodeLineLengthFactor"] = Tidy(maker->GapFactor() * s);
      // The base comes from the rope, not from the line's present width, so a second run does not
      // scale twice: 0.5 with a scale of 2 writes 1 each time, where scaling the written width
      // would go on to 2.
      const float base = rope->contains("lineWidthMultiplier") ? (*rope)["lineWidthMultiplier"].get<float>() : 0.5f;
      if (json::Document* line = ComponentJson(j, "LineRenderer")) (*line)["widthMultiplier"] = Tidy(base * s);
    }
    return static_cast<int>(plan.size());
  }

  engine::AssetDatabase& db_;
  std::string file_;
};

bool ReadFile(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// 0: built or nothing to do; 1: failed (the file is left as it was).
int BuildLevel(engine::AssetDatabase& db, const std::string& key) {
  const fs::path file = fs::path(db.Root()) / "levels" / (key + ".json");
  std::string text;
  if (!ReadFile(file, text)) {
    std::cerr << "build_ropes: " << file.string() << ": cannot read\n";
    return 1;
  }
  if (text.find("\"RopeMaker\"") == std::string::npos) return 0;
  auto level = db.LoadLevel(key);
  if (!level) {
    std::cerr << "build_ropes: " << (level.error.empty() ? file.string() + ": not a level" : level.error) << "\n";
    return 1;
  }
  std::string built;
  int links = 0;
  // Nothing is written inside the try, so a throw leaves the file as it was.
  try {
    json::Document doc = json::Document::parse(text);
    LevelBuilder builder(db, file.string());
    links = builder.Walk(doc, level.value->Root(), "");
    built = doc.dump(2) + "\n";
  } catch (const BuildError& e) {
    std::cerr << "build_ropes: " << file.string() << ": " << e.what << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "build_ropes: " << file.string() << ": " << e.what() << "\n";
    return 1;
  }
  if (built == text) {
    std::cout << file.string() << ": unchanged (" << links << " links)\n";
    return 0;
  }
  if (!WriteFile(file, built)) {
    std::cerr << "build_ropes: " << file.string() << ": cannot write\n";
    // Opening for writing may already have emptied the file, so the old text is put back.
    WriteFile(file, text);
    return 1;
  }
  // What was written must load as the game loads it; otherwise the level goes back as it was.
  db.ClearCache();
  auto check = db.LoadLevel(key);
  if (!check) {
    std::cerr << "build_ropes: " << file.string() << ": the built level does not load: " << check.error << "\n";
    WriteFile(file, text);
    return 1;
  }
  std::cout << file.string() << ": wrote " << links << " links\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]).starts_with("-")) {
    std::cerr << "usage: build_ropes ASSETS [LEVEL...]\n";
    return 2;
  }
  const std::string root = argv[1];
  if (!fs::is_directory(fs::path(root) / "levels")) {
    std::cerr << "build_ropes: " << root << ": no levels folder\n";
    return 2;
  }
  engine::Runtime runtime;
  app::SetAssetRoots(root);
  // Sounds and animator controllers named by templates are found under the data path.
  engine::Application::SetPaths(engine::Application::persistentDataPath(), root);
  Pellar_Tavlin::Common::Constant::UseLayerTable();
  if (std::string error; !engine::Sprites::LoadAll(error) || !engine::Materials::LoadAll(error)) {
    std::cerr << "build_ropes: " << error << "\n";
    return 1;
  }
  engine::AssetDatabase db(root, app::Components());
  std::vector<std::string> keys;
  for (int i = 2; i < argc; ++i) keys.emplace_back(argv[i]);
  if (keys.empty()) {
    for (const auto& entry : fs::directory_iterator(fs::path(root) / "levels"))
      if (entry.is_regular_file() && entry.path().extension() == ".json") keys.push_back(entry.path().stem().string());
    // The directory iterator gives no fixed order; sorting makes the output and the first level to
    // fail the same on each run.
    std::sort(keys.begin(), keys.end());
  }
  // Stops at the first bad level. Levels built before it stay written.
  for (const std::string& key : keys)
    if (BuildLevel(db, key) != 0) return 1;
  return 0;
}
