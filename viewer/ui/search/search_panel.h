// The search panel that takes the folder tree's place in search mode: the nine criteria with
// their inputs, the page-size list, the count label, the previous and next links and the
// strip of page numbers. It runs the search over the whole open delivery and hands each page
// of hits to the main window, which shows it through the same photo list as a folder.
#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "viewer/db/open_delivery.h"
#include "viewer/db/photo_search.h"
#include "viewer/ui/search/search_texts.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableView;

namespace rv::viewer {

class PageStripModel;

class SearchPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SearchPanel(db::OpenDelivery& delivery, QWidget* parent = nullptr);

  // Entering search mode: fills the inputs from the open delivery and forgets the last
  // result; the ticks, dates and page size stay as they were.
  void Prepare();
  // Runs the search with the criteria as the panel shows them (only the representative
  // photographs when representativeOnly) and shows its first page.
  void RunSearch(bool representativeOnly);
  // Shows the current page again (after the list's columns changed); nothing before the
  // first search.
  void ShowPage();
  // Shows page (1-based) when it is another page of the result.
  void GoToPage(int page);

  const std::vector<int>& ResultKeys() const { return resultKeys_; }
  bool HasResult() const { return searched_; }
  int PageSize() const { return pageSize_; }
  int PageCount() const { return pageCount_; }
  int CurrentPage() const { return currentPage_; }

  QCheckBox* Check(int criterion) const { return checks_[static_cast<std::size_t>(criterion)]; }
  // The input of a criterion other than the dates.
  QComboBox* Input(int criterion) const { return inputs_[static_cast<std::size_t>(criterion)]; }
  QCheckBox* DateBoundCheck(int bound) const { return dateBounds_[static_cast<std::size_t>(bound)]; }
  QDateEdit* DatePicker(int bound) const { return datePickers_[static_cast<std::size_t>(bound)]; }
  QComboBox* PageSizeList() const { return cboViewNum_; }
  QPushButton* SearchButton() const { return cmdPicSearch_; }
  QLabel* CountLabel() const { return lblSearchResult1_; }
  QPushButton* PreviousLink() const { return pnlSRPrev_; }
  QPushButton* NextLink() const { return pnlSRNext_; }
  QTableView* PageStrip() const { return vfaSearch_; }

 signals:
  // The button or Enter in an input asks for a search; the main window runs it with its filter.
  void SearchRequested();
  // The photographs of the page to show, in result order (empty: nothing to show).
  void PageReady(const std::vector<int>& picinfoIds);
  // A search or a page change is about to replace the page shown.
  void PageLeaving();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildCriteria(QWidget* pane);
  QWidget* BuildResultPane();
  void LayOut();
  CriteriaSizes MeasureSizes() const;
  db::SearchCriteria CriteriaShown(bool representativeOnly) const;
  void WritePagingLabels();
  void ShowResultLabels(bool shown);
  void Warn(std::string_view text);

  db::OpenDelivery& delivery_;

  QSplitter* splSearch_ = nullptr;
  QScrollArea* scrSearch_ = nullptr;
  QWidget* criteriaPane_ = nullptr;
  QPushButton* cmdPicSearch_ = nullptr;
  std::array<QCheckBox*, kCriteria> checks_{};
  std::array<QComboBox*, kCriteria> inputs_{};  // none for the dates
  std::array<QCheckBox*, 2> dateBounds_{};
  std::array<QDateEdit*, 2> datePickers_{};
  QLabel* pageSizeLabel_ = nullptr;
  QComboBox* cboViewNum_ = nullptr;

  QLabel* resultTitle_ = nullptr;
  QLabel* lblSearchResult1_ = nullptr;
  QPushButton* pnlSRPrev_ = nullptr;
  QPushButton* pnlSRNext_ = nullptr;
  QTableView* vfaSearch_ = nullptr;
  PageStripModel* pages_ = nullptr;

  bool searched_ = false;  // a search ran since search mode was entered
  std::vector<int> resultKeys_;
  int pageSize_ = kSmallestPageSize;
  int pageCount_ = 0;
  int currentPage_ = 0;
};

}  // namespace rv::viewer
