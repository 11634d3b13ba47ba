// One walk over a photo management file: the generic element rule applied to every structure
// element, the serial numbers, the photo records and the list of files for the file phase.
// The checks of single values that the tree cannot say are ValueChecks (value_checks.cpp).
#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "checker/engine/photo/check_photo.h"
#include "checker/engine/photo/photo_settings.h"
#include "common/models/children.h"
#include "platform/xml_stream.h"

namespace rv::check::photo {

using Element = models::ElementTree::Element;
using Child = models::Children::Child;
using ChildList = std::vector<Child>;

// The item numbers of the photo file's items (edition 02 numbers them; the other editions
// share the numbers of the names they have in common). 0 for an element without one.
int ItemNumber(models::Name name);
std::string_view ItemText(int itemNumber);

class PhotoWalk;

// A leaf met in the file, with its value (never empty when a check sees it).
struct Leaf {
  const Element& element;
  const std::string& value;
  const xml::Node& node;
};

// A check of one value beyond its character rule.
class ValueCheck {
 public:
  virtual ~ValueCheck() = default;
  virtual void Check(const Leaf& leaf, PhotoWalk& walk) const = 0;
};

// The value check of an element, or nullptr for most.
const ValueCheck* ValueCheckOf(models::Name name);

struct WalkContext {
  const EditionTraits& traits;
  const PhotoCheckSettings& settings;
  FileChecker& checker;  // run parameters, findings, contract period
  records::PicInfo3s& records;
  ListedFiles& listed;
  std::string photoFolder;  // the folder of the photo management file
};

class PhotoWalk {
 public:
  explicit PhotoWalk(WalkContext context);

  // Walks the file one child of the root at a time. False when the root is not the photo
  // file's root (nothing is walked then).
  bool Run(xml::ChildStream& stream);

  // For the value checks.
  const PhotoCheckSettings& Settings() const { return c_.settings; }
  const EditionTraits& Traits() const { return c_.traits; }
  int StandardType() const { return c_.checker.StandardType; }
  FileChecker& Checker() { return c_.checker; }
  int DrawingCount() const { return drawings_; }
  int NextDrawing() { return ++drawings_; }
  int Medium() const { return medium_; }
  // The value of a sibling of the leaf being checked (the major class beside a category).
  std::string Sibling(models::Name name) const;
  // A finding about an element: construction information (source 2, its item number), or
  // the photo file (source 1, the current serial number). id3: the drawing, 0 the photo.
  void Finding(const Element& element, int severity, std::string message, int id3 = 0);
  // Lists a photo (drawing 0) or a drawing file named by the leaf for the file phase.
  void ListFile(const Leaf& leaf, int drawing);

 private:
  void Structure(const xml::Node& node, const Element& definition);
  // One child met: an unknown tag is reported, a structure walked at once.
  void Meet(const Child& child);
  void LeavePhoto();
  // Stores the record being filled, if any.
  void KeepRecord();
  void Judge(const Element& definition, const ChildList& children);
  void JudgeChild(const Element& element, const ChildList& children);
  bool Required(const Element& element, const ChildList& children) const;
  bool RepeatReported(const Element& element) const;
  std::string MissingMessage(const Element& element) const;
  void CheckValues(const Element& element, const ChildList& children);
  void EstablishSerial(const ChildList& children);
  void ApplyCategoryRule(const ChildList& children);
  void CheckPeriodOrder();
  void FillRecord(const Element& definition, const ChildList& children);
  void CheckVersion(const xml::Node& root);
  void Announce(std::size_t index, std::size_t count);
  bool IsInPhoto(const Element& element) const;

  WalkContext c_;
  const models::ElementTree& tree_;
  const Element* photoElement_;
  int serial_ = 0;  // 0: no current photo
  int medium_ = 0;
  int drawings_ = 0;
  // The record of the current photo, filled while its elements are judged and stored once
  // the walk leaves it: the stored form cannot change.
  std::optional<records::PicInfo3> record_;
  std::unordered_set<int> seen_;
  const ChildList* judged_ = nullptr;  // the children being judged
};

}  // namespace rv::check::photo
