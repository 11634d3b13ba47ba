/*
 * Builds a read-only dialog showing a delivery's contract data, laid out by the InfoForm chosen
 * for the window kind. The constructor hands the form and database to a Builder, which reads the
 * contract values once. Builder then walks the form's pages and items, skipping those not shown
 * for the rule type, and fills a QFormLayout per page or group with boxes, memos, grids and route
 * tabs. Every database read goes through Builder::Read, so the first failure is reported once and
 * stops all later reading. The constructor then adds the required-colour legend and an OK button,
 * and fixes the window size.
 */
#include "viewer/ui/info/contract_info_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "common/dates.h"
#include "common/error_report.h"
#include "viewer/ui/info/info_grid_model.h"
#include "widgets/caption_buttons.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {
namespace {

// The design size of the scaled windows, in pixels at 96 dots per inch.
constexpr int kDesignWidth = 512;
constexpr int kDesignHeight = 389;
// There are 1440 twips per inch and 96 pixels per inch at design scale, so one design pixel is 15
// twips; 512 pixels is therefore 7680 twips.
constexpr int kTwipsPerDesignPixel = 15;
// Cap used by FitRows; grids with more rows scroll.
constexpr int kMostVisibleGridRows = 5;
// A database failure has no code of its own in the error report: its text is the engine's.
constexpr long kReadFailure = 3000;

// Marks required items: their labels, required group frames and the legend square all use this
// colour.
const QColor kRequiredColour(128, 0, 0);

// Only the WindowText role is set, which labels and group boxes use for their text.
void Colour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

// The platform's way of writing money, read from the locale's own rendering of one unit.
// Without a locale of its own (the C locale) the program speaks Japanese, and so do its
// amounts.
CurrencyStyle CurrencyStyleOf(QLocale locale) {
  // The C locale is replaced by Japanese in Japan before probing.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::Japanese, QLocale::Japan);
  // Probing works on the rendering of one unit: for a rendering such as "$1.00", first is 1, the
  // loop extends last to 4, number is "1.00", the prefix is "$", the suffix is empty and decimals
  // is 4 - 1 - 1 = 2.
  QString probe = locale.toCurrencyString(1.0);
  qsizetype first = probe.indexOf(QLatin1Char('1'));
  // A rendering without a '1' yields a default-constructed style.
  if (first < 0) return {};
  qsizetype last = first;
  // The decimal point is compared as a string, not a character, because QLocale returns it as a
  // QString.
  while (last + 1 < probe.size() && (probe[last + 1].isDigit() ||
                                     probe.mid(last + 1).startsWith(locale.decimalPoint())))
    ++last;
  QString number = probe.mid(first, last - first + 1);
  qsizetype point = number.indexOf(locale.decimalPoint());
  CurrencyStyle style;
  style.prefix = probe.left(first).toStdString();
  style.suffix = probe.mid(last + 1).toStdString();
  style.groupSeparator = locale.groupSeparator().toStdString();
  style.decimalPoint = locale.decimalPoint().toStdString();
  style.decimals = point < 0 ? 0 : static_cast<int>(number.size() - point - 1);
  return style;
}

QLineEdit* ReadOnlyBox(const QString& text, const QString& spokenName) {
  auto* box = new QLineEdit(text);
  box->setReadOnly(true);
  // Keeps the start of a long value in view rather than its end.
  box->setCursorPosition(0);
  box->setAccessibleName(spokenName);
  // The tooltip shows the whole value when the box is too narrow to hold it.
  if (!text.isEmpty()) box->setToolTip(text);
  return box;
}

QPlainTextEdit* ReadOnlyMemo(const QString& text, const QString& spokenName) {
  auto* memo = new QPlainTextEdit(text);
  memo->setReadOnly(true);
  memo->setAccessibleName(spokenName);
  // Room for four text lines plus 12 pixels for the frame and margins.
  memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 4 + 12);
  if (!text.isEmpty()) memo->setToolTip(text);
  return memo;
}

