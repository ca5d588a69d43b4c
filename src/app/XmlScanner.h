// A pull reader of XML text for the large parts of a workbook (its sheets): tags and texts one after the
// other, without building a tree, so a sheet of 200,000 cells costs no allocation per cell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class XmlScanner {
 public:
  enum class Token { StartTag, EndTag, Text, End };

  // `xml` must outlive the scanner; `part` names the text in errors.
  XmlScanner(std::string_view xml, std::string part);

  // The next token; raises XlsxError for text that is no well-formed XML (unclosed or crossed tags, a
  // broken tag, an unknown entity) and for a document type, which a workbook part never has. A tag
  // "<x/>" gives a StartTag and then its EndTag. Comments and processing instructions are skipped.
  Token Next();

  // The current tag's name without its namespace prefix ("c" for "x:c").
  std::string_view LocalName() const { return local_; }
  // An attribute of the current start tag by its local name, with its entities decoded; empty when the
  // tag has none of that name. `found` tells whether it has.
  std::string Attribute(std::string_view local, bool* found = nullptr) const;
  // Appends the current text, entities decoded and line ends as XML reads them (CR LF and CR give LF).
  void AppendText(std::string& out) const;

 private:
  struct RawAttribute {
    std::string_view Local;
    std::string_view Value;
  };

  [[noreturn]] void Fail(std::string_view what) const;
  void ReadStartTag();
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
  std::vector<RawAttribute> attributes_;
};

}  // namespace zv
