// A pull reader of XML text for the parts of a workbook: tags and texts one after the other, without
// building a tree, so a sheet of 200,000 cells costs no allocation per cell. What it keeps besides the
// text is bounded whatever the text holds: the open elements (at most kMaxXmlDepth) and the first few
// attributes of the current tag (any further one is looked up in the tag when asked for).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// No workbook part nests its elements more than a few levels deep; a text that does is refused.
inline constexpr std::size_t kMaxXmlDepth = 256;

class XmlScanner {
 public:
  enum class Token { StartTag, EndTag, Text, End };

  // `xml` must outlive the scanner; `part` names the text in errors.
  XmlScanner(std::string_view xml, std::string part);

  // The next token; raises XlsxError for text that is no well-formed XML (unclosed or crossed tags, a
  // broken tag, an unknown entity), for a document type, which a workbook part never has, and for
  // elements nested deeper than kMaxXmlDepth. A tag
  // "<x/>" gives a StartTag and then its EndTag. Comments and processing instructions are skipped.
  Token Next();

  // The current tag's name without its namespace prefix ("c" for "x:c").
  std::string_view LocalName() const { return local_; }
  // An attribute of the current start tag by its local name, with its entities decoded; empty when the
  // tag has none of that name. `found` tells whether it has. `prefixed` asks for one in a namespace
  // ("r:id", not "id").
  std::string Attribute(std::string_view local, bool* found = nullptr, bool prefixed = false) const;
  // Appends the current text, entities decoded and line ends as XML reads them (CR LF and CR give LF).
  void AppendText(std::string& out) const;

 private:
  struct RawAttribute {
    std::string_view Name;   // as written, with its prefix
    std::string_view Local;  // without it
    std::string_view Value;
  };

  [[noreturn]] void Fail(std::string_view what) const;
  void ReadStartTag();
  // Reads the attribute at `at` (blanks before it skipped) and moves `at` past it; false at the tag's end
  // ("/>" or ">"), with `at` on it. Raises XlsxError for a broken attribute or an unclosed tag.
  bool NextAttribute(std::size_t& at, RawAttribute& attribute) const;
  void ReadEndTag();
  void SkipPast(std::string_view end, std::string_view what);
  void AppendDecoded(std::string& out, std::string_view raw, bool normaliseLineEnds) const;

  std::string_view xml_;
  std::string part_;
  std::size_t at_ = 0;
  std::string_view local_;
  std::string_view text_;
  bool textIsRaw_ = false;  // CDATA: no entities
  bool pendingEnd_ = false;
  std::vector<std::string_view> open_;  // the qualified names of the open elements
  // The current start tag's first attributes, and where those after them begin (0: none after them).
  static constexpr std::size_t kKeptAttributes = 8;
  std::array<RawAttribute, kKeptAttributes> kept_{};
  std::size_t keptCount_ = 0;
  std::size_t restAt_ = 0;
};

}  // namespace zv
