// Message boxes as a sink: the window shows them modally, a batch run prints them, a test records them.
#pragma once

#include <string>
#include <vector>

namespace zv::forms {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowMessage(const std::string& text) = 0;
};

// Keeps every message; used by tests and as the default sink.
class RecordingMessageSink : public MessageSink {
 public:
  void ShowMessage(const std::string& text) override { Shown.push_back(text); }
  std::vector<std::string> Shown;
};

// Prints every message on stderr, one line each; a batch run never waits for a user.
class StderrMessageSink : public MessageSink {
 public:
  void ShowMessage(const std::string& text) override;
};

}  // namespace zv::forms
