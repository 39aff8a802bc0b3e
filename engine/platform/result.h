#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value or the reason there is none. The platform layer reports bad input
// this way instead of throwing, so callers can log and go on with defaults.
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: a value converts implicitly
  static Result failure(std::string error) {
    Result r;
    r.error_ = std::move(error);
    return r;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const T& operator*() const& { return *value_; }
  const T* operator->() const { return &*value_; }
  const std::string& error() const { return error_; }
  T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

// For operations with no value: success or an error text.
struct Status {
  std::string error;
  static Status success() { return {}; }
  static Status failure(std::string e) { return {std::move(e)}; }
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

}  // namespace engine
