/*
 * Parses JSON text and offers typed reads whose failures say which document and which place in it
 * are at fault. Parser exceptions are caught and become Result failures with line and column. A
 * JsonView points into a parsed document and carries a path that grows with each step down, so the
 * document must outlive its views. The keyed reads go through member and then the matching typed
 * read.
 */
#include "engine/platform/json.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/platform/files.h"

namespace engine {

namespace {

// Escapes a key for use in a JSON Pointer: "a/b~c" becomes "a~1b~0c". Going character by character
// keeps the tildes it writes from being escaped again.
std::string escapePointerToken(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

}  // namespace

Result<Json> parseJson(std::string_view text, std::string_view what) {
  auto failure = [&](std::size_t at, std::string_view reason) {
    // Cut-off text can be reported at a position past its end; the clamp keeps the loop inside the
    // text.
    if (at > text.size()) at = text.size();
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    return Result<Json>::failure(fmt::format("{}: invalid JSON at line {}, column {}: {}", what, line, column, reason));
  };
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    std::string msg = e.what();
    // Keep the library's reason, without its own prefix and byte count.
    if (auto p = msg.find("syntax error"); p != std::string::npos) msg = msg.substr(p);
    else if (auto q = msg.find("]: "); q != std::string::npos) msg = msg.substr(q + 3);
    // The byte counter points one past the offending character.
    return failure(e.byte == 0 ? 0 : e.byte - 1, msg);
  } catch (const Json::exception& e) {
    // A number too large for a double ("1e400") comes as another kind of
    // error, without a position: the number it names is found in the text.
    std::string msg = e.what();
    if (auto q = msg.find("] "); q != std::string::npos) msg = msg.substr(q + 2);
    std::size_t at = 0;
    if (auto open = msg.find('\''), close = msg.rfind('\''); open != std::string::npos && close > open)
      at = text.find(msg.substr(open + 1, close - open - 1));
    return failure(at == std::string_view::npos ? 0 : at, msg);
  }
}

Result<Json> loadJsonFile(const std::filesystem::path& path) {
  auto text = readTextFile(path);
  if (!text) return Result<Json>::failure(text.error());
  return parseJson(*text, path.string());
}

std::string_view jsonTypeName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    default: return "a value of no JSON type";
  }
}

// An empty pointer is the document's root and is shown as "/".
std::string JsonView::where() const { return fmt::format("{} at {}", what_, pointer_.empty() ? "/" : pointer_); }

template <class T>
Result<T> JsonView::fail(std::string_view expected) const {
  return Result<T>::failure(fmt::format("{}: expected {}, found {}", where(), expected, jsonTypeName(*value_)));
}

// False for a value that is not an object as well as for a missing key. A key holding null counts
// as present, so a typed read of it fails with "found null".
bool JsonView::has(std::string_view key) const {
  return value_->is_object() && value_->find(key) != value_->end();
}

Result<JsonView> JsonView::member(std::string_view key) const {
  if (!value_->is_object()) return fail<JsonView>("an object");
  auto it = value_->find(key);
  if (it == value_->end())
    return Result<JsonView>::failure(fmt::format("{}: missing \"{}\"", where(), key));
  return JsonView(*it, what_, pointer_ + "/" + escapePointerToken(key));
}

Result<JsonView> JsonView::element(std::size_t index) const {
  if (!value_->is_array()) return fail<JsonView>("an array");
  if (index >= value_->size())
    return Result<JsonView>::failure(
        fmt::format("{}: no element {} (the array has {})", where(), index, value_->size()));
  return JsonView((*value_)[index], what_, fmt::format("{}/{}", pointer_, index));
}

Result<std::string> JsonView::asString() const {
  if (!value_->is_string()) return fail<std::string>("a string");
  return value_->get<std::string>();
}

Result<std::int64_t> JsonView::asInt() const {
  if (value_->is_number_integer()) {
    // The parser stores non-negative integers as unsigned, so without this test
    // 9223372036854775808 would turn negative in the conversion below.
    if (value_->is_number_unsigned() && value_->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
      return Result<std::int64_t>::failure(fmt::format("{}: integer out of range", where()));
    return value_->get<std::int64_t>();
  }
  if (value_->is_number_float()) {
    double d = value_->get<double>();
    // Whole floats count as integers: 1e3 gives 1000, while 2.5 fails. The bound lies just under
    // 2^63 (about 9.223e18), from where on the cast would be undefined.
    if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return static_cast<std::int64_t>(d);
  }
  return fail<std::int64_t>("an integer");
}

Result<double> JsonView::asNumber() const {
  if (!value_->is_number()) return fail<double>("a number");
  return value_->get<double>();
}

Result<bool> JsonView::asBool() const {
  if (!value_->is_boolean()) return fail<bool>("a boolean");
  return value_->get<bool>();
}

Result<std::vector<JsonView>> JsonView::asArray() const {
  if (!value_->is_array()) return fail<std::vector<JsonView>>("an array");
  std::vector<JsonView> out;
  for (std::size_t i = 0; i < value_->size(); ++i)
    out.emplace_back((*value_)[i], what_, fmt::format("{}/{}", pointer_, i));
  return out;
}

Result<std::vector<std::pair<std::string, JsonView>>> JsonView::asObject() const {
  using Out = std::vector<std::pair<std::string, JsonView>>;
  if (!value_->is_object()) return fail<Out>("an object");
  Out out;
  // The key handed out is the raw one; the view's path holds the escaped form.
  for (auto it = value_->begin(); it != value_->end(); ++it)
    out.emplace_back(it.key(), JsonView(it.value(), what_, pointer_ + "/" + escapePointerToken(it.key())));
  return out;
}

// A missing key fails in member and a wrong type in asString, and both texts name the place. The
// error is wrapped anew because a Result<JsonView> does not convert to a Result<std::string>; the
// three reads below work alike.
Result<std::string> JsonView::string(std::string_view key) const {
  auto m = member(key);
  if (!m) return Result<std::string>::failure(m.error());
  return m->asString();
}

Result<std::int64_t> JsonView::integer(std::string_view key) const {
  auto m = member(key);
  if (!m) return Result<std::int64_t>::failure(m.error());
  return m->asInt();
}

Result<double> JsonView::number(std::string_view key) const {
  auto m = member(key);
  if (!m) return Result<double>::failure(m.error());
  return m->asNumber();
}

Result<bool> JsonView::boolean(std::string_view key) const {
  auto m = member(key);
  if (!m) return Result<bool>::failure(m.error());
  return m->asBool();
}

}  // namespace engine
