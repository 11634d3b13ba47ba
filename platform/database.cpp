#include "platform/database.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace rv::sql {
namespace {

// Long enough to ride out a reader closing the file just before the next one opens it, short
// enough that a file held by another process is reported at once.
constexpr int kBusyWaitMilliseconds = 200;

sqlite3* Db(void* handle) { return static_cast<sqlite3*>(handle); }
sqlite3_stmt* Stmt(void* handle) { return static_cast<sqlite3_stmt*>(handle); }

Result FromEngine(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
      return Result::kOk;
    case SQLITE_ROW:
      return Result::kRow;
    case SQLITE_DONE:
      return Result::kDone;
    case SQLITE_NOTADB:
      return Result::kNotADatabase;
    case SQLITE_READONLY:
      return Result::kReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Result::kBusy;
    case SQLITE_CONSTRAINT:
      return Result::kConstraint;
    default:
      return Result::kError;
  }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool IsExistingFile(std::string_view path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

}  // namespace

bool Succeeded(Result result) {
  return result == Result::kOk || result == Result::kRow || result == Result::kDone;
}

// ---- Statement ---------------------------------------------------------------------------

Statement::~Statement() { sqlite3_finalize(Stmt(handle_)); }

Statement::Statement(Statement&& other) noexcept
    : handle_(other.handle_), failure_(other.failure_) {
  other.handle_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(Stmt(handle_));
    handle_ = other.handle_;
    failure_ = other.failure_;
    other.handle_ = nullptr;
  }
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (handle_) sqlite3_bind_int64(Stmt(handle_), index, value);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  if (handle_) {
    sqlite3_bind_text64(Stmt(handle_), index, text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
  }
  return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
  if (handle_) sqlite3_bind_blob64(Stmt(handle_), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (handle_) sqlite3_bind_null(Stmt(handle_), index);
  return *this;
}

Result Statement::Step() {
  if (!handle_) return failure_;
  return FromEngine(sqlite3_step(Stmt(handle_)));
}

bool Statement::Run() {
  Result result = Step();
  return result == Result::kDone || result == Result::kRow;
}

void Statement::Reset() {
  if (!handle_) return;
  sqlite3_reset(Stmt(handle_));
  sqlite3_clear_bindings(Stmt(handle_));
}

int Statement::ColumnCount() const { return handle_ ? sqlite3_column_count(Stmt(handle_)) : 0; }

std::string Statement::ColumnName(int column) const {
  if (column < 0 || column >= ColumnCount()) return {};
  const char* name = sqlite3_column_name(Stmt(handle_), column);
  return name ? name : "";
}

int Statement::ColumnIndex(std::string_view name) const {
  for (int column = 0, count = ColumnCount(); column < count; ++column) {
    const char* candidate = sqlite3_column_name(Stmt(handle_), column);
    if (candidate && EqualsIgnoringCase(candidate, name)) return column;
  }
  return -1;
}

bool Statement::IsNull(int column) const {
  if (column < 0 || column >= ColumnCount()) return true;
  return sqlite3_column_type(Stmt(handle_), column) == SQLITE_NULL;
}

std::int64_t Statement::Int(int column) const {
  if (column < 0 || column >= ColumnCount()) return 0;
  return sqlite3_column_int64(Stmt(handle_), column);
}

std::string Statement::Text(int column) const {
  if (column < 0 || column >= ColumnCount()) return {};
  const unsigned char* text = sqlite3_column_text(Stmt(handle_), column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     sqlite3_column_bytes(Stmt(handle_), column));
}

std::string Statement::Blob(int column) const {
  if (column < 0 || column >= ColumnCount()) return {};
  const void* bytes = sqlite3_column_blob(Stmt(handle_), column);
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes), sqlite3_column_bytes(Stmt(handle_), column));
}

// ---- Database ----------------------------------------------------------------------------

