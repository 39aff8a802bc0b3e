#include "engine/prefs/preferences.h"

#include <fmt/chrono.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

std::string_view toString(PrefType type) {
  switch (type) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "?";
}

namespace {

// Every use of a prepared statement ends with a reset, so that no read keeps
// a read transaction (and an old snapshot) open between calls.
class StmtScope {
 public:
  explicit StmtScope(sqlite3_stmt* s) : s_(s) {}
  ~StmtScope() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StmtScope(const StmtScope&) = delete;
  StmtScope& operator=(const StmtScope&) = delete;

 private:
  sqlite3_stmt* s_;
};

// The text stays alive for the step, so SQLite need not copy it (nullptr is
// SQLITE_STATIC). An empty view may have no data pointer, which SQLite would
// bind as NULL rather than as an empty text.
bool bindText(sqlite3_stmt* s, int index, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text(s, index, data, static_cast<int>(text.size()), nullptr) == SQLITE_OK;
}

bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  return fmt::format("{:%Y%m%d-%H%M%S}", tm);
}

bool exists(const std::string& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

}  // namespace

struct Preferences::Row {
  int type = SQLITE_NULL;
  sqlite3_int64 i = 0;
  double f = 0.0;
  std::string s;
};

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { open(); }

Preferences::~Preferences() {
  if (batchDepth_ > 0) logError("preferences: store {} closed with a batch still open", file_.string());
  close();
}

void Preferences::open() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // A failure here shows up as an open error below, with SQLite's words.

  const std::string path = file_.string();
  std::string why;
  OpenResult r = OpenResult::Ok;
  // A journal left without its database would be replayed into the fresh
  // file; keep it for inspection instead.
  bool orphans = false;
  for (const char* side : kSideFiles) orphans = orphans || exists(path + side);
  if (!exists(path) && orphans) {
    why = "journal files without their database";
    r = OpenResult::Unusable;
  } else {
    r = openAt(path, why);
  }
  if (r == OpenResult::Unusable) {
    close();
    r = moveAside(why) ? openAt(path, why) : OpenResult::Failed;
    if (r == OpenResult::Unusable) r = OpenResult::Failed;  // twice in a row: give up on the file
  }
  if (r == OpenResult::Ok) {
    persistent_ = true;
    return;
  }
  close();
  if (exists(path) && openReadOnlyCopy(path, why)) return;
  logError("preferences: cannot open {} ({}); preferences live in memory for this run", path, why);
  if (openAt(":memory:", why) != OpenResult::Ok) {
    close();
    logError("preferences: no store at all ({}); every write will fail", why);
  }
}

Preferences::OpenResult Preferences::openAt(const std::string& where, std::string& why) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(where.c_str(), &db_, flags, nullptr);
  auto fail = [&](int code) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return isDamage(code) ? OpenResult::Unusable : OpenResult::Failed;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  // SQLite opens a write-protected file for reading only; every write would fail.
  if (where != ":memory:" && sqlite3_db_readonly(db_, "main") == 1) {
    why = "the file is read-only";
    return OpenResult::Failed;
  }
  // Another process may hold the write lock for a moment (a second instance).
  sqlite3_busy_timeout(db_, 5000);

  // Read-only first: a damaged file is judged before anything writes to it.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(check, 0);
    verdict = t ? reinterpret_cast<const char*>(t) : "";
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return fail(rc);
  if (verdict != "ok") {
    // The first finding is enough for a log line; it may span lines.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    if (verdict.size() > 200) verdict.resize(200);
    why = "integrity check: " + verdict;
    return OpenResult::Unusable;
  }

  sqlite3_stmt* mode = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(mode);
  std::string journal;
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(mode, 0);
    journal = t ? reinterpret_cast<const char*>(t) : "";
  }
  sqlite3_finalize(mode);
  if (rc != SQLITE_ROW) return fail(rc);
  if (journal != "wal" && where != ":memory:")
    logWarning("preferences: {} runs in journal mode {} (no WAL here); writes stay durable", where, journal);

  // FULL syncs the log on every commit: a write that returned is on disk.
  rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // No declared type on value, so SQLite keeps each value's own type.
  rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);

  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } const statements[] = {
      {&get_, "SELECT value FROM prefs WHERE key = ?1"},
      {&put_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {&del_, "DELETE FROM prefs WHERE key = ?1"},
      {&delAll_, "DELETE FROM prefs"},
      {&keys_, "SELECT key FROM prefs ORDER BY key"},
  };
  for (const auto& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) {
      // A table of that name with other columns: some other file, not ours.
      if ((rc & 0xff) == SQLITE_ERROR) {
        why = std::string("another layout: ") + sqlite3_errmsg(db_);
        return OpenResult::Unusable;
      }
      return fail(rc);
    }
  }
  return OpenResult::Ok;
}

