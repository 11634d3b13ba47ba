// The photo search of the main window over a 50,000-photo delivery, imported headless and
// opened offscreen. Floors, in the same run: the SQLite shell running the same search
// statement (its values written into the text) and reading the rows of the page shown.
//
// Prints its figures and exits non-zero when one misses its target:
// - a title criterion with a date range, searched through the panel and its first page of
//   100 shown in the detail list, against the shell (target at most 2);
// - a title criterion that matches about 30,000 photographs, capped at 10,000 hits, with its
//   warning answered, against the shell (target at most 2);
// - showing another page of the capped result against the shell reading that page's 100
//   rows by key (target at most 2): paging costs only the rows of the page;
// - entering search mode, which offers every folder name, title and place, against the shell
//   reading them (for information).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "bench/viewer_bench_support.h"
#include "viewer/db/photo_search.h"
#include "viewer/db/queries.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/search/search_panel.h"
#include "tests/viewer_ui/headless_delivery.h"

namespace {

constexpr int kPhotos = 50000;
constexpr int kDetailFolders = 3300;
constexpr int kRounds = 5;
constexpr int kTitleCriterion = 5;

// The search statement with its values written in as quoted literals, for the shell.
std::string WithLiterals(const rv::db::SearchCriteria& criteria) {
  std::string sql = rv::db::SearchSql(criteria);
  std::string text;
  std::size_t value = 0;
  std::vector<std::string> values = rv::db::SearchValues(criteria);
  for (char c : sql) {
    if (c != '?' || value >= values.size()) {
      text += c;
      continue;
    }
    text += '\'';
    for (char v : values[value++]) text += v == '\'' ? std::string("''") : std::string(1, v);
    text += '\'';
  }
  return text;
}

std::string ReadByKeys(const std::vector<int>& ids) {
  std::string list;
  for (int id : ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
  return "SELECT * FROM tPicInfo WHERE picinfoid IN (" + list + ");";
}

std::vector<int> PageIds(rv::viewer::frmMain& window) { return window.PhotoModel()->PicinfoIds(); }

}  // namespace

int main(int argc, char** argv) {
  rv::bench::ViewerScratch scratch = rv::bench::PrepareViewerBench(
      "a delivery of " + std::to_string(kPhotos) + " photographs",
      {"--main", "INDE_C03", "--photos", std::to_string(kPhotos), "--no-images", "--folders",
       std::to_string(kDetailFolders)});
  const std::string& temp = scratch.folder;
  const std::string& delivery = scratch.delivery;

  QApplication app(argc, argv);
  rv::viewer::frmMain window("");
  std::string database;
  window.SetImporter([&](QWidget*, const std::string&) {
    auto imported = rv::testing::ImportHeadless(delivery, {});
    if (imported) database = imported->FileName;
    return imported;
  });
  std::printf("Importing...\n");
  window.resize(1200, 900);
  window.show();
  while (!window.Delivery().IsOpen()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  QApplication::processEvents();
  rv::sql::Database& db = window.Delivery().Database();
  rv::bench::Targets targets("search_window_bench");
  targets.Require("the delivery was imported", rv::db::CountRows(db, "tPicInfo", "") == kPhotos);

  // The warnings of a capped search are answered as soon as they show.
  QTimer answer;
  answer.setInterval(1);
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
  });
  answer.start();

  double prepare = rv::bench::BestSeconds(kRounds, [&] {
    window.Command("IDM_MODE_LIST")->trigger();
    window.Command("IDM_MODE_SEARCH")->trigger();
    QApplication::processEvents();
  });
  double offer = rv::bench::BestSeconds(kRounds, [&] {
    rv::bench::Shell(database, "SELECT Namae FROM tPicInfoFolder WHERE Level <= 5 ORDER BY ViewNo; "
                               "SELECT DISTINCT PicFileTitle FROM tPicInfo ORDER BY PicFileTitle; "
                               "SELECT DISTINCT Place FROM tPicInfo ORDER BY Place;");
  });
  window.Command("IDM_VIEW_DETAIL")->trigger();
  rv::viewer::SearchPanel* panel = window.Search();
  panel->PageSizeList()->setCurrentText(QStringLiteral("100件"));

  // Generated titles are one of five words and the photograph's number; dates spread over
  // sixty days from the contract's start.
  QDate first = QDate::fromString(QString::fromStdString([&] {
    rv::sql::Statement earliest = db.Prepare("SELECT MIN(ShootDate) FROM tPicInfo WHERE ShootDate <> '';");
    return earliest.Next() ? earliest.Text(0) : std::string();
  }()), QStringLiteral("yyyyMMdd"));
  targets.Require("the photographs have dates", first.isValid());

  auto search = [&](const QString& title, bool dates, const char* what, std::size_t atLeast) {
    panel->Check(kTitleCriterion)->setChecked(true);
    panel->Input(kTitleCriterion)->setEditText(title);
    panel->Check(rv::viewer::kDateCriterion)->setChecked(dates);
    panel->DatePicker(0)->setDate(first.addDays(10));
    panel->DatePicker(1)->setDate(first.addDays(29));
    double ours = rv::bench::BestSeconds(kRounds, [&] {
      panel->RunSearch(false);
      QApplication::processEvents();
    });
    rv::db::SearchCriteria criteria;
    criteria.texts[kTitleCriterion] = title.toStdString();
    criteria.dateTicked = dates;
    criteria.startDate = first.addDays(10).toString(QStringLiteral("yyyyMMdd")).toInt();
    criteria.endDate = first.addDays(29).toString(QStringLiteral("yyyyMMdd")).toInt();
    std::string statements = WithLiterals(criteria) + " " + ReadByKeys(PageIds(window));
    double shell = rv::bench::BestSeconds(kRounds, [&] { rv::bench::Shell(database, statements); });
    std::size_t hits = panel->ResultKeys().size();
    std::printf("%s: %zu hits, first page of %d rows: %.1f ms, shell %.1f ms\n", what, hits,
                window.PhotoModel()->rowCount(), ours * 1e3, shell * 1e3);
    targets.Require(std::string(what) + ": enough hits", hits >= atLeast);
    targets.Require(std::string(what) + ": a full first page", window.PhotoModel()->rowCount() == 100);
    targets.AtMost(std::string(what) + ", first page / shell", ours / shell, 2.0);
  };
  search(QStringLiteral("掘削"), true, "title and date range", 1000);
  search(QStringLiteral("状況"), false, "title of about 30,000 photographs", rv::db::kMostSearchHits);
  targets.Require("the capped search holds 10,000 hits", panel->ResultKeys().size() == rv::db::kMostSearchHits);

  int page = 50;
  double paging = rv::bench::BestSeconds(kRounds, [&] {
    panel->GoToPage(page);
    page = page == 50 ? 99 : 50;
    QApplication::processEvents();
  });
  std::string pageRows = ReadByKeys(PageIds(window));
  double readPage = rv::bench::BestSeconds(kRounds, [&] { rv::bench::Shell(database, pageRows); });
  std::printf("Another page of 100: %.1f ms, shell %.1f ms\n", paging * 1e3, readPage * 1e3);
  targets.AtMost("another page of the capped result / shell reading its rows", paging / readPage, 2.0);
  std::printf("Entering search mode: %.1f ms, shell reading the offered values %.1f ms (ratio %.2f, for information)\n",
              prepare * 1e3, offer * 1e3, prepare / offer);

  answer.stop();
  window.Delivery().Close();
  rv::db::DeleteWorkFolder(temp);
  return targets.ExitStatus();
}
