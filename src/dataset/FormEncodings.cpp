// Encodings between form fields and data-set variables.
#include "dataset/FormEncodings.h"

#include <array>

namespace zv {

std::string EncodeNotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += kLineBreakCode;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string DecodeNotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (true) {
    const size_t code = text.find(kLineBreakCode, start);
    out += text.substr(start, code == std::string_view::npos ? std::string_view::npos : code - start);
    if (code == std::string_view::npos) break;
    out += "\r\n";
    start = code + kLineBreakCode.size();
  }
  return out;
}

std::string NormaliseKeolReg(std::string_view text) {
  constexpr size_t kDigits = 9;
  std::string out(text);
  if (out.size() < kDigits) out.append(kDigits - out.size(), '0');
  return out;
}

std::optional<double> BalPriToCode(std::string_view text) {
  constexpr std::array<std::string_view, 6> kOrders = {"123", "213", "132", "231", "312", "321"};
  for (size_t i = 0; i < kOrders.size(); ++i)
    if (text == kOrders[i]) return static_cast<double>(i + 1);
  return std::nullopt;
}

}  // namespace zv