Result Database::Open(std::string_view path, OpenMode mode) {
  Close();
  if (mode != OpenMode::kCreate && !IsExistingFile(path)) return Result::kMissing;

  // Each connection is used by one thread at a time, so the engine's own locking is not needed.
  int flags = SQLITE_OPEN_NOMUTEX;
  flags |= mode == OpenMode::kReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (mode == OpenMode::kCreate) flags |= SQLITE_OPEN_CREATE;
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(std::string(path).c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_close_v2(db);
    return FromEngine(code);
  }
  handle_ = db;
  path_ = std::string(path);
  sqlite3_busy_timeout(db, kBusyWaitMilliseconds);

  // The engine opens a write-protected file read-only without saying so.
  if (mode != OpenMode::kReadOnly && sqlite3_db_readonly(db, "main") == 1) {
    Close();
    return Result::kReadOnly;
  }
  Result result = Result::kOk;
  if (mode == OpenMode::kExclusive) result = Exec("PRAGMA locking_mode = EXCLUSIVE;");
  // Reading the schema reads the file header: a foreign file or a held lock shows now.
  if (Succeeded(result)) result = Exec("SELECT count(*) FROM sqlite_master;");
  // In exclusive locking mode the write lock taken here is kept until the file is closed.
  if (Succeeded(result) && mode == OpenMode::kExclusive) result = Exec("BEGIN EXCLUSIVE; COMMIT;");
  if (!Succeeded(result)) {
    Close();
    return result;
  }
  return Result::kOk;
}

void Database::Close() {
  if (!handle_) return;
  cache_.clear();  // statements must be finalised before the connection closes
  sqlite3_close_v2(Db(handle_));
  handle_ = nullptr;
  path_.clear();
  savepointDepth_ = 0;
  ++undos_;  // what a caller remembers of this file may be out of date once it is reopened
}

Result Database::Exec(std::string_view sql) {
  if (!handle_) return Result::kError;
  return FromEngine(sqlite3_exec(Db(handle_), std::string(sql).c_str(), nullptr, nullptr, nullptr));
}

Statement Database::Prepare(std::string_view sql) {
  if (!handle_) return Statement(nullptr, Result::kError);
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(Db(handle_), sql.data(), static_cast<int>(sql.size()), &statement,
                                nullptr);
  if (code != SQLITE_OK) {
    sqlite3_finalize(statement);
    return Statement(nullptr, FromEngine(code));
  }
  return Statement(statement, Result::kError);  // a blank text prepares to nothing
}

Statement& Database::Cached(std::string_view sql) {
  auto found = cache_.find(sql);
  if (found == cache_.end()) {
    found = cache_.emplace(std::string(sql), Prepare(sql)).first;
  } else {
    found->second.Reset();
  }
  return found->second;
}

// A 64 MiB page cache holds the photo table and its indexes of a 200,000-photo delivery, so that
// filing does not re-read pages it wrote moments before; a smaller cache made the import grow
// faster than the number of photos.
Result Database::FavourSpeedOverDurability() {
  return Exec(
      "PRAGMA journal_mode = MEMORY;"
      "PRAGMA synchronous = OFF;"
      "PRAGMA temp_store = MEMORY;"
      "PRAGMA cache_size = -65536;");
}

std::int64_t Database::PageReads() const {
  int current = 0, highest = 0;
  if (!handle_ || sqlite3_db_status(Db(handle_), SQLITE_DBSTATUS_CACHE_MISS, &current, &highest, 0) != SQLITE_OK)
    return 0;
  return current;
}

std::string Database::ErrorMessage() const {
  if (!handle_) return "no database is open";
  return sqlite3_errmsg(Db(handle_));
}

// ---- Transaction -------------------------------------------------------------------------

namespace {

Result RunOnce(Statement& statement) {
  Result result = statement.Step();
  statement.Reset();
  return result;
}

}  // namespace

// The unit statements run once per photo during an import, so they stay prepared.
Transaction::Transaction(Database& database) : database_(database) {
  name_ = "u" + std::to_string(database_.savepointDepth_ + 1);  // short: no allocation
  if (Succeeded(RunOnce(database_.Cached("SAVEPOINT " + name_ + ";")))) {
    active_ = true;
    ++database_.savepointDepth_;
  }
}

Transaction::~Transaction() { Rollback(); }

Result Transaction::Commit() {
  if (!active_) return Result::kError;
  Result result = RunOnce(database_.Cached("RELEASE " + name_ + ";"));
  if (!Succeeded(result)) return result;
  active_ = false;
  --database_.savepointDepth_;
  return Result::kOk;
}

void Transaction::Rollback() {
  if (!active_) return;
  RunOnce(database_.Cached("ROLLBACK TO " + name_ + ";"));
  RunOnce(database_.Cached("RELEASE " + name_ + ";"));
  ++database_.undos_;
  active_ = false;
  --database_.savepointDepth_;
}

}  // namespace rv::sql