QTableView* GridView(InfoGridModel* model, const QString& spokenName, bool numbered,
                     int firstColumnTwips) {
  auto* view = new QTableView;
  // The view becomes the model's parent, so the model is deleted with the view.
  model->setParent(view);
  view->setModel(model);
  view->setAccessibleName(spokenName);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setWordWrap(false);
  view->verticalHeader()->setVisible(numbered);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  // The column header appears only when the first column's header has text; grids built with empty
  // headers show none.
  view->horizontalHeader()->setVisible(!model->headerData(0, Qt::Horizontal, Qt::DisplayRole)
                                             .toString()
                                             .isEmpty());
  view->horizontalHeader()->setStretchLastSection(true);
  // A positive width fixes the first column and lets the last one stretch; otherwise every column
  // stretches equally.
  if (firstColumnTwips > 0)
    view->setColumnWidth(0, widgets::TwipsToPixels(firstColumnTwips));
  else
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The selection is drawn in the highlight colours only while the grid has the focus.
  QPalette palette = view->palette();
  // With inactive highlight colours equal to the normal ones, a grid without focus draws its
  // selected cell like any other cell.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
  view->setPalette(palette);
  return view;
}

// Fits a grid's height to its rows, up to a few; more rows scroll.
void FitRows(QTableView& view, int rows) {
  // For example, 0 rows still give a one-row grid, and 8 rows give a grid five rows high that
  // scrolls.
  int visible = std::clamp(rows, 1, kMostVisibleGridRows);
  // Row height is the default section size set in GridView (font height plus 6).
  int height = visible * view.verticalHeader()->defaultSectionSize() + 2 * view.frameWidth();
  // isHidden, not isVisible: the window is laid out before it is shown.
  if (!view.horizontalHeader()->isHidden())
    height += view.horizontalHeader()->sizeHint().height();
  view.setFixedHeight(height);
}

// Takes count cells from position first of each row, padding missing cells with empty strings;
// with first 2 and count 3, a row of three values gives its third value and then two empty cells.
std::vector<QStringList> ToLists(const std::vector<db::ListRow>& rows, int first, int count) {
  std::vector<QStringList> lists;
  for (const db::ListRow& row : rows) {
    QStringList cells;
    for (int i = first; i < first + count; ++i)
      cells << (static_cast<std::size_t>(i) < row.size() ? Q(row[static_cast<std::size_t>(i)])
                                                         : QString());
    lists.push_back(cells);
  }
  return lists;
}

// Routes are kept in memory by value, so the route tabs can be redrawn without reading the
// database again.
struct Route {
  QString code, name, division;
  std::vector<QStringList> rivers, banks, stations, posts;
};

// Rows with fewer than four columns are dropped; columns 0 and 1 form the starting end and columns
// 2 and 3 the finishing end.
std::vector<QStringList> RangeRows(const std::vector<db::ListRow>& rows, RangeKind kind) {
  std::vector<QStringList> ranges;
  for (const db::ListRow& row : rows) {
    if (row.size() < 4) continue;
    ranges.push_back({Q(RangeEnd(row[0], row[1], kind)), Q(RangeEnd(row[2], row[3], kind))});
  }
  return ranges;
}

// Every row gives one entry, including an empty row, which passes an empty code to TwoDigitCode.
std::vector<QStringList> BankRows(const std::vector<db::ListRow>& rows) {
  std::vector<QStringList> banks;
  for (const db::ListRow& row : rows) {
    std::string code = TwoDigitCode(row.empty() ? "" : row[0]);
    banks.push_back({Q(code), Q(BankCodeMeaning(code))});
  }
  return banks;
}

}  // namespace

// Reads the delivery's contract data and lays out the shown items of the form, page by page.
class ContractInfoWindow::Builder {
 public:
  // The currency style is taken once from the default locale and used for every amount.
  Builder(ContractInfoWindow& window, sql::Database& database)
      : window_(window), database_(database), currency_(CurrencyStyleOf(QLocale())) {}

