#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A scene or template that cannot be loaded: the file (relative to the
// assets folder), the object path inside it, the field, and what is wrong.
class SceneError : public std::runtime_error {
 public:
  SceneError(std::string file, std::string objectPath, std::string field, std::string message);

  const std::string& file() const { return file_; }
  const std::string& objectPath() const { return objectPath_; }
  const std::string& field() const { return field_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_, objectPath_, field_, message_;
};

}  // namespace engine
