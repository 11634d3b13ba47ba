/*
 * Serialises a StandardVersion as one JSON object, built by string concatenation. The object holds
 * a found flag, an object of the eight codes, ten texts, and the two declared headers. Text values
 * are passed through JsonString, and the codes are written as plain integers.
 */
#include "common/detection/detection_json.h"

#include <cstdio>

#include "common/detection/standard_version.h"
#include "common/json.h"

namespace rv::detection {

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
  // found is Recognised(): any of IndexC, IndexD or Photo is non-zero.
  std::string json =
      std::string("{\"found\": ") + (v.Recognised() ? "true" : "false") + ", \"codes\": {";
  const std::pair<const char*, int> codes[] = {{"IndexC", c.IndexC},     {"IndexD", c.IndexD},
                                               {"Photo", c.Photo},       {"Drawing", c.Drawing},
                                               {"DrawingS", c.DrawingS}, {"DrawingF", c.DrawingF},
                                               {"Survey", c.Survey},     {"Boring", c.Boring}};
  // Only the first code goes without a leading comma, so the codes object stays valid.
  for (std::size_t i = 0; i < std::size(codes); ++i)
    json += (i ? ", \"" : "\"") + std::string(codes[i].first) + "\": " + std::to_string(codes[i].second);
  json += "}";
  const std::pair<const char*, const std::string*> texts[] = {
      {"mainFile", &v.MainFilePath()},         {"photoFile", &v.PhotoFilePath()},
      {"appliedStandard", &v.AppliedStandard()}, {"photoAppliedStandard", &v.PhotoAppliedStandard()},
      {"mediaNote", &v.MediaNote()},           {"softwareName", &v.SoftwareName()},
      {"contractCode", &v.ContractCode()},     {"contractName", &v.ContractName()},
      {"startDate", &v.StartDate()},           {"endDate", &v.EndDate()}};
  // Every text starts with a comma, because the codes object always precedes it.
  for (const auto& [name, value] : texts) json += ", \"" + std::string(name) + "\": " + JsonString(*value);
  // The declared headers are written even when nothing was recognised, so an unrecognised delivery
  // shows what its files said.
  json += ",\n \"mainFileDeclares\": " + DeclaredJson(v.MainFileDeclared());
  json += ",\n \"photoFileDeclares\": " + DeclaredJson(v.PhotoFileDeclared());
  return json + "}";
}

}  // namespace rv::detection