  QWidget* Build() {
    // The contract is read once. If that read fails, contract_ stays empty and every single-value
    // item shows an empty string.
    if (database_.IsOpen()) contract_ = Read([this] { return db::ReadContract(database_); });
    const InfoForm& form = window_.form_;
    // Tabs are used when there is more than one page or the only page has a caption; the form must
    // have at least one page.
    bool tabs = form.pages.size() > 1 || !form.pages.front().caption.empty();
    QWidget* top = nullptr;
    if (tabs) {
      window_.pages_ = new QTabWidget;
      window_.pages_->setObjectName(QStringLiteral("pages"));
      // Every tab in view at once, at its whole caption: the window grows to the tab strip
      // instead of scrolling it.
      window_.pages_->setUsesScrollButtons(false);
      window_.pages_->setElideMode(Qt::ElideNone);
      top = window_.pages_;
    }
    // Items refer to pages by their position in form.pages, including hidden pages, so p is
    // compared with the index rather than a count of shown pages.
    for (std::size_t p = 0; p < form.pages.size(); ++p) {
      const InfoPage& page = form.pages[p];
      // A hidden page gets no widget and no tab.
      if (!page.shown.Holds(window_.ruleType_)) continue;
      auto* widget = new QWidget;
      pageLayout_ = new QVBoxLayout(widget);
      // Each page starts with a frameless form, so items before the first group sit directly on
      // the page.
      NewForm(nullptr);
      for (const InfoItem& item : form.items)
        if (item.page == static_cast<int>(p) && Shown(item)) Add(item);
      // The stretch keeps the page's content at the top when the window is taller than the
      // content.
      pageLayout_->addStretch();
      if (tabs)
        window_.pages_->addTab(widget, Q(page.caption));
      else
        top = widget;
    }
    return top;
  }

 private:
  bool Shown(const InfoItem& item) const { return item.shown.Holds(window_.ruleType_); }
  bool Required(const InfoItem& item) const { return item.required.Holds(window_.ruleType_); }

  // A read that fails shows the error report once; what was read until then stays shown and
  // nothing more is read.
  template <typename ReadFn>
  auto Read(ReadFn read) -> decltype(read()) {
    // After one failure, every later read returns an empty optional without touching the database;
    // read must therefore return an optional.
    if (failed_ || !database_.IsOpen()) return std::nullopt;
    auto result = read();
    if (!result) {
      failed_ = true;
      PendingError error;
      error.Number = kReadFailure;
      // The report carries the engine's own message under the fixed number kReadFailure.
      error.Description = database_.ErrorMessage();
      error.Source = "rvvw70";
      RaiseError(std::move(error));
      // The error is raised and then reported at once, so the user sees it while the window is
      // being built.
      ReportPendingError();
    }
    return result;
  }

  // Returns an empty string when the contract was not read or has no such column.
  std::string Stored(std::string_view column) const {
    if (!contract_) return {};
    auto it = contract_->find(column);
    return it == contract_->end() ? std::string() : it->second;
  }

  QString Value(const InfoItem& item) const {
    std::string stored = Stored(item.column);
    switch (item.format) {
      case ValueFormat::kAsStored: return Q(stored);
      case ValueFormat::kDate: return Q(Date8ToHyphen(stored));
      case ValueFormat::kAmount: return Q(FormatAmount(stored, currency_));
      case ValueFormat::kContent02:
        return Q(ServiceContentText(stored, ServiceContentCodes::kEdition02));
      case ValueFormat::kContent03:
        return Q(ServiceContentText(stored, ServiceContentCodes::kEdition03));
      case ValueFormat::kContentAgriculture:
        return Q(ServiceContentText(stored, ServiceContentCodes::kAgriculture03));
    }
    // Reached only for a format value outside the listed cases; it shows the stored text
    // unchanged.
    return Q(stored);
  }

  // Items after a group go into its frame; a group without a caption returns to the page.
  void NewForm(QGroupBox* group) {
    // With a group, the new form lives inside the group's frame; without one, a plain widget with
    // zero margins keeps its items aligned with the page.
    auto* holder = group ? static_cast<QWidget*>(group) : new QWidget;
    form_ = new QFormLayout(holder);
    form_->setLabelAlignment(Qt::AlignLeft);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    if (!group) form_->setContentsMargins(0, 0, 0, 0);
    // Holders are stacked on the page in item order, and later items go into the newest form_.
    pageLayout_->addWidget(holder);
  }

  QLabel* Label(const InfoItem& item, QWidget* buddy) {
    auto* label = new QLabel(Q(LabelWithAccessKey(item.label)));
    if (buddy) label->setBuddy(buddy);
    // Non-required labels are also given an explicit colour. Qt keeps explicitly set palette
    // roles, so these labels stay in the normal colour even inside a group drawn in the required
    // colour.
    Colour(*label, Required(item) ? kRequiredColour : window_.palette().color(QPalette::WindowText));
    return label;
  }

