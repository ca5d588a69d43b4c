// The pull reader of XML text.
#include "app/XmlScanner.h"

#include <charconv>
#include <cstdint>

#include "app/XlsxWorkbook.h"
#include "dataset/CodePage.h"

namespace zv {

namespace {

// The four characters XML counts as blanks between the parts of a tag.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A tag or attribute name runs until one of these, so in "<c r=" the name is "c" and in "<x:c/>"
// it is "x:c".
bool EndsName(char c) {
  return IsSpace(c) || c == '/' || c == '>' || c == '=';
}

// Keeps what follows the last colon: "x:c" gives "c", and a name without a colon stays as it is.
std::string_view LocalOf(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

// Only the UTF-8 byte-order mark is skipped. Byte offsets in errors still count it, so the first
// token is at byte 3.
XmlScanner::XmlScanner(std::string_view xml, std::string part) : xml_(xml), part_(std::move(part)) {
  // A byte-order mark before the declaration.
  if (xml_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
}

// The byte reported is at_. While a tag is being read, at_ is still on its '<'. After Next has
// returned, at_ is past the token.
void XmlScanner::Fail(std::string_view what) const {
  throw XlsxError("part " + part_ + " is no well-formed XML (" + std::string(what) + " at byte " +
                  std::to_string(at_) + ")");
}

XmlScanner::Token XmlScanner::Next() {
  // This is the end of a "<x/>" whose start came from the last call. local_ still holds that start
  // tag's name, so LocalName is right for it too.
  if (pendingEnd_) {
    pendingEnd_ = false;
    return Token::EndTag;
  }
  for (;;) {
    // Running out of text is the normal end only when every element has been closed.
    if (at_ >= xml_.size()) {
      if (!open_.empty()) Fail("the text ends inside element " + std::string(open_.back()));
      return Token::End;
    }
    // The text runs to the next '<' or to the end of the input. It is kept raw, and its entities
    // are decoded only by AppendText. Text outside any element, such as blanks after the root, is
    // returned as well.
    if (xml_[at_] != '<') {
      const std::size_t end = xml_.find('<', at_);
      text_ = xml_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
      textIsRaw_ = false;
      at_ += text_.size();
      return Token::Text;
    }
    const std::string_view rest = xml_.substr(at_);
    // "<![CDATA[" and "<!--" are tested before the bare "<!", so neither is refused as a document
    // type.
    if (rest.starts_with("<?")) {
      SkipPast("?>", "processing instruction");
    } else if (rest.starts_with("<!--")) {
      SkipPast("-->", "comment");
    } else if (rest.starts_with("<![CDATA[")) {
      // Nine is the length of "<![CDATA[".
      at_ += 9;
      const std::size_t end = xml_.find("]]>", at_);
      if (end == std::string_view::npos) Fail("an unclosed CDATA section");
      text_ = xml_.substr(at_, end - at_);
      textIsRaw_ = true;
      at_ = end + 3;
      return Token::Text;
    } else if (rest.starts_with("<!")) {
      Fail("a document type");
    } else if (rest.starts_with("</")) {
      ReadEndTag();
      return Token::EndTag;
    } else {
      ReadStartTag();
      return Token::StartTag;
    }
  }
}

// What lies between the marks is not examined. at_ lands just past the end mark.
void XmlScanner::SkipPast(std::string_view end, std::string_view what) {
  const std::size_t found = xml_.find(end, at_);
  if (found == std::string_view::npos) Fail("an unclosed " + std::string(what));
  at_ = found + end.size();
}

// The value is everything up to the matching quote, so a '>' inside quotes does not end the tag.
inline bool XmlScanner::NextAttribute(std::size_t& at, RawAttribute& attribute) const {
  std::size_t i = at;
  while (i < xml_.size() && IsSpace(xml_[i])) ++i;
  if (i >= xml_.size()) Fail("an unclosed tag");
  if (xml_[i] == '>' || xml_[i] == '/') {
    at = i;
    return false;
  }
  const std::size_t nameStart = i;
  while (i < xml_.size() && !EndsName(xml_[i])) ++i;
  attribute.Name = xml_.substr(nameStart, i - nameStart);
  attribute.Local = LocalOf(attribute.Name);
  while (i < xml_.size() && IsSpace(xml_[i])) ++i;
  if (attribute.Name.empty() || i >= xml_.size() || xml_[i] != '=') Fail("a broken attribute");
  ++i;
  while (i < xml_.size() && IsSpace(xml_[i])) ++i;
  if (i >= xml_.size() || (xml_[i] != '"' && xml_[i] != '\'')) Fail("an attribute without quotes");
  const char quote = xml_[i++];
  const std::size_t valueEnd = xml_.find(quote, i);
  if (valueEnd == std::string_view::npos) Fail("an unclosed attribute");
  attribute.Value = xml_.substr(i, valueEnd - i);
  at = valueEnd + 1;
  return true;
}

// Every attribute is parsed here, so a broken one fails at once. Only the first kKeptAttributes
// are stored, and restAt_ keeps where the next one begins so Attribute can read it again later.
// For example, with ten attributes kept_ holds eight, and restAt_ is the offset just after the
// eighth one's closing quote. Zero can mean "none after them" because an attribute never starts at
// byte 0.
void XmlScanner::ReadStartTag() {
  std::size_t i = at_ + 1;
  const std::size_t nameStart = i;
  while (i < xml_.size() && !EndsName(xml_[i])) ++i;
  if (i == nameStart) Fail("a tag without a name");
  const std::string_view name = xml_.substr(nameStart, i - nameStart);
  local_ = LocalOf(name);
  keptCount_ = 0;
  restAt_ = 0;
  RawAttribute attribute;
  for (std::size_t before = i; NextAttribute(i, attribute); before = i) {
    if (keptCount_ < kKeptAttributes)
      kept_[keptCount_++] = attribute;
    else if (restAt_ == 0)
      restAt_ = before;
  }
  // NextAttribute stopped on '/' or '>' within the text, so xml_[i] can be read.
  if (xml_[i] == '/') {
    if (i + 1 >= xml_.size() || xml_[i + 1] != '>') Fail("a broken tag");
    at_ = i + 2;
    pendingEnd_ = true;  // "<x/>": its end follows at once
    return;
  }
  // Only elements left open count towards the depth. A self-closing element never enters open_.
  if (open_.size() == kMaxXmlDepth)
    Fail("elements nested deeper than " + std::to_string(kMaxXmlDepth) + " levels");
  at_ = i + 1;
  open_.push_back(name);
}

// Names are compared as written, with their prefixes, so "</c>" does not close "<x:c>". Blanks may
// come before the '>' but not before the name.
void XmlScanner::ReadEndTag() {
  std::size_t i = at_ + 2;
  const std::size_t nameStart = i;
  while (i < xml_.size() && !EndsName(xml_[i])) ++i;
  const std::string_view name = xml_.substr(nameStart, i - nameStart);
  while (i < xml_.size() && IsSpace(xml_[i])) ++i;
  if (i >= xml_.size() || xml_[i] != '>') Fail("a broken end tag");
  if (open_.empty() || open_.back() != name)
    Fail("the end tag " + std::string(name) + " closes no open element");
  open_.pop_back();
  local_ = LocalOf(name);
  at_ = i + 1;
}

// The stored attributes are searched first, and the rest of the tag is re-read only if none
// matched. With a name written twice, the first one wins.
std::string XmlScanner::Attribute(std::string_view local, bool* found, bool prefixed) const {
  std::string value;
  const auto matches = [&](const RawAttribute& attribute) {
    // An equal size means the name has no colon. So with `prefixed`, "id" is passed over and
    // "r:id" matches.
    return attribute.Local == local && !(prefixed && attribute.Local.size() == attribute.Name.size());
  };
  const RawAttribute* match = nullptr;
  for (std::size_t k = 0; k < keptCount_ && match == nullptr; ++k)
    if (matches(kept_[k])) match = &kept_[k];
  RawAttribute later;
  for (std::size_t at = restAt_; match == nullptr && at != 0 && NextAttribute(at, later);)
    if (matches(later)) match = &later;
  if (found != nullptr) *found = match != nullptr;
  // Attribute values are decoded without turning CR into LF.
  if (match != nullptr) AppendDecoded(value, match->Value, false);
  return value;
}

void XmlScanner::AppendText(std::string& out) const {
  if (textIsRaw_)
    out += text_;
  else
    AppendDecoded(out, text_, true);
}

void XmlScanner::AppendDecoded(std::string& out, std::string_view raw, bool normaliseLineEnds) const {
  std::size_t i = 0;
  while (i < raw.size()) {
    const char c = raw[i];
    // CR LF and a lone CR both become LF: "a\r\nb\rc" gives "a\nb\nc".
    if (c == '\r' && normaliseLineEnds) {
      out += '\n';
      i += (i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (c != '&') {  // plain text up to the next entity or line end, in one piece
      std::size_t end = i + 1;
      while (end < raw.size() && raw[end] != '&' && !(raw[end] == '\r' && normaliseLineEnds)) ++end;
      out.append(raw.substr(i, end - i));
      i = end;
      continue;
    }
    // An entity runs to the next ';'. "&amp" with no ';' after it anywhere in the text is refused.
    const std::size_t semicolon = raw.find(';', i);
    if (semicolon == std::string_view::npos) Fail("an unfinished entity");
    const std::string_view entity = raw.substr(i + 1, semicolon - i - 1);
    if (entity == "lt") {
      out += '<';
    } else if (entity == "gt") {
      out += '>';
    } else if (entity == "amp") {
      out += '&';
    } else if (entity == "quot") {
      out += '"';
    } else if (entity == "apos") {
      out += '\'';
    } else if (entity.size() > 1 && entity[0] == '#') {
      const bool hex = entity[1] == 'x';
      const std::string_view digits = entity.substr(hex ? 2 : 1);
      std::uint32_t code = 0;
      const auto [end, ec] =
          std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
      // Refused cases are: digits that do not parse or overflow, stray characters (for example
      // "&#X41;"), an empty "&#x;", zero, anything beyond 0x10FFFF, and surrogate halves.
      if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || code == 0 ||
          code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        Fail("a character reference that names no character");
      AppendUtf8(out, static_cast<char32_t>(code));
    } else {
      Fail("the unknown entity &" + std::string(entity) + ";");
    }
    i = semicolon + 1;
  }
}

}  // namespace zv
