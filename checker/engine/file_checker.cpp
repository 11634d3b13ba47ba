/*
 * Shared parts of the file checkers: the fallback prompts, the file-level findings written into
 * the checker's current list, and the XML checker's sequence of finding, loading and walking. That
 * sequence stops with one finding and false at the first step that fails.
 */
#include "checker/engine/file_checker.h"

#include "platform/files.h"

namespace rv::check {

CheckPrompts& FileChecker::PromptsOrHeadless() {
  // One function-local instance, created on first use, serves every checker that was given no
  // prompts.
  static HeadlessPrompts headless;
  return Prompts != nullptr ? *Prompts : headless;
}

void FileChecker::ReportRuleFindings(RuleCodes codes, int itemNumber) {
  if (codes == kNoError) return;
  check::ReportRuleFindings(ErrorLogs(), codes, Source(), itemNumber, ItemName(itemNumber));
}

std::string FileChecker::ShownFileName() const {
  // The import folder wins over the file name, so the building-photo checker names its folder.
  // With neither set, the usual name is used, which may be empty.
  const std::string& path = ImportFolder.empty() ? FileName : ImportFolder;
  return path.empty() ? std::string(UsualFileName()) : files::FileNamePart(path);
}

void FileChecker::ReportFileNotFound() { AddFileNotFound(ErrorLogs(), Source(), ShownFileName()); }

void FileChecker::ReportUnreadable(const xml::ParseError& error) {
  AddParseError(ErrorLogs(), Source(), ShownFileName(), error);
}

bool XmlFileChecker::Check() {
  if (!files::IsFile(FileName)) {
    ReportFileNotFound();
    return false;
  }
  std::unique_ptr<xml::Document> document = xml::CreateXmlDocument();
  if (document == nullptr) {
    AddParserUnavailable(ErrorLogs(), Source(), ShownFileName());
    return false;
  }
  // The load is synchronous and neither resolves external references nor validates, so only the
  // file's own text decides whether it loads.
  document->async = false;
  document->resolveExternals = false;
  document->validateOnParse = false;
  if (!document->Load(FileName)) {
    ReportUnreadable(document->parseError());
    return false;
  }
  return Walk(*document);
}

}  // namespace rv::check