  void Add(const InfoItem& item) {
    QString spoken = Q(SpokenLabel(item.label));
    switch (item.kind) {
      case ItemKind::kGroup: {
        // A group without a caption makes no frame, so the items that follow return to page level.
        QGroupBox* group = item.label.empty() ? nullptr : new QGroupBox(Q(item.label));
        if (group) {
          group->setAccessibleName(spoken);
          if (Required(item)) Colour(*group, kRequiredColour);
        }
        NewForm(group);
        return;
      }
      case ItemKind::kHeading:
        // A heading is a label spanning the row, with no field.
        form_->addRow(Label(item, nullptr));
        return;
      case ItemKind::kBox: {
        QLineEdit* box = ReadOnlyBox(Value(item), spoken);
        // Amounts are right-aligned so their digits line up.
        if (item.format == ValueFormat::kAmount) box->setAlignment(Qt::AlignRight);
        form_->addRow(Label(item, box), box);
        return;
      }
      case ItemKind::kMemo: {
        QPlainTextEdit* memo = ReadOnlyMemo(Value(item), spoken);
        form_->addRow(Label(item, memo), memo);
        return;
      }
      case ItemKind::kReserves: {
        std::vector<std::string> reserves;
        if (auto rows = Read([this] { return db::ReadContractList(database_, db::ContractList::kReserves); }))
          for (const db::ListRow& row : *rows) reserves.push_back(row.empty() ? "" : row[0]);
        QPlainTextEdit* memo = ReadOnlyMemo(Q(ReserveText(reserves)), spoken);
        // The reserves memo is twice the usual height: eight lines plus the 12-pixel margin.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 8 + 12);
        form_->addRow(Label(item, memo), memo);
        return;
      }
      case ItemKind::kDegrees: AddDegrees(item, spoken); return;
      case ItemKind::kRangeBoxes: AddRangeBoxes(item, spoken); return;
      case ItemKind::kGrid: AddGrid(item, spoken); return;
      case ItemKind::kRoutes: AddRoutes(*item.routes); return;
    }
  }

  void AddDegrees(const InfoItem& item, const QString& spoken) {
    // The stored coordinate is split according to the form's split rule.
    Degrees parts = SplitCoordinate(Stored(item.column), window_.form_.split);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLineEdit* first = nullptr;
    const std::pair<const std::string*, const char*> fields[] = {
        {&parts.degrees, "度"}, {&parts.minutes, "分"}, {&parts.seconds, "秒"}};
    for (const auto& [text, unit] : fields) {
      QString unitText = QString::fromUtf8(unit);
      QLineEdit* box = ReadOnlyBox(Q(*text), spoken + QLatin1Char(' ') + unitText);
      // Each box is wide enough for five zeros plus 12 pixels.
      box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
      if (!first) first = box;
      layout->addWidget(box);
      layout->addWidget(new QLabel(unitText));
    }
    layout->addStretch();
    // The label's buddy is the degrees box, so its access key focuses that box.
    form_->addRow(Label(item, first), row);
  }

