// The checkers of the photo management file, one per XML edition. They share one walk over
// the edition's element tree; what the tables cannot say lies in the traits below and in the
// value checks of the walk.
#pragma once

#include <string>
#include <vector>

#include "checker/engine/file_checker.h"
#include "common/models/editions.h"
#include "common/records/cfiles.h"
#include "common/records/pic_info3.h"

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
struct ListedFiles {
  records::CFiles files;
  std::vector<std::string> names;  // names[i] belongs to files.Item(i + 1)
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
