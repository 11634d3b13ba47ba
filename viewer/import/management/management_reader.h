// The readers that copy a delivery's construction or service file, and the sewage works
// agency's supplement beside it, into the management tables of a new photo database. Each
// reader opens the database by itself, exclusively, for the length of ImportXML.
#pragma once

#include <string>
#include <string_view>

#include "common/models/editions.h"
#include "common/progress.h"
#include "viewer/import/management/management_rules.h"

namespace rv::import {

inline constexpr std::string_view kReadErrorTitle = "提出データ読み込みエラー";
inline constexpr std::string_view kDataFileNotFoundMessage = "データファイルが見つかりません。";
inline constexpr std::string_view kDatabaseNotOpenedMessage =
    "データベースが開けません。読み込みを中止します。";
inline constexpr std::string_view kConstructionTableMessage =
    "工事情報テーブルが開けません。読み込みを中止します。";
inline constexpr std::string_view kServiceTableMessage =
    "業務情報テーブルが開けません。読み込みを中止します。";

class ManagementReader {
 public:
  virtual ~ManagementReader() = default;

  std::string DatabaseFile;
  int StandardType = 0;  // the delivery's code for this kind of file

  // Pending window events run through sink while the reader works.
  void SetProgress(ProgressSink& sink) { sink_ = &sink; }
  void Abort() { abortFlag_ = true; }
  bool AbortFlag() const { return abortFlag_; }
  // Why the reader stopped writing (the row or commit that failed); empty otherwise.
  const std::string& WriteFailure() const { return writeFailure_; }
  // Why nothing of an existing file was imported (it does not parse: the file, the parser's
  // line, position and reason); empty otherwise.
  const std::string& NotImportedReason() const { return notImported_; }
  // The applied standard the file names; empty until it has been read.
  const std::string& StandardTypeName() const { return standardTypeName_; }

 protected:
  explicit ManagementReader(const ReaderRules& rules) : rules_(rules) {}
  // False when the database cannot be prepared, no parser is available, the import was
  // aborted before writing, or a row or the commit failed: then nothing of the file is kept
  // and AbortFlag is set. A missing file writes nothing and is no failure; one that does not
  // parse writes nothing either, is warned about and leaves NotImportedReason.
  bool Import(const std::string& file);
  // The edition whose tree the reader walks.
  virtual models::Edition EditionRead() const = 0;

 private:
  bool EventsRunAndNotAborted();
  std::string_view TableMessage() const;

  const ReaderRules& rules_;
  ProgressSink* sink_ = &SilentProgress();
  bool abortFlag_ = false;
  std::string writeFailure_;
  std::string notImported_;
  std::string standardTypeName_;
};

// A reader of the main construction or service file.
class MainFileReader : public ManagementReader {
 public:
  std::string RootFile;
  bool ImportXML() { return Import(RootFile); }

 protected:
  using ManagementReader::ManagementReader;
};

// A reader of a supplement, which completes the row the main reader wrote.
class SupplementReader : public ManagementReader {
 public:
  std::string INDEXJSFile;
  bool ImportXML() { return Import(INDEXJSFile); }

 protected:
  using ManagementReader::ManagementReader;
};

}  // namespace rv::import
