#include "checker/ui/check_wizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

#include "checker/engine/findings.h"
#include "checker/ui/wizard_settings.h"
#include "common/error_report.h"
#include "common/models/editions.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "widgets/arrow_pointer.h"
#include "widgets/media_check_msg.h"
#include "widgets/path_chooser.h"
#include "widgets/select_on_focus.h"
#include "widgets/window_geometry.h"

namespace rv::checkui {
namespace {

const QString kCaption = QStringLiteral("提出データ チェック ウィザード");
constexpr std::string_view kAppKey = "RokuviaXMLChecker";
constexpr std::string_view kCommon = "Common";
constexpr std::string_view kRecentImport = "RecentImport";
constexpr long kUnexpectedFailure = 5;  // the run-time error of a failing step without a code

enum Page { kStart = 1, kSource, kChoice, kConfirm, kRun, kSummary };

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The system's messages join lines with CR LF; labels and boxes break at LF.
QString Lines(std::initializer_list<QString> lines) { return QStringList(lines).join('\n'); }

QLabel* WrappedLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

QPushButton* Button(const char* objectName, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  return button;
}

// The delivery folder of a path: a management file stands for its folder.
QString DeliveryFolder(const QString& path) {
  std::string text = path.toStdString();
  return Q(files::IsFile(text) ? files::ParentFolder(text) : text);
}

// The picture beside the first and last pages.
QWidget* SidePicture() {
  auto* picture = new QLabel;
  picture->setObjectName("picSide");
  picture->setFixedWidth(widgets::TwipsToPixels(2460));
  picture->setStyleSheet(
      "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0b3d91, stop:1 #5fa8e8);");
  return picture;
}

// The white band over the middle pages: heading, subtitle and a small picture.
QWidget* Header(const QString& heading, const QString& subtitle) {
  auto* band = new QWidget;
  band->setAutoFillBackground(true);
  QPalette palette = band->palette();
  palette.setColor(QPalette::Window, Qt::white);
  band->setPalette(palette);
  auto* title = new QLabel(heading);
  title->setObjectName("lblHeading");
  title->setStyleSheet("font-weight: bold;");
  auto* text = WrappedLabel(subtitle);
  text->setIndent(16);
  auto* picture = new QLabel;
  picture->setFixedSize(48, 48);
  picture->setStyleSheet(
      "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #0b3d91, stop:1 #5fa8e8);");
  auto* texts = new QVBoxLayout;
  texts->addWidget(title);
  texts->addWidget(text);
  auto* layout = new QHBoxLayout(band);
  layout->addLayout(texts, 1);
  layout->addWidget(picture);
  return band;
}

QFrame* Rule() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QWidget* HeaderPage(const QString& heading, const QString& subtitle, QLayout* body) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Header(heading, subtitle));
  layout->addWidget(Rule());
  body->setContentsMargins(24, 12, 24, 8);
  layout->addLayout(body, 1);
  return page;
}

QWidget* SidePage(const QString& heading, QLayout* body) {
  auto* page = new QWidget;
  auto* title = WrappedLabel(heading);
  title->setObjectName("lblHeading");
  title->setStyleSheet("font-weight: bold; font-size: 13pt;");
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(16, 12, 16, 8);
  texts->addWidget(title);
  texts->addSpacing(12);
  texts->addLayout(body, 1);
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(SidePicture());
  layout->addLayout(texts, 1);
  return page;
}

bool AskYesNo(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text) {
  widgets::ArrowPointer arrow;
  QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool AskStopRun(QWidget* owner) {
  return AskYesNo(owner, QMessageBox::Question, kCaption,
                  Lines({kCaption + QStringLiteral("は完了していません。中断した場合は最初から読み込み直す必要があります。"),
                         QString(), QStringLiteral("提出データのチェックを中断しますか?")}));
}

const QString kUserCancelled = QStringLiteral("ユーザーにより提出データのチェックが中断されました。");

}  // namespace

// The facade's events, turned into the wizard's progress display.
class frmCheckWizard::Events : public check::DataCheckEvents {
 public:
  explicit Events(frmCheckWizard& wizard) : wizard_(wizard) {}
  void UpdateProgress(float fraction) override { wizard_.UpdateProgress(fraction); }
  void UpdateStatus(const std::string& status1, const std::string& status2) override {
    wizard_.UpdateStatus(status1, status2);
  }
  void Yield() override { QApplication::processEvents(); }

