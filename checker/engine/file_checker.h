// What every file checker offers the run driver. A checker writes its findings into the run's
// list, reports progress through a sink and asks its prompts when a medium or a file is
// missing. The management-file checkers compute the contract period and the media count that
// the photo checkers receive.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "checker/engine/findings.h"
#include "checker/engine/prompts.h"
#include "common/err_log.h"
#include "common/progress.h"
#include "platform/xml.h"

namespace rv::records {
class PicInfo3s;
}

namespace rv::check {

inline constexpr int kDateMinUnset = -99999999;
inline constexpr int kDateMaxUnset = 99999999;
inline constexpr int kMediaMaxUnset = 99999999;

class FileChecker {
 public:
  virtual ~FileChecker() = default;
  FileChecker(const FileChecker&) = delete;
  FileChecker& operator=(const FileChecker&) = delete;

  // True when the file could be loaded and walked (also when the run was stopped on the way).
  virtual bool Check() = 0;
  // The run's cancel flag, which lives in the progress sink: a stop asked for by the user
  // or by a cancelled question ends the checker at its next record.
  void Abort() { Progress->Cancel(); }
  bool AbortFlag() const { return Progress->Cancelled(); }

  // The list written into: the checker's own until the driver hands over the run's.
  ErrLogs& ErrorLogs() { return *errorLogs_; }
  void SetErrorLogs(ErrLogs& logs) { errorLogs_ = &logs; }

  std::string FileName;
  std::string ImportFolder;  // building-photo checker: the folder tree instead of a file
  int StandardType = 0;
  bool NoMessage = false;
  bool CheckWizard = false;
  int DateMin = kDateMinUnset;  // contract period as yyyymmdd numbers
  int DateMax = kDateMaxUnset;
  int MediaMax = kMediaMaxUnset;
  int IndexDateMin = kDateMinUnset;  // supplement checkers: the main file's period
  int IndexDateMax = kDateMaxUnset;
  records::PicInfo3s* PicInfos = nullptr;  // photo checkers fill one record per photo
  bool Portal = false;            // photo file of a delivery with its own management file
  ProgressSink* Progress = &ownProgress_;  // the run's sink, handed over by the driver
  CheckPrompts* Prompts = nullptr;  // nullptr: the headless answers

 protected:
  FileChecker() = default;
  CheckPrompts& PromptsOrHeadless();
  // Which list a finding of this checker belongs to (SrcID1), and the name of an item.
  virtual int Source() const = 0;
  virtual std::string_view ItemName(int itemNumber) const = 0;
  // Findings for a set of rule codes about one item.
  void ReportRuleFindings(RuleCodes codes, int itemNumber);
  // The findings about a file that could not be read, in this checker's list.
  void ReportFileNotFound();
  void ReportUnreadable(const xml::ParseError& error);
  // The name of the file (or folder) checked, as findings about it name it.
  std::string ShownFileName() const;
  // The name a delivery gives the file, for a finding about a file the detection did not find
  // at all (no path to name); empty for a file without a fixed name.
  virtual std::string_view UsualFileName() const { return {}; }

 private:
  ProgressSink ownProgress_;  // until the driver hands over the run's
  ErrLogs ownLogs_;
  ErrLogs* errorLogs_ = &ownLogs_;
};

// A checker of one XML management file. Check writes the file-level findings (file missing,
// no parser, parse error) in one place, then walks the loaded document.
class XmlFileChecker : public FileChecker {
 public:
  bool Check() final;

 protected:
  // Called with the loaded document; true when it was walked.
  virtual bool Walk(const xml::Document& document) = 0;
};

}  // namespace rv::check
