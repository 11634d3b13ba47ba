// The two prompts of a photo check over several media: the media prompt asks for the next
// disc or another source folder, the file prompt reports one missing file. Each only records
// which button was pressed; WizardPrompts turns that into the check's answer.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

#include "checker/engine/file_checker.h"
#include "widgets/replace_disk.h"

class QLabel;

namespace rv::checkui {

// The media prompt: the disk-change dialog with 無視(&I), which goes on without the medium.
class frmReplaceDiskEx : public widgets::frmReplaceDisk {
  Q_OBJECT

 public:
  explicit frmReplaceDiskEx(QWidget* owner = nullptr);
  bool Ignore() const { return ignore_; }
  void SetIgnore(bool ignore) { ignore_ = ignore; }

 protected:
  void Resume() override;

 private:
  bool ignore_ = false;
};

class frmFileNoMsg : public QDialog {
  Q_OBJECT

 public:
  explicit frmFileNoMsg(QWidget* owner = nullptr);
  void SetMessage(const QString& message);
  bool pbIgnore() const { return ignore_; }
  bool pbIgnoreAll() const { return ignoreAll_; }

 private:
  QLabel* message_;
  bool ignore_ = false;
  bool ignoreAll_ = false;
};

// The prompts of a check run from the wizard. The media prompt is made when first needed and
// kept until EndRun, so that it keeps its place and path between discs.
class WizardPrompts : public check::CheckPrompts {
 public:
  explicit WizardPrompts(QWidget* owner) : owner_(owner) {}
  ~WizardPrompts() override;
  MediaAnswer AskForMedium(const std::string& message, std::string& sourceFolder) override;
  FileAnswer AskMissingFile(const std::string& message) override;
  void EndRun();

 private:
  QWidget* owner_;
  std::unique_ptr<frmReplaceDiskEx> media_;
};

}  // namespace rv::checkui