 private:
  frmCheckWizard& wizard_;
};

frmCheckWizard::frmCheckWizard(const QString& path, QWidget* parent)
    : QWidget(parent, Qt::Window),
      events_(std::make_unique<Events>(*this)),
      reportWindows_(this),
      prompts_(this),
      pages_(new QStackedWidget),
      cmdBack_(Button("cmdBack", QStringLiteral("< 戻る(&B)"))),
      cmdNext_(Button("cmdNext", QStringLiteral("次へ(&N) >"))),
      cmdCancel_(Button("cmdCancel", QStringLiteral("キャンセル"))) {
  setObjectName("frmCheckWizard");
  setWindowTitle(kCaption);
  for (QWidget* page : {BuildStartPage(), BuildSourcePage(), BuildChoicePage(),
                        BuildConfirmPage(), BuildRunPage(), BuildSummaryPage()})
    pages_->addWidget(page);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(12, 8, 12, 10);
  buttons->addStretch();
  buttons->addWidget(cmdBack_);
  buttons->addWidget(cmdNext_);
  buttons->addSpacing(10);
  buttons->addWidget(cmdCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pages_, 1);
  layout->addWidget(Rule());
  layout->addLayout(buttons);

  connect(cmdNext_, &QPushButton::clicked, this, [this] {
    if (CurrentPage() == kSource)
      settings::WriteSetting(kAppKey, kCommon, kRecentImport,
                             DeliveryFolder(txtPath_->text()).toStdString());
    EnterPage(CurrentPage() + 1);
  });
  connect(cmdBack_, &QPushButton::clicked, this,
          [this] { EnterPage(std::max(static_cast<int>(kStart), CurrentPage() - 1)); });
  connect(cmdCancel_, &QPushButton::clicked, this, &frmCheckWizard::CancelPressed);

  resize(widgets::TwipsToPixels(8670, 5025).expandedTo(sizeHint()));
  widgets::PlaceCentred(*this, 3.0);
  optStandard_->setChecked(true);
  if (!path.isEmpty()) {
    startedWithPath_ = true;
    if (DetectionDisplay(path)) txtPath_->setText(path);
    EnterPage(kChoice);
  } else {
    EnterPage(kStart);
  }
}

frmCheckWizard::~frmCheckWizard() = default;

QWidget* frmCheckWizard::BuildStartPage() {
  auto* body = new QVBoxLayout;
  body->addWidget(WrappedLabel(QStringLiteral(
      "このウィザードを使うと、納品用に作成した CD-R, MO "
      "メディアが国土交通省デジタル写真管理情報基準（案）または日本道路公団 "
      "工事記録写真等撮影要領に準拠したデータに適合するか調べることができます。")));
  body->addStretch();
  body->addWidget(WrappedLabel(QStringLiteral("続行するには、[次へ] をクリックしてください。")));
  return SidePage(QStringLiteral("提出データ チェック ウィザードの開始"), body);
}

