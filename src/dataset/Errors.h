// Errors carrying the system's own message texts. An error ends the action that was running;
// the window shows the text and stays usable, a batch run prints it and exits non-zero.
#pragma once

#include <stdexcept>
#include <string>

namespace zv {

class ZorvaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number text that is not a number: "'%s' is not a valid floating point value".
class ConversionError : public ZorvaError {
 public:
  explicit ConversionError(const std::string& text)
      : ZorvaError("'" + text + "' is not a valid floating point value") {}
};

// An index, hour or integer outside its range.
class RangeCheckError : public ZorvaError {
 public:
  RangeCheckError() : ZorvaError("Range check error") {}
  explicit RangeCheckError(const std::string& message) : ZorvaError(message) {}
};

// Division by zero, an invalid operation or an overflow in a calculation step.
class FloatingPointError : public ZorvaError {
 public:
  using ZorvaError::ZorvaError;
};

// A file that cannot be opened: "File not found: " followed by its path.
class FileNotFoundError : public ZorvaError {
 public:
  explicit FileNotFoundError(const std::string& path) : ZorvaError("File not found: " + path), Path(path) {}
  std::string Path;
};

}  // namespace zv
