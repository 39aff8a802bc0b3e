#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/result.h"

namespace engine {

using Json = nlohmann::json;

// Parses text; a failure names what was read (a file name, "geolocation
// answer") and where: line and column of the fault.
Result<Json> parseJson(std::string_view text, std::string_view what);
Result<Json> loadJsonFile(const std::filesystem::path& path);

// A read-only view of a JSON value that knows where it is ("settings.json
// at /ads/appKey"), so that every typed read fails with what and where.
class JsonView {
 public:
  JsonView(const Json& value, std::string what, std::string pointer = "")
      : value_(&value), what_(std::move(what)), pointer_(std::move(pointer)) {}

  const Json& json() const { return *value_; }
  std::string where() const;

  bool has(std::string_view key) const;
  Result<JsonView> member(std::string_view key) const;
  Result<JsonView> element(std::size_t index) const;

  Result<std::string> asString() const;
  Result<std::int64_t> asInt() const;
  Result<double> asNumber() const;
  Result<bool> asBool() const;
  Result<std::vector<JsonView>> asArray() const;
  // The members of an object, in file order for ordered input.
  Result<std::vector<std::pair<std::string, JsonView>>> asObject() const;

  Result<std::string> string(std::string_view key) const;
  Result<std::int64_t> integer(std::string_view key) const;
  Result<double> number(std::string_view key) const;
  Result<bool> boolean(std::string_view key) const;

 private:
  template <class T>
  Result<T> fail(std::string_view expected) const;
  const Json* value_;
  std::string what_;
  std::string pointer_;
};

// The JSON type name of a value ("string", "number", ...), for messages.
std::string_view jsonTypeName(const Json& v);

}  // namespace engine