QWidget* frmCheckWizard::BuildSourcePage() {
  txtPath_ = new QLineEdit;
  txtPath_->setObjectName("txtPath");
  widgets::SelectAllOnFocus(*txtPath_);
  connect(txtPath_, &QLineEdit::returnPressed, this, [this] { DetectionDisplay(txtPath_->text()); });
  connect(txtPath_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (CurrentPage() == kSource) cmdNext_->setEnabled(!text.isEmpty());
  });
  auto* pathLabel = new QLabel(QStringLiteral("検出された写真管理ファイル(&F):"));
  pathLabel->setBuddy(txtPath_);
  QPushButton* select = Button("cmdSelect", QStringLiteral("選択(&S)..."));
  connect(select, &QPushButton::clicked, this, &frmCheckWizard::ChooseSource);

  fraXml_ = new QGroupBox(QStringLiteral("XML情報"));
  fraXml_->setObjectName("fraXml");
  auto* pairs = new QFormLayout(fraXml_);
  const QString captions[] = {QStringLiteral("適用基準:"), QStringLiteral("工事番号:"),
                              QStringLiteral("工事名称:"), QStringLiteral("工期開始日:"),
                              QStringLiteral("工期終了日:")};
  for (std::size_t i = 0; i < captions_.size(); ++i) {
    captions_[i] = new QLabel(captions[i]);
    captions_[i]->setObjectName(QStringLiteral("lblCaption%1").arg(i));
    values_[i] = new QLabel;
    values_[i]->setObjectName(QStringLiteral("lblValue%1").arg(i));
    values_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty value keeps its line, so that the frame does not shrink before a detection.
    values_[i]->setMinimumHeight(values_[i]->fontMetrics().height());
    pairs->addRow(captions_[i], values_[i]);
  }

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(txtPath_, 1);
  pathRow->addWidget(select);
  auto* body = new QVBoxLayout;
  body->addWidget(WrappedLabel(QStringLiteral(
      "提出されたメディアを挿入してください。メディアが複数ある場合は、写真データが入っているメディアから挿入してください。"
      "　［選択(S)...]をクリックして、提出メディアの中の写真管理ファイル、または工事管理ファイル(XMLファイル）を選択して［開く］をクリックしてください。")));
  body->addWidget(pathLabel);
  body->addLayout(pathRow);
  body->addWidget(fraXml_);
  body->addStretch();
  return HeaderPage(QStringLiteral("提出データの保存場所の選択"),
                    QStringLiteral("提出メディアを挿入して、工事、または写真情報が記録された管理ファイル（XMLファイル）を選択してください。"),
                    body);
}

QWidget* frmCheckWizard::BuildChoicePage() {
  optStandard_ = new QRadioButton(
      QStringLiteral("適用されている要領・基準（案）に準拠したデータチェックをおこなう(&C)"));
  optStandard_->setObjectName("optStandard");
  optCustom_ = new QRadioButton(QStringLiteral("データチェックをおこなう項目を設定する(&U)"));
  optCustom_->setObjectName("optCustom");
  cmdIndexSettings_ = Button("cmdIndexSettings", QStringLiteral("工事情報のデータチェック設定(&K)"));
  cmdPhotoSettings_ = Button("cmdPhotoSettings", QStringLiteral("写真情報のデータチェック設定(&P)"));
  cmdIndexSettings_->setEnabled(false);
  cmdPhotoSettings_->setEnabled(false);
  connect(optCustom_, &QRadioButton::toggled, this, [this](bool custom) {
    cmdIndexSettings_->setEnabled(custom);
    cmdPhotoSettings_->setEnabled(custom);
  });
  connect(cmdIndexSettings_, &QPushButton::clicked, this, [this] { RunSettings(true); });
  connect(cmdPhotoSettings_, &QPushButton::clicked, this, [this] { RunSettings(false); });

  auto* settingsButtons = new QHBoxLayout;
  settingsButtons->addSpacing(24);
  settingsButtons->addWidget(cmdIndexSettings_);
  settingsButtons->addWidget(cmdPhotoSettings_);
  settingsButtons->addStretch();
  auto* body = new QVBoxLayout;
  body->addWidget(WrappedLabel(QStringLiteral("データチェックを行なう項目を選びます。")));
  body->addWidget(optStandard_);
  body->addWidget(optCustom_);
  body->addLayout(settingsButtons);
  body->addStretch();
  return HeaderPage(QStringLiteral("データチェック内容の設定"),
                    QStringLiteral("どのようなデータチェックを行なうのか、そのチェック方法を選んでください。"),
                    body);
}

QWidget* frmCheckWizard::BuildConfirmPage() {
  txtConfirm_ = new QPlainTextEdit;
  txtConfirm_->setObjectName("txtConfirm");
  txtConfirm_->setReadOnly(true);
  txtConfirm_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtConfirm_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtConfirm_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* body = new QVBoxLayout;
  body->addWidget(txtConfirm_, 1);
  body->addWidget(WrappedLabel(QStringLiteral("続行するには、[次へ] をクリックしてください。")));
  return HeaderPage(QStringLiteral("提出データ チェック開始"),
                    QStringLiteral("次の設定でチェックを行ないます。"), body);
}

