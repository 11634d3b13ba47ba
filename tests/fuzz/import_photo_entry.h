// Fuzz entry: a fuzzed PHOTO.XML read by one of the XML photo readers, or a building-photo
// folder with fuzzed text files read by the building-photo reader, into a scratch database.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tests/fuzz/building_folder_entry.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/import_database.h"
#include "viewer/import/photo/import_photo_b1.h"
#include "viewer/import/photo/import_photo_xml.h"

namespace rv::fuzz {

inline void ImportPhotoFile(std::unique_ptr<import::ImportPhotoXml> reader,
                            std::string_view photoFile) {
  ScratchFolder& scratch = Scratch();
  reader->DatabaseFile = FreshDatabase(scratch);
  reader->PhotoFile = scratch.Write("delivery/PHOTO/PHOTO.XML", photoFile);
  scratch.Write("delivery/PHOTO/PIC/P0000001.JPG", "\xFF\xD8\xFF\xD9");
  reader->ImportXML();
  ExpectClosed(reader->DatabaseFile);
}

// Input: one byte choosing the reader, then the photo file or the BuildingTexts of a
// building-photo folder.
inline void FuzzImportPhoto(std::string_view input) {
  std::size_t choice = TakeChoice(input, 4);
  ScratchFolder& scratch = Scratch();
  scratch.Clear();
  switch (choice) {
    case 0:
      return ImportPhotoFile(std::make_unique<import::ImportPHOTO01>(), input);
    case 1:
      return ImportPhotoFile(std::make_unique<import::ImportPHOTO02>(), input);
    case 2:
      return ImportPhotoFile(std::make_unique<import::ImportPHOTO03>(), input);
    default:
      break;
  }
  import::ImportPHOTOB1 reader;
  reader.ImportFolder = WriteBuildingFolder(scratch, BuildingTexts(input));
  reader.DatabaseFile = FreshDatabase(scratch);
  reader.ImportStructrue();
  ExpectClosed(reader.DatabaseFile);
}

}  // namespace rv::fuzz
