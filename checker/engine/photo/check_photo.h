// The checkers of the photo management file, one per XML edition. They share one walk over
// the edition's element tree; what the tables cannot say lies in the traits below and in the
// value checks of the walk.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "checker/engine/file_checker.h"
#include "common/models/editions.h"
#include "common/records/cfiles.h"
#include "common/records/pic_info3.h"
#include "common/text_pool.h"

namespace rv::check::photo {

// What sets the editions apart beyond their trees.
struct EditionTraits {
  models::Edition edition;
  models::Name photoBlock;  // the element that holds a photo's serial number and file name
  int dtdSource;            // SrcID1 of the unknown-version finding; -1: no version attribute
  bool fileStatus;          // a status line and progress for every file tested
  // Edition 01: flat photo records, dates of eight digits, long file names, and up to three
  // drawings named in the photo itself.
  bool flat;
};

// The files the walk listed for the file phase, with the bare names the file element held.
// A delivery lists a file or more per photo and the phase runs after the whole walk, so only
// what the phase reads is kept, in a few bytes a file: the phase finds each file afresh by its
// name in the source folder.
class ListedFiles {
 public:
  void Add(std::string_view name, int medium, int photo, int drawing);
  std::size_t Count() const { return files_.size(); }
  // The file at a 0-based index as the image checks take it: its medium, its photo's serial
  // number and drawing (0 the photo itself).
  records::CFile File(std::size_t index) const;
  std::string_view Name(std::size_t index) const { return names_.Text(files_[index].name); }

 private:
  struct Listed {
    std::int32_t medium;
    std::int32_t photo;
    std::int32_t drawing;
    TextPool::Id name;
  };
  std::deque<Listed> files_;
  TextPool names_;
};

class PhotoChecker : public FileChecker {
 public:
  bool Check() override;
  // The files the last Check listed.
  const ListedFiles& Listed() const { return listed_; }

 protected:
  explicit PhotoChecker(const EditionTraits& traits) : traits_(traits) {}
  int Source() const override { return kPhotoFile; }
  std::string_view ItemName(int itemNumber) const override;
  std::string_view UsualFileName() const override { return "PHOTO.XML"; }

 private:
  const EditionTraits& traits_;
  ListedFiles listed_;
  records::PicInfo3s ownRecords_;  // when the driver hands over no list
};

class CheckPHOTO01 : public PhotoChecker {
 public:
  CheckPHOTO01();
};

class CheckPHOTO02 : public PhotoChecker {
 public:
  CheckPHOTO02();
};

class CheckPHOTO03 : public PhotoChecker {
 public:
  CheckPHOTO03();
};

// Edition 05: edition 03's rules on the items the two share, with what its DTD makes
// mandatory required whatever the switches.
class CheckPHOTO05 : public PhotoChecker {
 public:
  CheckPHOTO05();
};

}  // namespace rv::check::photo