QWidget* frmCheckWizard::BuildRunPage() {
  lblStatus1_ = new QLabel;
  lblStatus1_->setObjectName("lblStatus1");
  lblStatus2_ = new QLabel;
  lblStatus2_->setObjectName("lblStatus2");
  prgProgress_ = new QProgressBar;
  prgProgress_->setObjectName("prgProgress");
  prgProgress_->setRange(0, 100);
  prgProgress_->setValue(0);
  auto* body = new QVBoxLayout;
  body->addWidget(WrappedLabel(QStringLiteral(
      "データチェックを行なっています。中断する場合は、[キャンセル] をクリックしてください。")));
  body->addSpacing(12);
  body->addWidget(lblStatus1_);
  body->addWidget(lblStatus2_);
  body->addWidget(prgProgress_);
  body->addStretch();
  return HeaderPage(QStringLiteral("提出データのチェック"),
                    QStringLiteral("提出データからデータを読み込んでチェックを行ないます。"), body);
}

QWidget* frmCheckWizard::BuildSummaryPage() {
  lblSummary_ = new QLabel;
  lblSummary_->setObjectName("lblSummary");
  lblSummary_->setWordWrap(true);
  lblSummary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblSummary_->setFrameShape(QFrame::Box);
  lblSummary_->setStyleSheet("background: white; padding: 4px;");
  lblSummary_->setMinimumHeight(72);
  lblSummary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* detail = new QLabel(QStringLiteral("詳細(&D):"));
  detail->setBuddy(lblSummary_);
  cmdIndexReport_ = Button("cmdIndexReport", QStringLiteral("工事情報レポートの表示(&K)..."));
  cmdPhotoReport_ = Button("cmdPhotoReport", QStringLiteral("写真情報レポートの表示(&P)..."));
  lblIndexResult_ = new QLabel;
  lblIndexResult_->setObjectName("lblIndexResult");
  lblPhotoResult_ = new QLabel;
  lblPhotoResult_->setObjectName("lblPhotoResult");
  connect(cmdIndexReport_, &QPushButton::clicked, this, [this] { ShowReport("0"); });
  connect(cmdPhotoReport_, &QPushButton::clicked, this, [this] { ShowReport("1"); });

  auto* reports = new QGridLayout;
  reports->addWidget(cmdIndexReport_, 0, 0);
  reports->addWidget(lblIndexResult_, 0, 1);
  reports->addWidget(cmdPhotoReport_, 1, 0);
  reports->addWidget(lblPhotoResult_, 1, 1);
  reports->setColumnStretch(1, 1);
  auto* body = new QVBoxLayout;
  body->addWidget(detail);
  body->addWidget(lblSummary_, 1);
  body->addLayout(reports);
  body->addWidget(WrappedLabel(QStringLiteral("ウィザードを閉じるには、[完了] をクリックしてください。")));
  return SidePage(QStringLiteral("提出データ チェック ウィザードを完了しました"), body);
}

int frmCheckWizard::CurrentPage() const { return pages_->currentIndex() + 1; }

check::DataCheck* frmCheckWizard::Facade() {
  if (facade_ == nullptr) {
    facade_.reset(new (std::nothrow) check::DataCheck);
    if (facade_ == nullptr) return nullptr;
    facade_->SetEvents(events_.get());
    facade_->SetReportUi(&reportWindows_);
    facade_->SetPrompts(&prompts_);
  }
  return facade_.get();
}

