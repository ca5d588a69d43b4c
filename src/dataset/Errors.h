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
  // The same error with the place of the text added after its message.
  ConversionError(const ConversionError& error, const std::string& place)
      : ZorvaError(std::string(error.what()) + place) {}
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

// Raises the value error being handled again, as the same kind of error, with `place` added after its
// text: where the value that caused it stands, so that the user can find it. Any other error passes on as
// it is. Call it only inside a catch block.
[[noreturn]] inline void RethrowWithPlace(const std::string& place) {
  try {
    throw;
  } catch (const ConversionError& error) {
    throw ConversionError(error, place);
  } catch (const RangeCheckError& error) {
    throw RangeCheckError(error.what() + place);
  } catch (const FloatingPointError& error) {
    throw FloatingPointError(error.what() + place);
  }
}

// A file that cannot be opened: "File not found: " followed by its path.
class FileNotFoundError : public ZorvaError {
 public:
  explicit FileNotFoundError(const std::string& path) : ZorvaError("File not found: " + path), Path(path) {}
  std::string Path;

 protected:
  FileNotFoundError(const std::string& message, const std::string& path) : ZorvaError(message), Path(path) {}
};

// A pipe, device or socket where a file is to be read or written: "Not a regular file: " followed by its
// path. It cannot be read as a file, so it is treated as a file that cannot be opened.
class NotRegularFileError : public FileNotFoundError {
 public:
  explicit NotRegularFileError(const std::string& path)
      : FileNotFoundError("Not a regular file: " + path, path) {}
};

}  // namespace zv
