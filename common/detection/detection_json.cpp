#include "common/detection/detection_json.h"

#include <cstdio>

#include "common/detection/standard_version.h"

namespace rv::detection {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

namespace {

// {"rootElement": …, "systemId": …, "dtdVersion": …}
std::string DeclaredJson(const DeclaredHeader& declared) {
  return "{\"rootElement\": " + JsonString(declared.rootElement) +
         ", \"systemId\": " + JsonString(declared.systemId) +
         ", \"dtdVersion\": " + JsonString(declared.dtdVersion) + "}";
}

}  // namespace

std::string DetectionJson(const StandardVersion& v) {
  const VersionCodes& c = v.Codes();
  std::string json =
      std::string("{\"found\": ") + (v.Recognised() ? "true" : "false") + ", \"codes\": {";
  const std::pair<const char*, int> codes[] = {{"IndexC", c.IndexC},     {"IndexD", c.IndexD},
                                               {"Photo", c.Photo},       {"Drawing", c.Drawing},
                                               {"DrawingS", c.DrawingS}, {"DrawingF", c.DrawingF},
                                               {"Survey", c.Survey},     {"Boring", c.Boring}};
  for (std::size_t i = 0; i < std::size(codes); ++i)
    json += (i ? ", \"" : "\"") + std::string(codes[i].first) + "\": " + std::to_string(codes[i].second);
  json += "}";
  const std::pair<const char*, const std::string*> texts[] = {
      {"mainFile", &v.MainFilePath()},         {"photoFile", &v.PhotoFilePath()},
      {"appliedStandard", &v.AppliedStandard()}, {"photoAppliedStandard", &v.PhotoAppliedStandard()},
      {"mediaNote", &v.MediaNote()},           {"softwareName", &v.SoftwareName()},
      {"contractCode", &v.ContractCode()},     {"contractName", &v.ContractName()},
      {"startDate", &v.StartDate()},           {"endDate", &v.EndDate()}};
  for (const auto& [name, value] : texts) json += ", \"" + std::string(name) + "\": " + JsonString(*value);
  json += ",\n \"mainFileDeclares\": " + DeclaredJson(v.MainFileDeclared());
  json += ",\n \"photoFileDeclares\": " + DeclaredJson(v.PhotoFileDeclared());
  return json + "}";
}

}  // namespace rv::detection
