// Errors carrying the system's own message texts. An error ends the action that was running;
// the window shows the text and stays usable, a batch run prints it and exits non-zero.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "dataset/MessageText.h"

namespace zv {

class ZorvaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number text that is not a number: "'%s' is not a valid floating point value", the text quoted (a short
// piece of it, escaped: a file's line may be of any length and hold any byte).
class ConversionError : public ZorvaError {
 public:
  explicit ConversionError(std::string_view text) : ZorvaError(Message(text)) {}
  // The same error with the place of the text added after its message.
  ConversionError(const ConversionError& error, const std::string& place)
      : ZorvaError(std::string(error.what()) + place) {}

 private:
  static std::string Message(std::string_view text) {
    std::string message(1, '\'');
    message += QuotedText(text);
    message += "' is not a valid floating point value";
    return message;
  }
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

// Raises the range or floating-point error being handled again, as the same kind of error, with `place`
// and ": " before its text: where in a report the value stands that cannot be written ("Results report,
// annual costs, \"Variable costs\": Range check error"). Any other error passes on as it is. Call it
// only inside a catch block.
[[noreturn]] inline void RethrowAtPlace(const std::string& place) {
  try {
    throw;
  } catch (const RangeCheckError& error) {
    throw RangeCheckError(place + ": " + error.what());
  } catch (const FloatingPointError& error) {
    throw FloatingPointError(place + ": " + error.what());
  }
}

// A file that cannot be opened: "File not found: " followed by its path (quoted as a name), or, where it
// is there but cannot be opened or read, "File not found (CAUSE): PATH" with the cause in the planner's
// words ("it is a folder", "no permission to read it": FileErrorCauses.h). Path holds the path itself.
class FileNotFoundError : public ZorvaError {
 public:
  explicit FileNotFoundError(const std::string& path, std::string_view cause = {})
      : ZorvaError(Message(path, cause)), Path(path) {}
  // A file looked for under a name in more places than one: the name as the user gave it, and where else
  // it was looked for ("File not found: a.txt (nor in Zorvanelle Data/Data)"). Path is the last place.
  FileNotFoundError(const std::string& path, std::string_view name, std::string_view cause,
                    std::string_view where)
      : ZorvaError(Message(std::string(name), cause) + " (" + std::string(where) + ")"), Path(path) {}
  std::string Path;

 protected:
  struct Made {};  // a message made by a derived kind
  FileNotFoundError(Made, const std::string& message, const std::string& path)
      : ZorvaError(message), Path(path) {}

 private:
  static std::string Message(const std::string& path, std::string_view cause) {
    if (cause.empty()) return "File not found: " + QuotedName(path);
    return "File not found (" + std::string(cause) + "): " + QuotedName(path);
  }
};

// A pipe, device or socket where a file is to be read or written: "Not a regular file: " followed by its
// path. It cannot be read as a file, so it is treated as a file that cannot be opened.
class NotRegularFileError : public FileNotFoundError {
 public:
  explicit NotRegularFileError(const std::string& path)
      : FileNotFoundError(Made{}, "Not a regular file: " + QuotedName(path), path) {}
};

}  // namespace zv