namespace {

// A file URI for SQLite, so that query parameters can be added.
std::string fileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#')
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else
      uri += c;
  }
  return uri + "?" + query;
}

}  // namespace

bool Preferences::openReadOnlyCopy(const std::string& path, const std::string& whyNotWritable) {
  // With its logs at hand SQLite reads the latest writes; without them (a
  // folder where they cannot be made) the database file alone.
  for (const char* query : {"mode=ro", "mode=ro&immutable=1"}) {
    sqlite3* src = nullptr;
    std::string uri = fileUri(path, query);
    int rc = sqlite3_open_v2(uri.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* rows = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(src, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    std::string why;
    bool copied = rc == SQLITE_OK && openAt(":memory:", why) == OpenResult::Ok;
    while (copied && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
      StmtScope scope(put_);
      copied = sqlite3_bind_value(put_, 1, sqlite3_column_value(rows, 0)) == SQLITE_OK &&
               sqlite3_bind_value(put_, 2, sqlite3_column_value(rows, 1)) == SQLITE_OK &&
               sqlite3_step(put_) == SQLITE_DONE;
    }
    copied = copied && rc == SQLITE_DONE;
    sqlite3_finalize(rows);
    sqlite3_close_v2(src);
    if (copied) {
      logError("preferences: {} cannot be written ({}): the stored progress is read, but nothing of this run will "
               "be saved",
               path, whyNotWritable);
      return true;
    }
    close();
  }
  return false;
}

void Preferences::close() {
  for (sqlite3_stmt** s : {&get_, &put_, &del_, &delAll_, &keys_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Preferences::moveAside(const std::string& why) {
  const std::string path = file_.string();
  const std::string base = path + ".corrupt-" + utcStamp();
  std::string aside = base;
  for (int n = 2; exists(aside) || exists(aside + "-wal"); ++n) aside = fmt::format("{}-{}", base, n);

  std::error_code ec;
  if (exists(path)) {
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      logError("preferences: {} is unusable ({}) and cannot be moved aside: {}", path, why, ec.message());
      return false;
    }
  }
  // The side files follow under the same name, so that the kept copy opens
  // as it was; a stale log must not meet the fresh file either.
  for (const char* side : kSideFiles) {
    if (!exists(path + side)) continue;
    std::filesystem::rename(path + side, aside + side, ec);
    if (ec) {
      logError("preferences: cannot move {}{} aside: {}", path, side, ec.message());
      return false;
    }
  }
  logError("preferences: {} is unusable ({}); moved aside to {} and starting a fresh store", path, why, aside);
  return true;
}

bool Preferences::beginWrite(std::string_view key, const char* what) {
  if (!put_) {
    logError("preferences: {} of \"{}\" failed: no store", what, key);
    return false;
  }
  if (batchDepth_ > 0 && batchFailed_) {
    logError("preferences: {} of \"{}\" refused: the open batch has failed", what, key);
    return false;
  }
  return true;
}

bool Preferences::finishWrite(sqlite3_stmt* stmt, std::string_view key, const char* what) {
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return true;
  logError("preferences: {} of \"{}\" failed: {}", what, key, sqlite3_errmsg(db_));
  if (batchDepth_ > 0) batchFailed_ = true;
  return false;
}

bool Preferences::setInt(std::string_view key, int value) {
  if (!beginWrite(key, "write")) return false;
  StmtScope scope(put_);
  if (!bindText(put_, 1, key) || sqlite3_bind_int64(put_, 2, value) != SQLITE_OK) {
    if (batchDepth_ > 0) batchFailed_ = true;
    logError("preferences: write of \"{}\" failed: cannot bind", key);
    return false;
  }
  return finishWrite(put_, key, "write");
}

bool Preferences::setFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    logWarning("preferences: write of \"{}\" refused: NaN", key);
    // A refused write is a failed one: the open batch must not land in part.
    if (batchDepth_ > 0) batchFailed_ = true;
    return false;
  }
  if (!beginWrite(key, "write")) return false;
  StmtScope scope(put_);
  if (!bindText(put_, 1, key) || sqlite3_bind_double(put_, 2, static_cast<double>(value)) != SQLITE_OK) {
    if (batchDepth_ > 0) batchFailed_ = true;
    logError("preferences: write of \"{}\" failed: cannot bind", key);
    return false;
  }
  return finishWrite(put_, key, "write");
}

bool Preferences::setString(std::string_view key, std::string_view value) {
  if (!beginWrite(key, "write")) return false;
  StmtScope scope(put_);
  if (!bindText(put_, 1, key) || !bindText(put_, 2, value)) {
    if (batchDepth_ > 0) batchFailed_ = true;
    logError("preferences: write of \"{}\" failed: cannot bind ({} bytes)", key, value.size());
    return false;
  }
  return finishWrite(put_, key, "write");
}

bool Preferences::readRow(std::string_view key, Row& row) const {
  if (!get_) return false;
  StmtScope scope(get_);
  if (!bindText(get_, 1, key)) return false;
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) {
    logError("preferences: read of \"{}\" failed: {}", key, sqlite3_errmsg(db_));
    return false;
  }
  row.type = sqlite3_column_type(get_, 0);
  switch (row.type) {
    case SQLITE_INTEGER: row.i = sqlite3_column_int64(get_, 0); break;
    case SQLITE_FLOAT: row.f = sqlite3_column_double(get_, 0); break;
    case SQLITE_TEXT: {
      const unsigned char* t = sqlite3_column_text(get_, 0);
      int n = sqlite3_column_bytes(get_, 0);
      row.s.assign(t ? reinterpret_cast<const char*>(t) : "", static_cast<std::size_t>(n));
      break;
    }
    default: break;
  }
  return true;
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
  Row row;
  if (!readRow(key, row) || row.type != SQLITE_INTEGER) return defaultValue;
  // Only an edited file holds more than 32 bits; that is not an int of ours.
  if (row.i < INT_MIN || row.i > INT_MAX) return defaultValue;
  return static_cast<int>(row.i);
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
  Row row;
  if (!readRow(key, row) || row.type != SQLITE_FLOAT) return defaultValue;
  return static_cast<float>(row.f);
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
  Row row;
  if (!readRow(key, row) || row.type != SQLITE_TEXT) return std::string(defaultValue);
  return std::move(row.s);
}

bool Preferences::hasKey(std::string_view key) const {
  Row row;
  return readRow(key, row);
}

std::optional<PrefType> Preferences::typeOf(std::string_view key) const {
  Row row;
  if (!readRow(key, row)) return std::nullopt;
  switch (row.type) {
    case SQLITE_INTEGER: return PrefType::Int;
    case SQLITE_FLOAT: return PrefType::Float;
    case SQLITE_TEXT: return PrefType::String;
    default: return std::nullopt;
  }
}

std::vector<std::string> Preferences::keys() const {
  std::vector<std::string> out;
  if (!keys_) return out;
  StmtScope scope(keys_);
  int rc;
  while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(keys_, 0);
    int n = sqlite3_column_bytes(keys_, 0);
    out.emplace_back(t ? reinterpret_cast<const char*>(t) : "", static_cast<std::size_t>(n));
  }
  if (rc != SQLITE_DONE) logError("preferences: listing keys failed: {}", sqlite3_errmsg(db_));
  return out;
}

