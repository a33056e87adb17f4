// The scene and template loader on any input, checked the way the validator checks a data
// folder. One input is a scene and its templates:
//   <scene text> ( \0 <template name> \n <template text> )*
// The probe component carries a field of every kind the loader reads.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_table.h"
#include "platform/data/validate.h"

namespace {

namespace fs = std::filesystem;

// The member initialisers are the values a field keeps when nothing is loaded into it.
class Probe : public fl::Behaviour {
 public:
  int count = 0;
  float speed = 1.0f;
  bool on = false;
  std::string label;
  fl::Vec2 size{0.0f};
  fl::Vec3 offset{0.0f};
  fl::Vec4 colour{1.0f};
  fl::Quat turn = fl::IdentityRotation();
  std::vector<int> slots;
  std::vector<float> weights;
  fl::Ref<fl::SceneObject> target;
  fl::Ref<Probe> partner;
  fl::TemplateRef spawns;
  fl::AssetRef sound;
  fl::Phrase words;
  float radius = 1.0f;
  // The strings are the field names the loader knows. Only radius has limits, 0 to 100, so range
  // handling is exercised along with the plain kinds.
  static void Register(fl::TypeTable& t) {
    t.Type<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("on", &Probe::on)
        .Field("label", &Probe::label)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("colour", &Probe::colour)
        .Field("turn", &Probe::turn)
        .Field("slots", &Probe::slots)
        .Field("weights", &Probe::weights)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner)
        .Field("spawns", &Probe::spawns)
        .Field("sound", &Probe::sound)
        .Field("words", &Probe::words)
        .Field("radius", &Probe::radius, fl::FieldLimits{0.0, 100.0});
  }
};

// The temporary stream closes at the end of the statement, so the text is flushed before the
// validator opens the file.
void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
}

// Accepts 1 to 32 lowercase letters, digits or underscores. Since dots and slashes are refused, a
// name such as "../x" cannot lead out of the templates folder.
bool PlainName(std::string_view name) {
  if (name.empty() || name.size() > 32) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

// A data folder of its own for the run, in memory where the machine has a tmpfs: thousands of
// small writes a second are slow on a disk.
struct RunFolder {
  RunFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    std::string pattern =
        ((fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
         "fl-fuzz-data-XXXXXX")
            .string();
    root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "text");
    Write(root / "scenes/build.json", R"({"scenes": ["main"]})");
    // Builds one phrase, "hello", with the text "w" in each of the fourteen languages.
    std::string words;
    for (const char* code :
         {"en", "fr", "de", "pl", "es", "it", "ja", "cs", "ko", "zh", "hi", "ar", "tr", "ru"}) {
      words += std::string(words.empty() ? "" : ", ") + "\"" + code + "\": \"w\"";
    }
    Write(root / "text/words.json", "{\"hello\": {" + words + "}}");
    Probe::Register(fl::TypeTable::Get());
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~RunFolder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path root;
};

// Built on the first input and shared by all later ones, so Probe is registered once. The folder
// is removed at a normal exit; a crash leaves it behind.
const fs::path& Folder() {
  static const RunFolder folder;
  return folder.root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& root = Folder();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  // Splits at zero bytes: "S\0a\nT" gives the scene "S" and the part "a\nT". Empty input still
  // gives one empty part, so parts[0] exists. Splitting stops at 17 parts, a scene and 16
  // templates, and ignores the rest.
  for (std::size_t start = 0;;) {
    const std::size_t end = input.find('\0', start);
    parts.push_back(input.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos || parts.size() > 16) break;
    start = end + 1;
  }
  // Templates of the previous input must go, or the result would depend on the order of inputs.
  fs::remove_all(root / "templates");
  fs::create_directories(root / "templates");
  Write(root / "scenes/main.json", parts[0]);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::size_t newline = parts[i].find('\n');
    if (newline == std::string_view::npos) continue;
    const std::string_view name = parts[i].substr(0, newline);
    if (!PlainName(name)) continue;
    // If two parts carry the same name, the later one overwrites the earlier.
    Write(root / "templates" / (std::string(name) + ".json"), parts[i].substr(newline + 1));
  }
  // The verdict is ignored, since refusing bad data is a valid outcome; only a crash counts as a
  // finding.
  fl::ValidateDataFolder(root);
  return 0;
}