  void AddRangeBoxes(const InfoItem& item, const QString& spoken) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    std::string prefix(item.column);
    QLineEdit* first = nullptr;
    // Column names are built from the item's column, the end letter and "n" or "m": prefix "X"
    // reads XSn, XSm, XEn and XEm.
    const std::pair<const char*, const char*> ends[] = {{"起点:", "S"}, {"終点:", "E"}};
    for (const auto& [caption, end] : ends) {
      QString endText = QString::fromUtf8(caption);
      layout->addWidget(new QLabel(endText));
      // chopped(1) drops the caption's trailing colon from the spoken name.
      QString name = spoken + QLatin1Char(' ') + endText.chopped(1);
      QLineEdit* n = ReadOnlyBox(Q(Stored(prefix + end + "n")), name + QStringLiteral(" n"));
      QLineEdit* m = ReadOnlyBox(Q(Stored(prefix + end + "m")), name + QStringLiteral(" m"));
      if (!first) first = n;
      layout->addWidget(n);
      layout->addWidget(new QLabel(QStringLiteral("＋")));
      layout->addWidget(m);
    }
    form_->addRow(Label(item, first), row);
  }

  void AddGrid(const InfoItem& item, const QString& spoken) {
    const GridSpec& grid = *item.grid;
    std::vector<QStringList> values;
    if (auto rows = Read([&] { return db::ReadContractList(database_, grid.list); }))
      values = ToLists(*rows, grid.firstColumn, grid.columns);
    int count = static_cast<int>(values.size());
    // The values are cut or padded to the number the grid's row rule allows to show. The model
    // then gets the row count that the same rule gives for the count read.
    values.resize(static_cast<std::size_t>(grid.rows.ValuesShown(count)));
    // One empty header per column, so GridView hides the column header for these grids.
    auto* model = new InfoGridModel(QStringList(grid.columns, QString()));
    model->SetRows(std::move(values), grid.rows.RowsFor(count));
    QTableView* view = GridView(model, spoken, false, grid.firstColumnTwips);
    FitRows(*view, model->rowCount());
    form_->addRow(Label(item, view), view);
  }

  std::vector<Route> ReadRoutes() {
    std::vector<Route> routes;
    auto rows = Read([this] { return db::ReadContractList(database_, db::ContractList::kRoutes); });
    if (!rows) return routes;
    for (const db::ListRow& row : *rows) {
      // A route row needs four columns: id, code, name and division. Shorter rows are skipped.
      if (row.size() < 4) continue;
      Route route{Q(row[1]), Q(row[2]), Q(row[3]), {}, {}, {}, {}};
      // atoi gives 0 for an id that is not numeric.
      int id = std::atoi(row[0].c_str());
      // Each detail list is read through Read, so a failed read yields an empty list, and after
      // any failure all later lists are empty as well.
      auto detail = [&](db::RouteList list) {
        return Read([&] { return db::ReadRouteList(database_, list, id); })
            .value_or(std::vector<db::ListRow>{});
      };
      route.rivers = ToLists(detail(db::RouteList::kRiverCodes), 0, 1);
      route.banks = BankRows(detail(db::RouteList::kBankCodes));
      route.stations = RangeRows(detail(db::RouteList::kStations), RangeKind::kStation);
      route.posts = RangeRows(detail(db::RouteList::kKilometrePosts), RangeKind::kKilometrePost);
      routes.push_back(std::move(route));
    }
    return routes;
  }

  void AddRoutes(const RouteSpec& routeSpec) {
    std::vector<Route> routes = ReadRoutes();
    auto* tabs = new QTabBar;
    tabs->setObjectName(QStringLiteral("routeTabs"));
    tabs->setAccessibleName(QStringLiteral("水系-路線"));
    // Tabs are numbered from 1.
    for (std::size_t i = 0; i < routes.size(); ++i) tabs->addTab(QString::number(i + 1));
    auto* empty = new QLabel(Q(routeSpec.emptyText));
    empty->setObjectName(QStringLiteral("noRoutes"));
    // Exactly one of the tab bar and the no-route text is visible.
    tabs->setVisible(!routes.empty());
    empty->setVisible(routes.empty());
    pageLayout_->addWidget(tabs);
    pageLayout_->addWidget(empty);

    auto* details = new QWidget;
    details->setObjectName(QStringLiteral("routeDetails"));
    auto* form = new QFormLayout(details);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    QString nameSpoken = Q(SpokenLabel(routeSpec.nameLabel));
    // The code box exists only when the form asks for a code beside the name; it is 1000 twips
    // wide.
    QLineEdit* code = routeSpec.nameWithCode ? ReadOnlyBox({}, nameSpoken + QStringLiteral(" コード"))
                                        : nullptr;
    QLineEdit* name = ReadOnlyBox({}, nameSpoken);
    auto* nameRow = new QWidget;
    auto* nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    if (code) {
      code->setFixedWidth(widgets::TwipsToPixels(1000));
      nameLayout->addWidget(code);
    }
    nameLayout->addWidget(name);
    auto* nameLabel = new QLabel(Q(LabelWithAccessKey(routeSpec.nameLabel)));
    // The access key goes to the code box when there is one, otherwise to the name box.
    nameLabel->setBuddy(code ? code : name);
    form->addRow(nameLabel, nameRow);
    QLineEdit* division = ReadOnlyBox({}, QStringLiteral("現道-旧道区分"));
    auto* divisionLabel = new QLabel(QStringLiteral("現道-旧道区分:"));
    divisionLabel->setBuddy(division);
    form->addRow(divisionLabel, division);

    // Route grids number their rows and stretch all their columns.
    auto grid = [&](std::string_view label, QStringList headers) {
      auto* model = new InfoGridModel(std::move(headers));
      QTableView* view = GridView(model, Q(SpokenLabel(label)), true, 0);
      auto* caption = new QLabel(Q(LabelWithAccessKey(label)));
      caption->setBuddy(view);
      form->addRow(caption, view);
      return std::pair{model, view};
    };
    // A single empty header hides the column header of the river grid; the bank grid does the same
    // with two.
    auto rivers = grid("対象河川コード:", {QString()});
    auto banks = grid(routeSpec.bankLabel, {QString(), QString()});
    auto stations = grid("測点情報:", {QStringLiteral("起点側"), QStringLiteral("終点側")});
    auto posts = grid("距離標情報:", {QStringLiteral("起点側"), QStringLiteral("終点側")});
    // The details sit below the tab bar and the no-route text.
    pageLayout_->addWidget(details);

    // Shows one route from memory; -1 (no route) leaves every box empty and one row each.
    auto show = [=](int index) {
      // The route is copied, so moving its lists into the models leaves the stored route intact
      // for later tab changes.
      Route route = index >= 0 && static_cast<std::size_t>(index) < routes.size()
                        ? routes[static_cast<std::size_t>(index)]
                        : Route{};
      if (code) code->setText(route.code);
      name->setText(route.name);
      name->setToolTip(route.name);
      name->setCursorPosition(0);
      division->setText(route.division);
      std::pair<std::pair<InfoGridModel*, QTableView*>, std::vector<QStringList>*> grids[] = {
          {rivers, &route.rivers}, {banks, &route.banks}, {stations, &route.stations},
          {posts, &route.posts}};
      for (auto& [pair, values] : grids) {
        // The row count comes from GridRows{1} for the number of values, and the grid's height is
        // fitted to it.
        int rows = GridRows{1}.RowsFor(static_cast<int>(values->size()));
        pair.first->SetRows(std::move(*values), rows);
        FitRows(*pair.second, rows);
      }
    };
    // details is the connection's context, so the connection ends when details is deleted.
    QObject::connect(tabs, &QTabBar::currentChanged, details, show);
    // The first tab was added before this connection existed, so its selection never reached show;
    // this call fills the details for the starting route.
    show(routes.empty() ? -1 : 0);
    if (routes.empty()) {
      // With no routes, the form decides whether the empty details are greyed out or hidden.
      if (routeSpec.greyedWhenEmpty)
        details->setEnabled(false);
      else
        details->hide();
    }
  }

  ContractInfoWindow& window_;
  sql::Database& database_;
  CurrencyStyle currency_;
  std::optional<db::ContractValues> contract_;
  // Set by the first failed read; from then on Read skips the database.
  bool failed_ = false;
  QVBoxLayout* pageLayout_ = nullptr;
  QFormLayout* form_ = nullptr;
};