bool Preferences::deleteKey(std::string_view key) {
  if (!beginWrite(key, "delete")) return false;
  StmtScope scope(del_);
  if (!bindText(del_, 1, key)) {
    if (batchDepth_ > 0) batchFailed_ = true;
    return false;
  }
  return finishWrite(del_, key, "delete");
}

bool Preferences::deleteAll() {
  if (!beginWrite("*", "delete")) return false;
  StmtScope scope(delAll_);
  return finishWrite(delAll_, "*", "delete");
}

bool Preferences::exec(const char* sql) {
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  logError("preferences: {} failed: {}", sql, sqlite3_errmsg(db_));
  return false;
}

bool Preferences::beginBatch() {
  if (batchDepth_ == 0) batchFailed_ = false;
  ++batchDepth_;
  if (!db_) {
    batchFailed_ = true;
    return false;
  }
  if (!exec("SAVEPOINT batch")) {
    batchFailed_ = true;
    return false;
  }
  return true;
}

bool Preferences::endBatch(bool commit, bool hasSavepoint) {
  --batchDepth_;
  const bool outermost = batchDepth_ == 0;
  bool ok = false;
  if (hasSavepoint && db_ && !sqlite3_get_autocommit(db_)) {
    if (commit && !batchFailed_) {
      // The outermost release is the commit, synced like any single write.
      ok = exec("RELEASE batch");
      if (!ok) batchFailed_ = true;
    }
    // An I/O error may already have ended the transaction: then there is
    // nothing left to undo.
    if (!ok && !sqlite3_get_autocommit(db_)) {
      if (outermost) {
        exec("ROLLBACK");
      } else {
        exec("ROLLBACK TO batch");
        exec("RELEASE batch");
      }
    }
  }
  if (commit && !ok) logError("preferences: batch on {} did not land", file_.string());
  if (outermost) batchFailed_ = false;
  return ok;
}

Preferences::Batch::Batch(Preferences& prefs) : prefs_(&prefs), open_(true) { hasSavepoint_ = prefs.beginBatch(); }

Preferences::Batch::~Batch() {
  if (open_) prefs_->endBatch(false, hasSavepoint_);
}

bool Preferences::Batch::commit() {
  if (!open_) return false;
  open_ = false;
  return prefs_->endBatch(true, hasSavepoint_);
}

}  // namespace engine
