// Message boxes as a sink: the window shows them modally, a batch run prints them, a test records them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zv::forms {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // A message of an error the user has to mend though the command went on (a distribution file that
  // cannot be used, told at a load): the window shows it with the icon of an error that stops a command,
  // so the same error looks the same wherever it is told; elsewhere it is a message as any other.
  virtual void ShowError(const std::string& text) { ShowMessage(text); }
};

// Keeps every message; used by tests and as the default sink.
class RecordingMessageSink : public MessageSink {
 public:
  void ShowMessage(const std::string& text) override { Shown.push_back(text); }
  std::vector<std::string> Shown;
};

// Prints every message on stderr, each of its lines after `prefix` (the program's name and ": ", so that a
// script can tell the program's lines from others); a batch run never waits for a user.
class StderrMessageSink : public MessageSink {
 public:
  explicit StderrMessageSink(std::string prefix = {}) : prefix_(std::move(prefix)) {}
  void ShowMessage(const std::string& text) override;

 private:
  std::string prefix_;
};

}  // namespace zv::forms
