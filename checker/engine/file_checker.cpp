#include "checker/engine/file_checker.h"

#include "platform/files.h"

namespace rv::check {

CheckPrompts& FileChecker::PromptsOrHeadless() {
  static HeadlessPrompts headless;
  return Prompts != nullptr ? *Prompts : headless;
}

void FileChecker::ReportRuleFindings(RuleCodes codes, int itemNumber) {
  if (codes == kNoError) return;
  check::ReportRuleFindings(ErrorLogs(), codes, Source(), itemNumber, ItemName(itemNumber));
}

bool XmlFileChecker::Check() {
  if (!files::IsFile(FileName)) {
    AddFileNotFound(ErrorLogs());
    return false;
  }
  std::unique_ptr<xml::Document> document = xml::CreateXmlDocument();
  if (document == nullptr) {
    AddParserUnavailable(ErrorLogs());
    return false;
  }
  document->async = false;
  document->resolveExternals = false;
  document->validateOnParse = false;
  if (!document->Load(FileName)) {
    AddParseError(ErrorLogs(), document->parseError());
    return false;
  }
  return Walk(*document);
}

}  // namespace rv::check