void frmCheckWizard::EnterPage(int page) {
  if (page == kConfirm && !optStandard_->isChecked() &&
      QMessageBox::warning(
          this, QStringLiteral("設定内容の確認"),
          Lines({QStringLiteral("適用している要領・基準(案)に準拠したデータチェックをおこなうように設定されていません。"),
                 QString(),
                 QStringLiteral("発注者の求めるデータ形式と一致しない場合がありますがよろしいですか?")}),
          QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
    return;
  if (page == kRun && !DetectionDisplay(txtPath_->text())) return;

  pages_->setCurrentIndex(page - 1);
  cmdBack_->setVisible(page >= kSource && page <= kConfirm &&
                       !(page == kChoice && startedWithPath_));
  cmdNext_->setVisible(page <= kConfirm);
  cmdNext_->setEnabled(page != kSource || !txtPath_->text().isEmpty());
  switch (page) {
    case kConfirm:
      if (optStandard_->isChecked()) ApplyStandardSettings();
      txtConfirm_->setPlainText(ConfirmationText());
      break;
    case kRun:
      // The page is drawn before the run takes the thread.
      QMetaObject::invokeMethod(this, [this] {
        Run();
        EnterPage(kSummary);
      }, Qt::QueuedConnection);
      break;
    case kSummary:
      ShowSummary();
      break;
    default:
      break;
  }
  if (cmdNext_->isVisible() && cmdNext_->isEnabled()) cmdNext_->setFocus();
}

bool frmCheckWizard::DetectionDisplay(const QString& path) {
  for (QLabel* value : values_) value->clear();
  try {
    if (!detected_.GetVersion(DeliveryFolder(path).toStdString())) return true;
    const detection::VersionCodes& codes = detected_.Codes();
    if (codes.IndexC != 0 && codes.IndexD == 0) {
      fraXml_->setTitle(QStringLiteral("工事情報:"));
      captions_[1]->setText(QStringLiteral("工事番号:"));
      captions_[2]->setText(QStringLiteral("工事名称:"));
      captions_[3]->setText(QStringLiteral("工期開始日:"));
      captions_[4]->setText(QStringLiteral("工期終了日:"));
    } else if (codes.IndexC == 0 && codes.IndexD != 0) {
      fraXml_->setTitle(QStringLiteral("業務情報:"));
      captions_[1]->setText(QStringLiteral("設計書コード:"));
      captions_[2]->setText(QStringLiteral("業務名称:"));
      captions_[3]->setText(QStringLiteral("履行期間-着手:"));
      captions_[4]->setText(QStringLiteral("履行期間-完了:"));
    }
    QString standard = Q(detected_.AppliedStandard());
    if (standard.isEmpty()) {
      const struct {
        bool applies;
        const char* text;
      } byCode[] = {
          {codes.IndexC == 8, "デジタル写真管理情報基準(案) 平成11年8月 国土交通省"},
          {codes.IndexC == 9, "デジタル写真管理情報基準(案) 平成14年7月 国土交通省"},
          {codes.IndexC == 1, "土木200108-01"},
          {codes.IndexC == 2, "電通200307-01"},
          {codes.IndexD == 1, "土木設計業務等の電子納品要領(案) 平成13年8月 国土交通省"},
          {codes.IndexD == 2,
           "土木設計業務等の電子納品要領(案) 電気通信設備編 平成15年7月 国土交通省"},
      };
      for (const auto& rule : byCode)
        if (rule.applies) {
          standard = QString::fromUtf8(rule.text);
          break;
        }
    }
    // A photo file of edition 05 alone names its standard itself.
    if (standard.isEmpty() && codes.IndexC == 0 && codes.IndexD == 0 &&
        codes.Photo == models::kPhoto05Code)
      standard = Q(detected_.PhotoAppliedStandard());
    values_[0]->setText(standard);
    values_[1]->setText(Q(detected_.ContractCode()));
    values_[2]->setText(Q(detected_.ContractName()));
    values_[3]->setText(Q(detected_.StartDate()));
    values_[4]->setText(Q(detected_.EndDate()));
    return true;
  } catch (const std::exception& failure) {
    RaiseError({kUnexpectedFailure, failure.what(), "RVXMLCHK", "", 0});
    ReportPendingError();
    return false;
  }
}

void frmCheckWizard::ChooseSource() {
  QString start = Q(files::StripTrailingSeparators(txtPath_->text().trimmed().toStdString()));
  if (!files::PathExists(start.toStdString()))
    start = Q(settings::ReadSetting(kAppKey, kCommon, kRecentImport, start.toStdString()));
  QString chosen = widgets::ChooseFolderOrFile(
      this,
      QStringLiteral("INDEX_C や INDEX_D など XML ファイル、または『工事写真の撮り方』に沿った営繕工事写真の場合は、工事名称の付いているルートフォルダを選択してください。"),
      start);
  chosen = chosen.section(QChar(0), 0, 0);
  txtPath_->setText(chosen);
  if (chosen.isEmpty()) return;
  QString folder = DeliveryFolder(chosen);
  if (!DetectionDisplay(folder)) return;
  int c = detected_.Codes().IndexC;
  if (c == 12 || c == 13) return;  // building photos: no management file on a disc
  CheckMediumLayout(folder);
  if (detected_.PhotoFilePath().empty())
    QMessageBox::warning(
        this, kCaption,
        Lines({QStringLiteral("写真管理ファイル「PHOTO.XML」が見つかりませんでした。　"),
               QStringLiteral("写真のデータが含まれているメディアを挿入 または 選択してください。 ")}));
}

void frmCheckWizard::CheckMediumLayout(const QString& folder) {
  QString root = widgets::OpticalMediumRoot(folder);
  if (root.isEmpty() || detected_.MainFilePath().empty()) return;
  QString mainFile = Q(detected_.MainFilePath());
  if (QFileInfo(root).canonicalFilePath() == QFileInfo(mainFile).canonicalPath()) return;
  widgets::frmMediaCheckMsg message(this);
  message.SetRootFile(mainFile, root);
  message.exec();
}

bool frmCheckWizard::OnlyService() const {
  return detected_.Codes().IndexC == 0 && detected_.Codes().IndexD != 0;
}

void frmCheckWizard::RunSettings(bool management) {
  const detection::VersionCodes& codes = detected_.Codes();
  RunSettingsWindow(management ? ManagementSettingsWindow(codes.IndexC, codes.IndexD)
                               : PhotoSettingsWindow(codes.Photo),
                    optStandard_->isChecked(), this);
  repaint();
}

void frmCheckWizard::ApplyStandardSettings() {
  RunSettings(true);
  RunSettings(false);
}

QString frmCheckWizard::ConfirmationText() const {
  QStringList lines{QStringLiteral("適用基準: ") + values_[0]->text(), QString()};
  for (std::size_t i = 1; i < values_.size(); ++i)
    lines << captions_[i]->text() + values_[i]->text();
  lines << QString() << QStringLiteral("読込元 : ") + txtPath_->text() << QString();
  return lines.join('\n');
}

void frmCheckWizard::Run() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString folder = DeliveryFolder(txtPath_->text());
  check::DataCheck* facade = Facade();
  if (facade == nullptr) {
    QApplication::restoreOverrideCursor();
    QMessageBox::information(this, kCaption,
                             QStringLiteral("データチェック オブジェクトの作成に失敗しました。"));
    return;
  }
  detected_.GetVersion(folder.toStdString());
  facade->StandardTypeIndexC = detected_.Codes().IndexC;
  facade->StandardTypeIndexD = detected_.Codes().IndexD;
  facade->StandardTypePhoto = detected_.Codes().Photo;
  UpdateStatus("チェック設定を行っています...", "");
  running_ = true;
  facade->StartonChkWizard(this, folder.toStdString(), detected_);
  running_ = false;
  prompts_.EndRun();
  lblSummary_->setText(RunSummary());
  QApplication::restoreOverrideCursor();
}

QString frmCheckWizard::RunSummary() {
  const check::CheckUnit* run = facade_->Run();
  // A run in which no checker could start checked nothing.
  bool checked = facade_->DataChecked() && run->Ran();
  if (!checked) userCancel_ = true;
  if (userCancel_) {
    if (!resultText_.isEmpty()) return resultText_;
    if (!files::PathExists(DeliveryFolder(txtPath_->text()).toStdString()))
      return QStringLiteral("指定されたパスが存在しません。");
    return QStringLiteral("チェックは行われていません。");
  }
  resultText_.clear();
  if (facade_->ErrorLogsCount() == 0) return QStringLiteral("エラーは見つかりませんでした。");
  QString kind = OnlyService() ? QStringLiteral("業務") : QStringLiteral("工事");
  int m = facade_->ErrCountKoji() + facade_->ErrCountKoji_JS();
  int p = facade_->ErrCountPhoto();
  QString found = QStringLiteral("エラーが見つかりました。") + "\n\n";
  QString indexReport = "[" + kind + QStringLiteral("情報レポートの表示]");
  QString photoReport = QStringLiteral("[写真情報レポートの表示]");
  QString tail = QStringLiteral(" をクリックすると見ることが出来ます。");
  if (m > 0 && p > 0)
    return found + QStringLiteral("詳しい内容は ") + indexReport + "、" + photoReport + tail;
  if (m > 0) return found + QStringLiteral("詳しい内容は ") + indexReport + tail;
  if (p > 0) return found + QStringLiteral("詳しい内容は ") + photoReport + tail;
  // Only findings about whole files (missing, unreadable), which no report list shows:
  // they are named here so that the failure is not passed over.
  QStringList fileFindings;
  for (const ErrLog& finding : run->ErrorLogs())
    if (finding.SrcID1 == check::kFileLevel) fileFindings << Q(check::FindingText(finding));
  return found + fileFindings.join('\n');
}

void frmCheckWizard::ShowSummary() {
  QString kind = OnlyService() ? QStringLiteral("業務") : QStringLiteral("工事");
  cmdIndexReport_->setText(kind + QStringLiteral("情報レポートの表示(&K)..."));
  cmdCancel_->setText(QStringLiteral("完了(&F)"));
  cmdCancel_->setFocus();
  if (userCancel_ || facade_ == nullptr) {
    cmdIndexReport_->setEnabled(false);
    cmdPhotoReport_->setEnabled(false);
    lblIndexResult_->setText(QStringLiteral("チェックは行われていません。"));
    lblPhotoResult_->setText(QStringLiteral("チェックは行われていません。"));
    return;
  }
  int m = facade_->ErrCountKoji() + facade_->ErrCountKoji_JS();
  int p = facade_->ErrCountPhoto();
  cmdIndexReport_->setEnabled(m > 0);
  lblIndexResult_->setText(kind + (m > 0 ? QStringLiteral("情報にエラーが見つかりました。")
                                         : QStringLiteral("情報にエラーはありません。")));
  cmdPhotoReport_->setEnabled(p > 0);
  lblPhotoResult_->setText(p > 0 ? QStringLiteral("写真情報にエラーが見つかりました。")
                                 : QStringLiteral("写真情報にエラーはありません。"));
  if (p > 0)
    ShowReport("1");
  else if (m > 0)
    ShowReport("0");
}

void frmCheckWizard::ShowReport(const char* list) {
  setEnabled(false);
  if (facade_ == nullptr)
    QMessageBox::warning(this, kCaption, QStringLiteral("データチェック機能の呼び出しに失敗しました。"));
  else if (facade_->ErrorLogsCount() == 0)
    QMessageBox::information(
        this, kCaption,
        Lines({QStringLiteral("納品ディスクチェックの設定に従ってデータのチェックを完了しました。"),
               QStringLiteral("チェックした項目に問題点は見つかりませんでした。")}));
  else
    facade_->ShowCheckList(this, list);
  setEnabled(true);
}

void frmCheckWizard::CancelPressed() {
  switch (CurrentPage()) {
    case kSummary:
      finished_ = true;
      close();
      break;
    case kRun:
      if (!AskStopRun(this)) return;
      userCancel_ = true;
      if (facade_ != nullptr) facade_->SetCanceled(true);
      resultText_ = kUserCancelled;
      break;
    default:
      close();
      break;
  }
}

bool frmCheckWizard::QuestionCancel() {
  if (!userCancel_) return false;
  userCancel_ = false;
  if (!AskStopRun(this)) return false;
  resultText_ = kUserCancelled;
  return true;
}

void frmCheckWizard::UpdateProgress(float fraction) {
  long percent = std::lround(fraction * 100.0);
  int minimum = prgProgress_->minimum(), maximum = prgProgress_->maximum();
  long position = std::lround((maximum - minimum) * percent / 100.0);
  prgProgress_->setValue(static_cast<int>(std::clamp<long>(position, minimum, maximum)));
}

void frmCheckWizard::UpdateStatus(const std::string& status1, const std::string& status2) {
  if (!status1.empty()) lblStatus1_->setText(Q(status1));
  lblStatus2_->setText(Q(status2));
  repaint();
}

void frmCheckWizard::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cmdCancel_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmCheckWizard::closeEvent(QCloseEvent* event) {
  if (!finished_ && CurrentPage() != kSummary && isVisible() &&
      !AskYesNo(this, QMessageBox::Information, kCaption,
                Lines({kCaption + QStringLiteral("は完了していません。"),
                       QStringLiteral("チェックを中止しますか？")}))) {
    event->ignore();
    return;
  }
  // A run still going is stopped rather than left working behind a closed window.
  if (running_ && facade_ != nullptr) {
    userCancel_ = true;
    facade_->SetCanceled(true);
  }
  event->accept();
  emit Closed();
}

}  // namespace rv::checkui
