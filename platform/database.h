// The thin layer over the embedded SQL engine (SQLite). This is the only place that sees the
// engine's own interface; everything above works with Database, Statement and Transaction.
//
// Values always travel as bound parameters ("?" in the text, numbered from 1), never inside
// the statement text. Failures never throw: each call reports a Result, and a statement
// that could not be prepared is invalid and steps to that failure. The results of the calls
// that change the file cannot be dropped unseen: the build rejects an ignored result.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace rv::sql {

enum class Result {
  kOk,
  kRow,            // Step: a row is ready
  kDone,           // Step: no more rows
  kMissing,        // the file does not exist
  kNotADatabase,   // the file is not a database of this engine
  kReadOnly,       // the file or the connection cannot be written
  kBusy,           // another connection or process holds the file
  kConstraint,     // a uniqueness or other constraint was broken
  kError,          // anything else (syntax, unknown table, closed database …)
};

// True for the results that mean success (kOk, kRow, kDone).
bool Succeeded(Result result);

enum class OpenMode {
  kShared,     // read and write, other connections may use the file too
  kExclusive,  // read and write, the file is locked against every other connection
  kReadOnly,   // read only, shared
  kCreate,     // read and write; creates the file when it does not exist
};

class Database;

class Statement {
 public:
  Statement() = default;
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool IsValid() const { return handle_ != nullptr; }

  // Parameters are numbered from 1. Binding to an invalid statement does nothing.
  Statement& Bind(int index, std::int64_t value);
  // An exact match for int, so that a literal 0 is a number and not a null text.
  Statement& Bind(int index, int value) { return Bind(index, std::int64_t{value}); }
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
  Statement& BindBlob(int index, std::string_view bytes);
  Statement& BindNull(int index);
  // Binds the arguments to parameters 1, 2, … in order.
  template <typename... Values>
  Statement& BindAll(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    return *this;
  }

  // kRow, kDone, or the failure. An invalid statement gives the failure of its preparation.
  [[nodiscard]] Result Step();
  // Steps and tells whether a row is ready.
  bool Next() { return Step() == Result::kRow; }
  // Steps once and tells whether the statement ran to its end without failing.
  [[nodiscard]] bool Run();
  // Makes the statement ready to run again; bindings are cleared.
  void Reset();

  int ColumnCount() const;
  std::string ColumnName(int column) const;
  // The column of the current row named name, ignoring ASCII letter case; -1 when absent.
  int ColumnIndex(std::string_view name) const;
  bool IsNull(int column) const;
  // NULL reads as 0 and as the empty text.
  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::string Blob(int column) const;
  std::int64_t Int(std::string_view column) const { return Int(ColumnIndex(column)); }
  std::string Text(std::string_view column) const { return Text(ColumnIndex(column)); }

 private:
  friend class Database;
  Statement(void* handle, Result failure) : handle_(handle), failure_(failure) {}
  void* handle_ = nullptr;
  Result failure_ = Result::kError;
};

class Database {
 public:
  Database() = default;
  ~Database() { Close(); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Closes whatever is open, then opens path. Only kCreate makes a missing file. The file is
  // read at once, so a file that is not a database, or one locked by another connection,
  // fails here rather than on the first query; a file that cannot be written fails a
  // writable open with kReadOnly.
  [[nodiscard]] Result Open(std::string_view path, OpenMode mode);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  const std::string& Path() const { return path_; }

  // Runs one or more statements that take no parameters.
  [[nodiscard]] Result Exec(std::string_view sql);
  // A new statement; invalid when it cannot be prepared.
  Statement Prepare(std::string_view sql);
  // A statement kept prepared for the life of the connection, reset and unbound: for the
  // statements a loop runs once per row. The reference stays valid until Close.
  Statement& Cached(std::string_view sql);

  // Trades durability for speed: for scratch files that nobody keeps after a crash.
  [[nodiscard]] Result FavourSpeedOverDurability();

  // The engine's text for the last failure on this connection.
  std::string ErrorMessage() const;

  // Pages read from the file because the page cache no longer held them: the figure that
  // shows whether work on a growing file stays linear.
  std::int64_t PageReads() const;

  // Counts the units of work undone on this connection (and its closings), so that what a
  // caller remembers of the file's contents can be dropped when some of it may be gone.
  std::uint64_t Undos() const { return undos_; }

 private:
  friend class Transaction;
  void* handle_ = nullptr;
  std::string path_;
  int savepointDepth_ = 0;
  std::uint64_t undos_ = 0;
  std::map<std::string, Statement, std::less<>> cache_;
};

// One unit of work. Nested units are savepoints, so an inner unit can be undone alone while
// the outer one goes on. A unit that is neither committed nor rolled back is rolled back
// when it ends.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // False when the unit could not be begun; Commit then fails too.
  bool IsActive() const { return active_; }
  [[nodiscard]] Result Commit();
  void Rollback();

 private:
  Database& database_;
  std::string name_;
  bool active_ = false;
};

}  // namespace rv::sql
