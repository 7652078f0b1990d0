#include "core/utils/font_loader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "core/log/logger.h"

namespace tw {

namespace {

// Makes sure the file can be read at all, so that the user gets the system's
// reason rather than a vague "not a font".
void checkReadable(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) throw std::runtime_error("cannot open \"" + path + "\": " + ec.message());
  if (!std::filesystem::is_regular_file(status)) {
    throw std::runtime_error("\"" + path + "\" is not a regular file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open \"" + path + "\": " + std::strerror(errno));
  char probe[4];
  in.read(probe, sizeof probe);
  if (in.bad()) throw std::runtime_error("cannot read \"" + path + "\": " + std::strerror(errno));
}

void registerFont(const std::string& family, const std::string& path) {
  if (family.empty()) throw std::runtime_error("no family name given for \"" + path + "\"");
  checkReadable(path);

  PangoFontMap* fontMap = pango_cairo_font_map_get_default();
  if (!PANGO_IS_FC_FONT_MAP(fontMap)) {
    throw std::runtime_error("the text renderer does not use fontconfig");
  }
  PangoFcFontMap* fcMap = PANGO_FC_FONT_MAP(fontMap);
  // Pango falls back to the current configuration when it has none of its own.
  FcConfig* config = pango_fc_font_map_get_config(fcMap);
  if (!config) config = FcConfigGetCurrent();
  if (!config) throw std::runtime_error("fontconfig is not available");

  // The application set only exists once a first font was added to it.
  FcFontSet* before = FcConfigGetFonts(config, FcSetApplication);
  const int firstNew = before ? before->nfont : 0;
  const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
  const bool added = FcConfigAppFontAddFile(config, file);
  FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  if (!added || !fonts || fonts->nfont <= firstNew) {
    throw std::runtime_error("\"" + path + "\" is not a font file that can be read");
  }

  // The new faces answer to `family` first; their own names stay as aliases.
  const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
  for (int i = firstNew; i < fonts->nfont; ++i) {
    FcPattern* face = fonts->fonts[i];
    FcValue value{};
    value.type = FcTypeString;
    // Family names and their languages are parallel lists; keep them aligned.
    FcChar8* lang = nullptr;
    if (FcPatternGetString(face, FC_FAMILYLANG, 0, &lang) == FcResultMatch) {
      value.u.s = reinterpret_cast<const FcChar8*>("en");
      FcPatternAdd(face, FC_FAMILYLANG, value, FcFalse);
    }
    value.u.s = name;
    if (!FcPatternAdd(face, FC_FAMILY, value, FcFalse)) {
      throw std::runtime_error("out of memory while naming the font");
    }
  }

  pango_fc_font_map_config_changed(fcMap);
}

}  // namespace

std::optional<std::string> loadFont(const std::string& family, const std::string& path) {
  static const std::regex kFontExtension(R"(\.(ttf|otf)$)");
  if (!std::regex_search(path, kFontExtension)) {
    std::string message = "File must have \"ttf\" or \"otf\" extension.";
    gLogger.warn(message);
    return message;
  }
  try {
    registerFont(family, path);
  } catch (const std::exception& e) {
    std::string message = "------------\nError loading font: " + std::string(e.what()) + ".";
    gLogger.warn(message);
    return message;
  }
  return std::nullopt;
}

}  // namespace tw