ContractInfoWindow::ContractInfoWindow(InfoWindowKind kind, int ruleType,
                                       sql::Database& database, QWidget* parent)
    : QDialog(parent),
      form_(FormOf(kind)),
      ruleType_(ruleType) {
  setObjectName(Q(form_.name));
  setWindowTitle(Q(form_.caption));
  // The title bar offers only the close button.
  widgets::UseCaptionButtons(*this, widgets::CaptionButtons::kCloseOnly);
  auto* layout = new QVBoxLayout(this);
  // The Builder is a temporary: it reads the data and builds the widgets, and only the widget tree
  // it returns is kept.
  layout->addWidget(Builder(*this, database).Build());

  auto* bottom = new QHBoxLayout;
  // A 12-by-12 square filled with the required colour serves as the legend's key; its spoken name
  // is the legend text.
  auto* square = new QLabel;
  square->setFixedSize(12, 12);
  square->setAutoFillBackground(true);
  QPalette palette = square->palette();
  palette.setColor(QPalette::Window, kRequiredColour);
  square->setPalette(palette);
  auto* legend = new QLabel(Q(form_.legend));
  legend->setObjectName(QStringLiteral("legend"));
  square->setAccessibleName(legend->text());
  bottom->addWidget(square);
  bottom->addWidget(legend);
  bottom->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // The caption is set to "OK" explicitly instead of the platform's button text.
  ok->setText(QStringLiteral("OK"));
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);

  // For example, a scaled form is made at least 7680 by 5835 twips, converted to pixels. The
  // result is then capped at the largest client size and fixed, so the user cannot resize the
  // window.
  QSize size = sizeHint();
  if (form_.scaledToDesignSize)
    size = size.expandedTo(widgets::TwipsToPixels(kDesignWidth * kTwipsPerDesignPixel,
                                                  kDesignHeight * kTwipsPerDesignPixel));
  setFixedSize(size.boundedTo(widgets::LargestClientSize(*this)));
}

}  // namespace rv::viewer
