#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PrefType { Int, Float, String };

std::string_view toString(PrefType type);

// The key-value preference store: one SQLite file in WAL mode. Every write is
// durable when it returns true: outside a batch each write is its own
// transaction, synced to disk before the call returns; inside a batch the
// writes land together when the outermost batch commits.
//
// Values are typed. A key holds one value of one type; writing it with
// another type replaces the value and its type. A typed getter returns the
// default when the key is missing or holds another type: nothing is converted
// (an int is not read as a float, a string is never parsed). Ints are 32-bit;
// a wider integer (only an edited file has one) reads as the default too.
//
// The store never throws and never crashes on a bad file: a file that is not a
// database, fails the integrity check or has another layout is renamed to
// "<file>.corrupt-<UTC time>" (kept, never deleted) with a log line, and a
// fresh store is opened in its place. A file that can be read but not
// written (a read-only file or folder) is copied into memory: its values are
// read, the run's writes are kept in memory only, and one log line says that
// nothing will be saved. When the file cannot be opened at all (no such
// folder can be made, an I/O error), the store logs the error and lives in
// memory for the run, empty. In both cases persistent() is false.
//
// Reads go to the database every time (no cache), so another connection's
// committed writes are seen at once. Use one store from one thread.
class Preferences {
 public:
  // Opens or creates the store at file; the parent folders are created.
  explicit Preferences(std::filesystem::path file);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // A scope of writes that lands whole or not at all. Writes made through the
  // store while a batch is open join it; commit() makes them durable. A batch
  // that ends without commit() (an early return, an exception) rolls back.
  // Batches nest: an inner commit joins the outer batch, an inner roll-back
  // undoes only the inner writes. A failed write fails every open batch; the
  // writes after it are refused and commit() returns false.
  class Batch {
   public:
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    Batch(Batch&&) = delete;
    Batch& operator=(Batch&&) = delete;

    // True when the writes landed (for an inner batch: joined the outer one).
    // Ends the batch either way; a second call returns false.
    bool commit();

   private:
    friend class Preferences;
    explicit Batch(Preferences& prefs);
    Preferences* prefs_;
    bool open_ = false;
    bool hasSavepoint_ = false;
  };

  // Opens a batch; keep it on the stack and end it before the store.
  [[nodiscard]] Batch batch() { return Batch(*this); }

  // Writes return false (and log) when the value could not be stored.
  bool setInt(std::string_view key, int value);
  // NaN is refused (SQLite cannot store it); infinities are kept.
  bool setFloat(std::string_view key, float value);
  bool setString(std::string_view key, std::string_view value);

  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

  bool hasKey(std::string_view key) const;
  // The stored type; nothing when the key is missing or holds a kind of value
  // this store never writes (an edited file).
  std::optional<PrefType> typeOf(std::string_view key) const;
  // Every key, in byte order; for debugging dumps and tests.
  std::vector<std::string> keys() const;

  // Removing a missing key succeeds.
  bool deleteKey(std::string_view key);
  bool deleteAll();

  const std::filesystem::path& file() const { return file_; }
  // False when the file could not be opened and values live only in memory.
  bool persistent() const { return persistent_; }

 private:
  enum class OpenResult { Ok, Unusable, Failed };
  struct Row;

  void open();
  OpenResult openAt(const std::string& where, std::string& why);
  bool openReadOnlyCopy(const std::string& path, const std::string& whyNotWritable);
  void close();
  bool moveAside(const std::string& why);
  bool exec(const char* sql);
  bool beginWrite(std::string_view key, const char* what);
  bool finishWrite(sqlite3_stmt* stmt, std::string_view key, const char* what);
  bool beginBatch();
  bool endBatch(bool commit, bool hasSavepoint);
  bool readRow(std::string_view key, Row& row) const;

  std::filesystem::path file_;
  bool persistent_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  sqlite3_stmt* delAll_ = nullptr;
  sqlite3_stmt* keys_ = nullptr;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
};

}  // namespace engine
